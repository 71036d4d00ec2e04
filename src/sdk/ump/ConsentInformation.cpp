#include "sdk/ump/ConsentInformation.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/device/Reachability.h"
#include "engine/store/Prefs.h"
#include "sdk/Outbox.h"
#include "sdk/SdkClock.h"
#include "sdk/ump/ConsentFormOverlay.h"

namespace qv::ump {
namespace {

constexpr const char* kService = "ump";
constexpr const char* kPurposeKey = "IABTCF_PurposeConsents";
constexpr const char* kGdprKey = "IABTCF_gdprApplies";
constexpr int kNetworkError = 2;
constexpr int kInvalidOperation = 6;

struct UmpState {
  std::mutex mutex;
  ConsentStatus status = ConsentStatus::Unknown;
  PrivacyOptionsRequirementStatus privacy = PrivacyOptionsRequirementStatus::Unknown;
  bool regulated = false;  // the region of the last update
  DeviceRegion deviceRegion = DeviceRegion::Other;
  bool showing = false;
  int formsShown = 0;
  // Held while the form is up; Answer moves it out, while Reset drops it without calling it.
  ErrorCallback pending;  // the form's completion
};

UmpState& state() {
  static UmpState s;
  return s;
}

// Delivers a result through the SDK clock with zero delay instead of calling `done` directly. An
// empty callback is accepted and ignored.
void answerLater(ErrorCallback done, std::optional<FormError> error) {
  sdk::SdkClock::Schedule(0, [done = std::move(done), error = std::move(error)] {
    if (done) done(error);
  });
}

// Debug geography counts only if it is not Disabled and this device's id is listed; otherwise the
// region decides. For a listed device, EEA alone gives true, so RegulatedUSState yields false even
// when the region is Regulated.
bool regulatedFor(const ConsentRequestParameters& p, DeviceRegion region) {
  if (p.DebugSettings && p.DebugSettings->Geography != DebugGeography::Disabled) {
    const auto& ids = p.DebugSettings->TestDeviceHashedIds;
    if (std::find(ids.begin(), ids.end(), ConsentInformation::DeviceHashedId()) != ids.end()) {
      return p.DebugSettings->Geography == DebugGeography::EEA;
    }
  }
  return region == DeviceRegion::Regulated;
}

void showForm(ErrorCallback done) {
  {
    std::lock_guard lock(state().mutex);
    state().showing = true;
    ++state().formsShown;
    state().pending = std::move(done);
  }
  ConsentFormOverlay::install();
  // The form is an activity of its own: the game loses focus while it is up.
  Application::setFocus(false);
}

}  // namespace

const char* consentStatusName(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown: return "Unknown";
    case ConsentStatus::NotRequired: return "NotRequired";
    case ConsentStatus::Required: return "Required";
    case ConsentStatus::Obtained: return "Obtained";
  }
  return "Unknown";
}

void ConsentInformation::Update(const ConsentRequestParameters& parameters, ErrorCallback done) {
  // Connectivity, region and the stored answer are sampled at the call, not when the delayed part
  // runs, so changes during the wait do not affect this update.
  const bool online = Reachability::reachable();
  DeviceRegion region;
  {
    std::lock_guard lock(state().mutex);
    region = state().deviceRegion;
  }
  // The under-age tag overrides both the region and the debug geography.
  const bool regulated = !parameters.TagForUnderAgeOfConsent && regulatedFor(parameters, region);
  const bool answered = Prefs::hasKey(kPurposeKey);
  sdk::SdkClock::Schedule(kUpdateSeconds, [done = std::move(done), online, regulated, answered] {
    // A failed update leaves the earlier status and privacy values as they were.
    if (!online) {
      sdk::Outbox::append(kService, {{"type", "consent_update"}, {"error", "Network"}});
      if (done) done(FormError{kNetworkError, "Error making request."});
      return;
    }
    ConsentStatus status;
    {
      std::lock_guard lock(state().mutex);
      state().regulated = regulated;
      state().status = regulated ? (answered ? ConsentStatus::Obtained : ConsentStatus::Required)
                                 : ConsentStatus::NotRequired;
      state().privacy = regulated ? PrivacyOptionsRequirementStatus::Required
                                  : PrivacyOptionsRequirementStatus::NotRequired;
      // Copied under the lock so that the report below can use it after the lock is released.
      status = state().status;
    }
    sdk::Outbox::append(kService, {{"type", "consent_update"}, {"status", consentStatusName(status)}});
    if (done) done(std::nullopt);
  });
}

