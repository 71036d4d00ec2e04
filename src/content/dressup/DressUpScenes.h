#pragma once
// The dress-up scenes of the game and their themes:
//   versus   "Multi-Indian Princess-AB1", "Multi-Velmoran Princess-AB1", "Multi-Formal Princess-AB1",
//            "Multi-Egyption Princess-AB1", "Multi-Arabic Princess-AB1", "Multi-Indian Princess"
//   free     "Indian Princess", "Velmoran Princess", "Formal Princess", "Egyption Princess",
//            "Arabic Princess", "HighSchool Princess" (the scene without a theme word)
#include <string_view>
#include <vector>

#include "content/dressup/DressUpThemeTables.h"

namespace qv {
class SceneManager;
class World;
}

namespace qv::dressup {

struct DressUpSceneEntry {
  std::string_view name;
  const DressUpThemeTable& (*table)();

  // Builds this scene (its theme; versus when the name says "Multi").
  void build(World& world) const;
};

const std::vector<DressUpSceneEntry>& dressUpScenes();

// Appends every dress-up scene to the build table.
void registerDressUpScenes(SceneManager& scenes);

}  // namespace qv::dressup
