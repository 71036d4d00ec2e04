#pragma once
// Back-key exit confirmation: a released back key opens ExitPanel when it is not already showing.
// ExitApplication (the panel's yes button) quits after 0.2 s; QuitGame quits at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

class exitScript : public Script<exitScript> {
 public:
  static void describe(OpTable<exitScript>& ops) {
    ops.add("ExitApplication", &exitScript::ExitApplication);
    ops.add("QuitGame", &exitScript::QuitGame);
  }

  Ref<GameObject> ExitPanel;

  void update() override;
  void remapRefs(const CloneMap& map) override { ExitPanel.remap(map); }

  void ExitApplication() { invoke("QuitGame", 0.2f); }
  void QuitGame();
};

}  // namespace qv
