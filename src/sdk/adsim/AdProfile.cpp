#include "sdk/adsim/AdProfile.h"

#include <fstream>
#include <mutex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace qv::sdk {
namespace {

constexpr std::string_view kLogTag = "AdSdk";
constexpr std::array<std::string_view, 5> kKindNames{"Interstitial", "Rewarded", "AppOpen", "Banner", "MRec"};
constexpr std::array<std::string_view, 3> kRewardOrderNames{"reward-first", "hidden-first", "no-reward"};

AdNetworkProfile builtIn(bool admob) {
  AdNetworkProfile p;
  p.adSource = admob ? "Admob_Native" : "AppLovin";
  // Revenue per impression: USD for MAX, micros for AdMob.
  const std::array<double, 5> max{0.012, 0.025, 0.008, 0.0004, 0.002};
  const std::array<double, 5> micros{9000, 21000, 6000, 1234, 1800};
  for (size_t i = 0; i < 5; ++i) p.formats[i].revenue = admob ? micros[i] : max[i];
  return p;
}

struct Store {
  std::mutex mutex;
  AdNetworkProfile max = builtIn(false);
  AdNetworkProfile admob = builtIn(true);
  // The pointer aims into the store, so callers use it only while they hold the mutex.
  AdNetworkProfile* find(std::string_view network) {
    if (network == "max") return &max;
    if (network == "admob") return &admob;
    return nullptr;
  }
};

Store& store() {
  static Store s;
  return s;
}

void applyFormat(const nlohmann::json& j, AdFormatProfile& f) {
  if (j.contains("outcome") && j["outcome"].is_string()) {
    AdOutcome outcome;
    if (parseAdOutcome(j["outcome"].get<std::string>(), outcome)) {
      f.outcome = outcome;
    } else {
      Log::warning(kLogTag, "profile: unknown outcome \"" + j["outcome"].get<std::string>() + "\"; kept");
    }
  }
  // A missing key falls back to the value already in f. A key of the wrong type throws, which
  // loadText turns into a refusal of the whole text.
  f.code = j.value("code", f.code);
  f.loadSeconds = j.value("loadSeconds", f.loadSeconds);
  f.revenue = j.value("revenue", f.revenue);
}

void applyNetwork(const nlohmann::json& j, AdNetworkProfile& p) {
  p.initSucceeds = j.value("initSucceeds", p.initSucceeds);
  p.initSeconds = j.value("initSeconds", p.initSeconds);
  p.countryCode = j.value("countryCode", p.countryCode);
  p.adSource = j.value("adSource", p.adSource);
  p.countdownSeconds = j.value("countdownSeconds", p.countdownSeconds);
  p.closeButtonSeconds = j.value("closeButtonSeconds", p.closeButtonSeconds);
  p.rewardEvents = j.value("rewardEvents", p.rewardEvents);
  if (j.contains("rewardOrder")) {
    const nlohmann::json& order = j["rewardOrder"];
    if (!order.is_string() || !parseRewardOrder(order.get<std::string>(), p.rewardOrder)) {
      Log::warning(kLogTag, "profile: unknown rewardOrder " + order.dump() + " (reward-first, hidden-first, no-reward); kept");
    }
  }
  p.refreshSeconds = j.value("refreshSeconds", p.refreshSeconds);
  if (!j.contains("formats") || !j["formats"].is_object()) return;
  for (const auto& [name, value] : j["formats"].items()) {
    AdKind kind;
    if (!parseAdKind(name, kind) || !value.is_object()) {
      Log::warning(kLogTag, "profile: unknown format \"" + name + "\"; skipped");
      continue;
    }
    applyFormat(value, p.format(kind));
  }
}

}  // namespace

bool parseAdKind(std::string_view text, AdKind& out) {
  for (size_t i = 0; i < kKindNames.size(); ++i) {
    std::string lower(kKindNames[i]);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Accepts the exact name or its all-lowercase form: AppOpen and appopen match, APPOPEN
    // doesn't. When nothing matches, out is left untouched, so callers must check the result.
    if (text == kKindNames[i] || text == lower) {
      out = static_cast<AdKind>(i);
      return true;
    }
  }
  return false;
}

