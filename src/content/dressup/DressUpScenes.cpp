#include "content/dressup/DressUpScenes.h"

#include "content/dressup/DressUpSceneBuilder.h"
#include "engine/scene/SceneManager.h"
#include "game/studio/DressUpTheme.h"

namespace qv::dressup {

const std::vector<DressUpSceneEntry>& dressUpScenes() {
  static const std::vector<DressUpSceneEntry> all = [] {
    std::vector<DressUpSceneEntry> scenes;
    for (const DressUpThemeRow& r : kDressUpThemes) scenes.push_back({r.versusScene, r.theme});
    for (const DressUpThemeRow& r : kDressUpThemes) {
      if (r.plainVersusScene) scenes.push_back({r.plainVersusScene, r.theme});
    }
    for (const DressUpThemeRow& r : kDressUpThemes) scenes.push_back({r.freeScene, r.theme});
    scenes.push_back({sceneNames::HighSchoolPrincess, DressUpTheme::None});
    return scenes;
  }();
  return all;
}

// The name alone decides whether the versus panels are built, so renaming an entry can change its
// scene.
void DressUpSceneEntry::build(World& world) const { buildDressUpScene(world, table(), isVersusScene(name)); }

void registerDressUpScenes(SceneManager& scenes) {
  for (const DressUpSceneEntry& e : dressUpScenes()) {
    // Capturing e by reference relies on the static list, which outlives this call.
    scenes.registerScene(std::string(e.name), [&e](World& world) { e.build(world); });
  }
}

}  // namespace qv::dressup
