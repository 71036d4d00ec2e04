#pragma once
// On the animated content of the versus introduction panel (a child of the panel): CloseTheVerses
// (its close control) waits 1.2 s, plays "versespanelClosing" and restarts the in-game ad timer;
// the closing animation ends by calling ActiveFalsePanel, which hides the panel (this object's
// parent) and closes the round's description, which starts the clocks. Presses while it is closing
// do nothing.
#include "engine/core/Behaviour.h"

namespace qv {

class VersesPanel : public Script<VersesPanel> {
 public:
  static constexpr const char* kClosingState = "versespanelClosing";
  static void describe(OpTable<VersesPanel>& ops);

  void CloseTheVerses();
  void ActiveFalsePanel();

 private:
  Routine ClosingVersesPanel();
  bool closing_ = false;
};

}  // namespace qv
