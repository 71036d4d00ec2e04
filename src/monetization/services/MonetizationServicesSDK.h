#pragma once
// MonetizationServices::SDK: the privacy-policy event, start-up, and the policy page.
#include <functional>

#include "monetization/services/MonetizationServices.h"

namespace qv {

struct MonetizationServices::SDK {
  // The privacy-policy event (PrivacyPolicyPanel::OnPolicyAcceptedEvent): called at once when the
  // policy was accepted before (returns 0), else kept until the player accepts (returns its id).
  static int SubscribeOnPolicyAccepted(std::function<void()> handler);
  static void UnsubscribeOnPolicyAccepted(int id);
  static void Initialize();
  static void VisitPrivacyPolicy();
};

}  // namespace qv
