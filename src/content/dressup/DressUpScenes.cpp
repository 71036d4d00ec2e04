/*
 * Pairs each dress-up scene name with the function giving its theme table, and registers a builder
 * per name with the scene manager. Nothing is built at registration; the table is fetched when a
 * scene's builder runs.
 */
#include "content/dressup/DressUpScenes.h"

#include "content/dressup/DressUpSceneBuilder.h"
#include "engine/scene/SceneManager.h"
#include "game/studio/DressUpTheme.h"

namespace qv::dressup {

const std::vector<DressUpSceneEntry>& dressUpScenes() {
  // Several names may share a table: three use indianTable.
  static const std::vector<DressUpSceneEntry> all = {
      {"Multi-Indian Princess-AB1", &indianTable},   {"Multi-Velmoran Princess-AB1", &velmoranTable},
      {"Multi-Formal Princess-AB1", &formalTable},   {"Multi-Egyption Princess-AB1", &egyptionTable},
      {"Multi-Arabic Princess-AB1", &arabicTable},   {"Multi-Indian Princess", &indianTable},
      {"Indian Princess", &indianTable},             {"Velmoran Princess", &velmoranTable},
      {"Formal Princess", &formalTable},             {"Egyption Princess", &egyptionTable},
      {"Arabic Princess", &arabicTable},             {"HighSchool Princess", &highSchoolTable},
  };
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
