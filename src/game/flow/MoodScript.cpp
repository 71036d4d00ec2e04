/*
 * Passes two animation callbacks on to the running main menu, and does nothing when there is none.
 */
#include "game/flow/MoodScript.h"

#include "game/flow/MainMenu.h"

namespace qv {

void MoodScript::NoExitBtn() {
  if (MainMenu::instance) MainMenu::instance->NoExit();
}

void MoodScript::PanelOff() {
  if (MainMenu::instance) MainMenu::instance->YesExit();
}

}  // namespace qv
