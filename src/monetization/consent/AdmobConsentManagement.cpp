/*
 * Runs the UMP consent flow as a chain of asynchronous steps: update the information, show the
 * form if one is required, store what the user chose, then call the completion handlers. Each UMP
 * answer passes through OnMain, which drops it if the service is gone. The list m_OnComplete ties
 * the parts together: Initialize fills it, the focus callback appends a restore step, and Complete
 * runs it in order. The privacy options form has its own callback and does not use that list.
 */
#include "monetization/consent/AdmobConsentManagement.h"

#include <array>

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "monetization/consent/ConsentManager.h"
#include "monetization/core/MonetizationPreferences.h"
#include "monetization/core/MonetizationRunner.h"
#include "monetization/dispatcher/ThreadDispatcher.h"
#include "monetization/logger/Message.h"
#include "sdk/ump/ConsentInformation.h"

namespace qv {
namespace {

std::string errorText(const std::optional<ump::FormError>& error) { return error ? error->Message : std::string(); }

// Trims the six decimals of std::to_string: 0.5 goes from "0.500000" to "0.5", and 10 from
// "10.000000" to "10." and then "10". The decimal point stops the trimming, so zeros of the whole
// part survive.
std::string scaleText(float scale) {
  std::string text = std::to_string(scale);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

// The focus callback holds a raw this, so the subscription must not outlive the object.
AdmobConsentManagement::~AdmobConsentManagement() {
  if (focusSubscription) MonetizationRunner::UnsubscribeOnAppFocus(focusSubscription);
}

// The token is tested when the step runs, not when it is queued, so a service destroyed in between
// is never touched. The step, and with it the caller's handler, is then silently skipped.
void AdmobConsentManagement::OnMain(const std::weak_ptr<int>& alive, std::function<void()> step) {
  ThreadDispatcher::Enqueue([alive, step = std::move(step)] {
    if (alive.lock()) step();
  });
}

void AdmobConsentManagement::Initialize(const ConsentConfiguration& settings,
                                        std::function<void(const std::string&)> onComplete) {
  consentSettings = settings;
  // Starting over drops handlers of an earlier run, so they are not called twice.
  m_OnComplete.clear();
  m_OnComplete.push_back(std::move(onComplete));
  // Runs after the caller's handler and for every outcome, errors included, so the flag means that
  // a flow has ended, not that the user agreed.
  m_OnComplete.push_back([](const std::string&) { MonetizationPreferences::HasUserConsent.Set(true); });
  if (focusSubscription) MonetizationRunner::UnsubscribeOnAppFocus(focusSubscription);
  focusSubscription = MonetizationRunner::SubscribeOnAppFocus([this](bool hasFocus) { FreezeTimeScaleOnConsentShow(hasFocus); });

  ump::ConsentRequestParameters parameters;
  if (settings.Geography != DebugGeography::Disabled) {
    ump::ConsentDebugSettings debug;
    // Only GDPR maps to the EEA; any other value except Disabled is tested as Other.
    debug.Geography = settings.Geography == DebugGeography::GDPR ? ump::DebugGeography::EEA : ump::DebugGeography::Other;
    debug.TestDeviceHashedIds = settings.DeviceIds;
    parameters.DebugSettings = debug;
    parameters.TagForUnderAgeOfConsent = false;
  }
  const std::weak_ptr<int> alive = alive_;
  ump::ConsentInformation::Update(parameters, [this, alive](std::optional<ump::FormError> error) {
    OnMain(alive, [this, alive, error] {
      if (error) {
        Complete("UpdateError : " + errorText(error));
        return;
      }
      if (ump::ConsentInformation::CanRequestAds()) {
        Complete("CanRequestAds");
        return;
      }
      Message::Log(Tag::Consent, "Trying to load and show consent form.");
      // Set before the form is requested, because the focus loss that FreezeTimeScaleOnConsentShow
      // waits for can come as soon as the form opens.
      tryingToLoadAndShowConsent = true;
      ump::ConsentInformation::LoadAndShowConsentFormIfRequired([this, alive](std::optional<ump::FormError> formError) {
        OnMain(alive, [this, formError] {
          if (formError) {
            Complete("ShowError : " + errorText(formError));
            return;
          }
          CheckPurposeConsent();
          Complete("Obtained Successfully");
        });
      });
    });
  });
}

void AdmobConsentManagement::Complete(const std::string& message) {
  // Handlers appended while the flow ran (the restore after the form) run last.
  const auto handlers = m_OnComplete;
  // Iterates over a copy, so a handler that changes m_OnComplete cannot invalidate the loop.
  for (const auto& handler : handlers) {
    if (handler) handler(message);
  }
}

void AdmobConsentManagement::ShowPrivacyOptionsForm(std::function<void(const std::optional<std::string>&)> onComplete) {
  const std::weak_ptr<int> alive = alive_;
  ump::ConsentInformation::ShowPrivacyOptionsForm([alive, onComplete](std::optional<ump::FormError> error) {
    OnMain(alive, [error, onComplete] {
      if (error) {
        if (onComplete) onComplete(error->Message);
        return;
      }
      CheckPurposeConsent();
      if (onComplete) onComplete(std::nullopt);
    });
  });
}

bool AdmobConsentManagement::PrivacyOptionsRequired() const {
  return ump::ConsentInformation::GetPrivacyOptionsRequirementStatus() == ump::PrivacyOptionsRequirementStatus::Required;
}

bool AdmobConsentManagement::PersonalizedFor(const std::string& purposeConsents) {
  // The highest position read below is 9, so this check also keeps the indexing in range.
  if (purposeConsents.size() < 10) return false;
  // TCF purposes 1, 2, 3, 4, 7, 9 and 10.
  constexpr std::array<size_t, 7> kExamined{0, 1, 2, 3, 6, 8, 9};
  // Purpose n sits at position n - 1. "1111011011" passes, since its zeros are purposes 5 and 8;
  // "1101111111" fails on purpose 3.
  for (size_t position : kExamined) {
    if (purposeConsents[position] != '1') return false;
  }
  return true;
}

void AdmobConsentManagement::CheckPurposeConsent() {
  const std::string purposes = Prefs::getString("IABTCF_PurposeConsents", "");
  // A missing entry reads as 0, which stores the user as outside the European area.
  const int gdprApplies = Prefs::getInt("IABTCF_gdprApplies", 0);
  Message::Log(Tag::Consent, "PurposeConsents = " + purposes + ", gdprApplies = " + std::to_string(gdprApplies));
  MonetizationPreferences::ConsentEuropeanArea.Set(gdprApplies == 1);
  MonetizationPreferences::PersonalizedAds.Set(PersonalizedFor(purposes));
}

void AdmobConsentManagement::FreezeTimeScaleOnConsentShow(bool hasFocus) {
  if (!tryingToLoadAndShowConsent || hasFocus) return;
  // Cleared at once so that only the first focus loss counts; a second one would save the frozen
  // scale 0 as the value to restore.
  tryingToLoadAndShowConsent = false;
  lastTimeScale = Time::timeScale();
  if (consentSettings.PauseTimeScale) Time::setTimeScale(0);
  if (consentSettings.MuteAudioListener) AudioListener::setPause(true);
  Message::Log(Tag::AppCycle, "TimeScale : 0");
  if (IConsentAdsTarget* ads = ConsentManager::AdsTarget()) ads->HoldAppOpenForConsentForm();
  // Appended last, so game time resumes only after the caller's handler and the HasUserConsent
  // store have run.
  m_OnComplete.push_back([this](const std::string&) {
    Time::setTimeScale(lastTimeScale);
    AudioListener::setPause(false);
    Message::Log(Tag::AppCycle, "TimeScale : " + scaleText(lastTimeScale));
  });
}

}  // namespace qv
