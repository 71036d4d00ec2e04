/*
 * Splits its calls between two owners: policy-accepted subscriptions go to PrivacyPolicyPanel,
 * start-up and the policy page to MonetizationInitializeOnLoad. Handlers are moved along, and
 * subscription ids pass through unchanged.
 */
#include "monetization/services/MonetizationServicesSDK.h"

#include "monetization/core/MonetizationInitializeOnLoad.h"
#include "monetization/privacy/PrivacyPolicyPanel.h"

namespace qv {

int MonetizationServices::SDK::SubscribeOnPolicyAccepted(std::function<void()> handler) {
  return PrivacyPolicyPanel::SubscribeOnPolicyAccepted(std::move(handler));
}

void MonetizationServices::SDK::UnsubscribeOnPolicyAccepted(int id) { PrivacyPolicyPanel::UnsubscribeOnPolicyAccepted(id); }

void MonetizationServices::SDK::Initialize() { MonetizationInitializeOnLoad::Initialize(); }

void MonetizationServices::SDK::VisitPrivacyPolicy() { MonetizationInitializeOnLoad::VisitPrivacyPolicy(); }

}  // namespace qv
