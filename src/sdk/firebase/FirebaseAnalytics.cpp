/*
 * Records analytics events and consent changes in the Firebase outbox. An atomic switch, off at
 * start, decides whether LogEvent records anything. Consent lives in a separate map behind a
 * mutex, and the two are independent: LogEvent does not look at consent, and SetConsent reports
 * even while collection is off.
 */
#include "sdk/firebase/FirebaseAnalytics.h"

#include <atomic>
#include <mutex>

#include <nlohmann/json.hpp>

#include "sdk/Outbox.h"

namespace qv::firebase {
namespace {

constexpr const char* kService = "firebase";
std::atomic<bool> collectionEnabled{false};

struct ConsentState {
  std::mutex mutex;
  std::map<ConsentType, ConsentStatus> values;
};

ConsentState& consent() {
  static ConsentState s;
  return s;
}

const char* statusName(ConsentStatus status) { return status == ConsentStatus::Granted ? "granted" : "denied"; }

}  // namespace

const char* consentTypeName(ConsentType type) {
  switch (type) {
    case ConsentType::AdStorage: return "ad_storage";
    case ConsentType::AnalyticsStorage: return "analytics_storage";
    case ConsentType::AdUserData: return "ad_user_data";
    case ConsentType::AdPersonalization: return "ad_personalization";
  }
  return "ad_storage";
}

void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) { collectionEnabled = enabled; }
bool FirebaseAnalytics::IsAnalyticsCollectionEnabled() { return collectionEnabled.load(); }

void FirebaseAnalytics::LogEvent(const std::string& name) { LogEvent(name, {}); }

void FirebaseAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  // Events logged while collection is off are dropped without a log line and are not kept for
  // later.
  if (!collectionEnabled.load()) return;
  nlohmann::json record{{"type", "event"}, {"name", name}};
  if (!parameters.empty()) {
    nlohmann::json params = nlohmann::json::object();
    for (const Parameter& p : parameters) {
      // The visit keeps the JSON type of the value: an integer stays an integer and a string stays
      // text. When two parameters share a name, the last one wins.
      std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    }
    record["parameters"] = std::move(params);
  }
  sdk::Outbox::append(kService, std::move(record));
}

void FirebaseAnalytics::SetConsent(const std::map<ConsentType, ConsentStatus>& values) {
  nlohmann::json record{{"type", "consent"}};
  {
    // One lock covers the whole loop, so a reader cannot see half of an update. It ends before the
    // outbox call, which therefore runs without the mutex.
    std::lock_guard lock(consent().mutex);
    for (const auto& [type, status] : values) {
      consent().values[type] = status;
      // The record lists only the types passed in this call, not the merged state.
      record[consentTypeName(type)] = statusName(status);
    }
  }
  sdk::Outbox::append(kService, std::move(record));
}

ConsentStatus FirebaseAnalytics::Consent(ConsentType type) {
  std::lock_guard lock(consent().mutex);
  auto it = consent().values.find(type);
  return it == consent().values.end() ? ConsentStatus::Granted : it->second;
}

void FirebaseAnalytics::Reset() {
  collectionEnabled = false;
  std::lock_guard lock(consent().mutex);
  consent().values.clear();
}

}  // namespace qv::firebase