std::string_view adKindName(AdKind kind) { return kKindNames[static_cast<size_t>(kind)]; }

bool parseAdOutcome(std::string_view text, AdOutcome& out) {
  if (text == "fill") out = AdOutcome::Fill;
  else if (text == "nofill") out = AdOutcome::NoFill;
  else if (text == "fail") out = AdOutcome::Fail;
  else return false;
  return true;
}

bool parseRewardOrder(std::string_view text, RewardOrder& out) {
  for (size_t i = 0; i < kRewardOrderNames.size(); ++i) {
    if (text == kRewardOrderNames[i]) {
      out = static_cast<RewardOrder>(i);
      return true;
    }
  }
  return false;
}

std::string_view rewardOrderName(RewardOrder order) { return kRewardOrderNames[static_cast<size_t>(order)]; }

bool AdProfiles::knownNetwork(std::string_view network) { return network == "max" || network == "admob"; }

AdNetworkProfile AdProfiles::get(std::string_view network) {
  Store& s = store();
  std::lock_guard lock(s.mutex);
  if (AdNetworkProfile* p = s.find(network)) return *p;
  // The lookup above already serves both known names, so an unknown one gets the built-in MAX
  // values here.
  return builtIn(network == "admob");
}

void AdProfiles::set(std::string_view network, const AdNetworkProfile& profile) {
  Store& s = store();
  std::lock_guard lock(s.mutex);
  if (AdNetworkProfile* p = s.find(network)) *p = profile;
}

// Changes outcome and code under one lock, so a concurrent get can't see the new outcome with the
// old code.
bool AdProfiles::setOutcome(std::string_view network, AdKind kind, AdOutcome outcome, int code) {
  Store& s = store();
  std::lock_guard lock(s.mutex);
  AdNetworkProfile* p = s.find(network);
  if (!p) return false;
  p->format(kind).outcome = outcome;
  p->format(kind).code = code;
  return true;
}

bool AdProfiles::setRewardOrder(std::string_view network, RewardOrder order) {
  Store& s = store();
  std::lock_guard lock(s.mutex);
  AdNetworkProfile* p = s.find(network);
  if (!p) return false;
  p->rewardOrder = order;
  return true;
}

bool AdProfiles::loadText(std::string_view json, std::string& error) {
  // With exceptions switched off, a syntax error comes back as a discarded value instead of a
  // throw.
  const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = j.is_discarded() ? "not JSON" : "not a JSON object";
    return false;
  }
  // Starts from the built-ins, not from the stored profiles: a text that names only admob also
  // puts max back to its defaults.
  AdNetworkProfile max = builtIn(false);
  AdNetworkProfile admob = builtIn(true);
  try {
    for (const auto& [name, value] : j.items()) {
      if (!value.is_object() || !knownNetwork(name)) {
        Log::warning(kLogTag, "profile: unknown network \"" + name + "\"; skipped");
        continue;
      }
      applyNetwork(value, name == "max" ? max : admob);
    }
  } catch (const nlohmann::json::exception& e) {
    error = e.what();
    return false;
  }
  Store& s = store();
  std::lock_guard lock(s.mutex);
  // Reached only when the whole text has been applied, so a throw halfway leaves both stored
  // profiles as they were.
  s.max = std::move(max);
  s.admob = std::move(admob);
  return true;
}

bool AdProfiles::loadFile(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  std::string error = in ? "" : "cannot be read";
  // An unreadable file skips the parse; otherwise a refusal by loadText fills in the reason that
  // is logged below.
  if (error.empty() && loadText(text.str(), error)) return true;
  Log::error(kLogTag, "ad profile \"" + path + "\" refused (" + error + "); the profile is unchanged");
  return false;
}

void AdProfiles::reset() {
  Store& s = store();
  std::lock_guard lock(s.mutex);
  s.max = builtIn(false);
  s.admob = builtIn(true);
}

}  // namespace qv::sdk
