#pragma once
// The privacy-policy panel: the gate the game's launch scene waits for.
//
//   OnPolicyAcceptedEvent  subscribe: when the policy was accepted before (the stored flag), the
//                          handler runs at once, during the call, and is not kept (id 0); else it
//                          is kept until the player accepts. Unsubscribe removes it.
//   start                  creates "MonetizationDebugger" (the hidden log switch) and reports
//                          "Monetization" {"PrivacyPolicy": "Show"} straight to AppMetrica.
//   Accept                 stores the flag, calls the kept handlers in subscription order, hides
//                          the panel's canvas (the panel stays in the scene) and reports
//                          {"PrivacyPolicy": "Accept"}.
//   VisitLink              opens the policy page (MonetizationInitializeOnLoad::VisitPrivacyPolicy).
//   onDestroy              forgets the kept handlers.
//
// A handler runs with the stored flag already true; nothing is promised about analytics, consent
// or ads, which start afterwards. Main thread only.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace qv {

class PrivacyPolicyPanel : public Script<PrivacyPolicyPanel> {
 public:
  static void describe(OpTable<PrivacyPolicyPanel>& ops) {
    ops.add("Accept", &PrivacyPolicyPanel::Accept);
    ops.add("VisitLink", &PrivacyPolicyPanel::VisitLink);
  }

  static int SubscribeOnPolicyAccepted(std::function<void()> handler);
  static void UnsubscribeOnPolicyAccepted(int id);
  static void ClearCallbacks();
  static size_t CallbackCount();

  Ref<ui::Canvas> m_Canvas;

  void start() override;
  void onDestroy() override;
  void remapRefs(const CloneMap& map) override { m_Canvas.remap(map); }

  void Accept();
  void VisitLink();
};

}  // namespace qv
