/*
 * Polls the back key every frame and shows the exit panel; quitting is left to the panel's own
 * operations.
 */
#include "game/flow/exitScript.h"

#include "engine/device/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace qv {

void exitScript::update() {
  // Android reports its back key as Escape.
  if (!Input::getKeyUp(KeyCode::Escape)) return;
  GameObject* panel = ExitPanel.get();
  if (panel && !panel->activeInHierarchy()) panel->setActive(true);
}

void exitScript::QuitGame() { Application::quit(); }

}  // namespace qv