bool ConsentInformation::CanRequestAds() {
  std::lock_guard lock(state().mutex);
  // Obtained means the form was answered, not that consent was given: a reply of all zeros also
  // makes this true. Unknown and Required both give false.
  return state().status == ConsentStatus::NotRequired || state().status == ConsentStatus::Obtained;
}

ConsentStatus ConsentInformation::GetConsentStatus() {
  std::lock_guard lock(state().mutex);
  return state().status;
}

PrivacyOptionsRequirementStatus ConsentInformation::GetPrivacyOptionsRequirementStatus() {
  std::lock_guard lock(state().mutex);
  return state().privacy;
}

namespace {

// Loads a form (a short latency), then shows it unless one is already on screen.
void loadForm(ErrorCallback done) {
  sdk::SdkClock::ScheduleOnMain(ConsentInformation::kFormLoadSeconds, [done = std::move(done)]() mutable {
    // Tested after the load, because two requests can be loading at once; the first to finish
    // shows its form and the other gets the error.
    if (ConsentInformation::FormShowing()) {
      answerLater(std::move(done), FormError{kInvalidOperation, "A form is already on screen."});
      return;
    }
    showForm(std::move(done));
  });
}

}  // namespace

void ConsentInformation::LoadAndShowConsentFormIfRequired(ErrorCallback done) {
  // Unknown also takes this branch, so a call made before a successful update reports success
  // without showing a form.
  if (GetConsentStatus() != ConsentStatus::Required) {
    answerLater(std::move(done), std::nullopt);
    return;
  }
  loadForm(std::move(done));
}

void ConsentInformation::ShowPrivacyOptionsForm(ErrorCallback done) {
  // Tests the privacy requirement rather than the consent status, so the form can be opened again
  // after the status has become Obtained.
  if (GetPrivacyOptionsRequirementStatus() != PrivacyOptionsRequirementStatus::Required) {
    answerLater(std::move(done), FormError{kInvalidOperation, "Privacy options form is not required."});
    return;
  }
  loadForm(std::move(done));
}

bool ConsentInformation::FormShowing() {
  std::lock_guard lock(state().mutex);
  return state().showing;
}

bool ConsentInformation::Answer(const std::string& purposes) {
  // Only the characters are checked, not the length: "1" passes, while "" and "12" are refused
  // before the state is touched.
  if (purposes.empty() || purposes.find_first_not_of("01") != std::string::npos) return false;
  ErrorCallback done;
  bool regulated;
  {
    std::lock_guard lock(state().mutex);
    // The first answer clears `showing`, so a second one returns false and the callback is handed
    // on once per form.
    if (!state().showing) return false;
    state().showing = false;
    done = std::move(state().pending);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    state().pending = nullptr;
    regulated = state().regulated;
    state().status = ConsentStatus::Obtained;
  }
  // The presence of this key is what makes a later Update report Obtained instead of Required in a
  // regulated region.
  Prefs::setString(kPurposeKey, purposes);
  Prefs::setInt(kGdprKey, regulated ? 1 : 0);
  sdk::Outbox::append(kService, {{"type", "consent_form"}, {"purposes", purposes}});
  Application::setFocus(true);
  answerLater(std::move(done), std::nullopt);
  return true;
}

int ConsentInformation::FormsShown() {
  std::lock_guard lock(state().mutex);
  return state().formsShown;
}

void ConsentInformation::SetDeviceRegion(DeviceRegion region) {
  std::lock_guard lock(state().mutex);
  state().deviceRegion = region;
}

void ConsentInformation::Reset() {
  std::lock_guard lock(state().mutex);
  state().status = ConsentStatus::Unknown;
  state().privacy = PrivacyOptionsRequirementStatus::Unknown;
  state().regulated = false;
  state().deviceRegion = DeviceRegion::Other;
  state().showing = false;
  state().formsShown = 0;
  state().pending = nullptr;
}

}  // namespace qv::ump
