#pragma once
// Selection markers of the item grids: per category one entry per item button, in item order.
// An entry is the highlight picture on the button itself (a ui::Image); the button's first child
// holds the plain frame. Reset: every highlight off, every plain frame on. Selecting item i: its
// highlight on and its plain frame off. So one item is highlighted after a selection, none after a
// removal. Each array belongs to one category (its row in WardrobeCategories.h).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace qv {

using MarkerArray = std::vector<Ref<ui::Image>>;

struct DressUpMarkers {
  MarkerArray BgGlow, DressGlow, TopGlow, MexiGlow, ShortFrokGlow, GloveGlow, ShrugGlow;
  MarkerArray SkirtGlow;  // the mala's
  MarkerArray ManglsutrGlow, HairsGlow, NecklaceGlow, BracletGlow, EaringsGlow, SkinGlow, BlushGlow;
  MarkerArray EyeShadeGlow, LipsGlow, CrownGlow, ShoesGlow, BagsGlow, Bouquetglow, BangleLatkanGlow, DoptasGlow;
};

}  // namespace qv
