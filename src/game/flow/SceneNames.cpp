/*
 * Looks a requested scene up in the build and hands back an owned string, so the views passed in
 * need not outlive the call.
 */
#include "game/flow/SceneNames.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/GameLogTag.h"

namespace qv::sceneNames {

std::string sceneOrHub(std::string_view name, std::string_view who) {
  if (SceneManager::current().hasScene(name)) return std::string(name);
  Log::error(LogTag::Loading, std::string(who) + ": \"" + std::string(name) +
                            "\" is not a scene of the build; opening \"" + MainSelectionAB1 + "\" instead");
  return MainSelectionAB1;
}

}  // namespace qv::sceneNames
