#pragma once
// The dress-up scenes of the game, from the theme rows (game/studio/DressUpTheme.h), in this order:
//   versus   every theme's "Multi-<word> Princess-AB1", then "Multi-Indian Princess"
//   free     every theme's "<word> Princess", then "HighSchool Princess" (the scene without a
//            theme word)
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
  DressUpTheme theme;  // None: the high-school scene

  const DressUpThemeTable& table() const { return tableOf(theme); }

  // Builds this scene (its theme; versus when the name says "Multi").
  void build(World& world) const;
};

const std::vector<DressUpSceneEntry>& dressUpScenes();

// Appends every dress-up scene to the build table.
void registerDressUpScenes(SceneManager& scenes);

}  // namespace qv::dressup
