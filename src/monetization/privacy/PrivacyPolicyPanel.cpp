/*
 * Keeps the launch waiting until the player accepts the policy. Subscribers wait in one
 * process-wide list, and acceptance is remembered in a stored preference that each subscription
 * checks first. The list belongs to no single panel, so destroying a panel empties it for every
 * subscriber.
 */
#include "monetization/privacy/PrivacyPolicyPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "monetization/core/MonetizationInitializeOnLoad.h"
#include "monetization/core/MonetizationPreferences.h"
#include "monetization/core/RuntimeEvent.h"
#include "monetization/privacy/MonetizationDebugger.h"
#include "sdk/appmetrica/AppMetrica.h"

namespace qv {
namespace {

RuntimeEvent<>& _onPolicyAcceptedCallback() {
  static RuntimeEvent<> e;
  return e;
}

}  // namespace

int PrivacyPolicyPanel::SubscribeOnPolicyAccepted(std::function<void()> handler) {
  if (MonetizationPreferences::PrivacyPolicy.Get()) {
    // An empty handler is skipped here, since calling an empty std::function throws.
    if (handler) handler();
    return 0;
  }
  return _onPolicyAcceptedCallback().Add(std::move(handler));
}

void PrivacyPolicyPanel::UnsubscribeOnPolicyAccepted(int id) { _onPolicyAcceptedCallback().Remove(id); }
void PrivacyPolicyPanel::ClearCallbacks() { _onPolicyAcceptedCallback().Clear(); }
size_t PrivacyPolicyPanel::CallbackCount() { return _onPolicyAcceptedCallback().Count(); }

void PrivacyPolicyPanel::start() {
  world().create("MonetizationDebugger").addComponent<MonetizationDebugger>();
  appmetrica::AppMetrica::ReportEvent("Monetization", R"({"PrivacyPolicy":"Show"})");
}

void PrivacyPolicyPanel::Accept() {
  // Set before the handlers run, so a handler that subscribes another one gets it called at once
  // instead of added to the list being invoked.
  MonetizationPreferences::PrivacyPolicy.Set(true);
  _onPolicyAcceptedCallback().Invoke();
  if (ui::Canvas* canvas = m_Canvas.get()) canvas->setEnabled(false);
  appmetrica::AppMetrica::ReportEvent("Monetization", R"({"PrivacyPolicy":"Accept"})");
}

void PrivacyPolicyPanel::VisitLink() { MonetizationInitializeOnLoad::VisitPrivacyPolicy(); }

void PrivacyPolicyPanel::onDestroy() { ClearCallbacks(); }

}  // namespace qv
