/*
 * Shows the consent button only where it is needed and reopens the privacy form on request, with
 * isLoading blocking a second request until the first is answered.
 */
#include "monetization/consent/ConsentPreferencesButton.h"

#include "monetization/consent/ConsentManager.h"
#include "monetization/logger/Message.h"
#include "monetization/logger/MobileToast.h"

namespace qv {

void ConsentPreferencesButton::start() {
  if (GameObject* parent = buttonParent.get()) parent->setActive(ConsentManager::UMP().PrivacyOptionsRequired());
}

void ConsentPreferencesButton::OpenSettings() {
  if (isLoading) return;
  isLoading = true;
  MobileToast::Show("Loading Consent!");
  // The button may be destroyed while the form is open, so the callback holds a Ref and checks it
  // instead of capturing this.
  Ref<ConsentPreferencesButton> self(this);
  ConsentManager::UMP().ShowPrivacyOptionsForm([self](const std::optional<std::string>& error) {
    if (ConsentPreferencesButton* button = self.get()) button->isLoading = false;
    if (error) {
      Message::LogError(Tag::Consent, "Failed to show privacy options with error : " + *error);
      return;
    }
    // Applied even if the button is gone, because the user's choice is already stored.
    ConsentManager::UpdateConsentOnMainThread();
  });
}

}  // namespace qv
