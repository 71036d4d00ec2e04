/*
 * Runs registered hooks at two points: install() calls the early ones at once and the rest at the
 * next scene load.
 */
#include "engine/core/StartupHooks.h"

#include <memory>
#include <vector>

#include "engine/scene/SceneManager.h"

namespace qv {
namespace {

struct Hooks {
  std::vector<std::function<void()>> before;
  std::vector<std::function<void()>> after;
};

Hooks& hooks() {
  static Hooks h;
  return h;
}

}  // namespace

void StartupHooks::add(StartupStage stage, std::function<void()> hook) {
  (stage == StartupStage::BeforeFirstScene ? hooks().before : hooks().after).push_back(std::move(hook));
}

void StartupHooks::install(SceneManager& scenes) {
  // Iterates a copy, so a hook that registers more cannot invalidate the loop.
  for (const auto& hook : std::vector(hooks().before)) hook();
  // Shared because the id is known only after the callback holding it is registered.
  auto id = std::make_shared<int>(0);
  SceneManager* manager = &scenes;
  *id = scenes.onSceneLoaded([id, manager](const std::string&, int) {
    // Unsubscribing first limits the late hooks to one load.
    manager->removeSceneLoaded(*id);
    for (const auto& hook : std::vector(hooks().after)) hook();
  });
}

void StartupHooks::clear() {
  hooks().before.clear();
  hooks().after.clear();
}

}  // namespace qv
