#pragma once
// Stand-in for Firebase Analytics: events with typed parameters, the collection switch and the
// consent settings.
//
// While collection is on, every event goes to the outbox of the service "firebase"
// (sdk/Outbox.h): {"type":"event","name":...,"parameters":{...}} ("parameters" only when there
// are some). While it is off events are dropped, as the SDK does not send them. Consent changes
// are reported as {"type":"consent", "<type>":"granted"|"denied"...}; types never set read as
// granted (the SDK's default).
//
// Safe to call from any thread.
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace qv::firebase {

struct Parameter {
  std::string name;
  std::variant<std::int64_t, double, std::string> value;
};

enum class ConsentType { AdStorage, AnalyticsStorage, AdUserData, AdPersonalization };
enum class ConsentStatus { Granted, Denied };

class FirebaseAnalytics {
 public:
  FirebaseAnalytics() = delete;

  static void SetAnalyticsCollectionEnabled(bool enabled);
  static bool IsAnalyticsCollectionEnabled();

  static void LogEvent(const std::string& name);
  static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);

  // Types left out keep their value.
  static void SetConsent(const std::map<ConsentType, ConsentStatus>& consent);
  static ConsentStatus Consent(ConsentType type);

  // Collection off, every consent type granted.
  static void Reset();
};

const char* consentTypeName(ConsentType type);

}  // namespace qv::firebase
