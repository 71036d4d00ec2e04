#pragma once
// The wardrobe's categories, one row each: the names of its three operations and what they run,
// the DressUp members it works on (slot, pictures, markers, worn flag, particle effect) and what
// its select does with the slot's animation. The controller binds its operations and runs its
// common steps from the row, the scene builder fills the pictures and markers and binds the
// buttons from it, and later rules (item locks, scoring by worn category) look categories up here.
//
// Adding a plain accessory category: its value in WardrobeCategory and its row (WardrobeCategories.cpp:
// operations, members, tab caption, panel, lock group), a member in each of DressUpSlots,
// DressUpPictures and DressUpMarkers; in the content, its slot in the character's drawing order
// (DressUpSceneBuilder.cpp), its art (ArtCatalogue.cpp) and the themes that offer it
// (DressUpThemeTables.cpp). The compiler asks for the row and its members; the content tests for
// the slot (WardrobeTest.EveryOfferedItemGivesALookOfItsOwn) and the art (GameScenes, ArtLibrary).
// A category with steps of its own names its own DressUp operations in
// the row; every other row binds DressUp's common steps (wearItem, takeOffItem, resetMarkersOf).
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "engine/resource/Sprite.h"
#include "game/studio/DressUpEffects.h"
#include "game/studio/DressUpMarkers.h"
#include "game/studio/DressUpPictures.h"
#include "game/studio/DressUpSlots.h"
#include "game/studio/DressUpWornState.h"

namespace qv {

class DressUp;

// In table order; a row's place in the table is its category's value.
enum class WardrobeCategory {
  Background, Dress, Top, Mexi, ShortDress, Gloves, Shrug, Mala, Mangalsutra, Hair, Necklace, Bracelet,
  Earrings, Skin, Blush, EyeShade, Lips, Crown, Shoes, Bags, Bouquet, BangleLatkan, Dupatta,
};
inline constexpr size_t kWardrobeCategoryCount = size_t(WardrobeCategory::Dupatta) + 1;  // the last one

// The panel whose tab bar holds a category's tab.
enum class WardrobePanel { Dress, MakeUp };

// The item-lock groups (Locking5), in their restore order: a category's locked items are restored,
// and bought whole, with its group.
enum class WardrobeLockGroup {
  Dresses, Skirts, Tops, Shoes, Necklaces, Earrings, Bracelets, SkinTones, Blushes, EyeShades, Lipsticks, Wigs,
  Bags, Crowns, Veils, Jackets, Sticks,
};
inline constexpr size_t kWardrobeLockGroupCount = size_t(WardrobeLockGroup::Sticks) + 1;

// What a select does with its slot's Animator.
enum class SlotAnimation {
  Untouched,
  Restart,     // enable it and restart it from its first frame
  EnableOnly,  // enable it; a running animation goes on where it is
  OwnRule,     // the category's own select decides, by theme (the garments)
};

struct WardrobeCategoryRow {
  template <class Fn>
  struct Operation {
    std::string_view name;  // as buttons and animation events name it: "NecklaceChange"
    Fn DressUp::*run;
  };

  WardrobeCategory category;
  std::string_view name;  // "Necklace": object names ("NecklaceGrid", "NecklaceTab") and the tab's text
  std::string_view art;   // the art library's name of its item pictures ("Bag"); "" where loaded by path
  Operation<void(int)> select;  // takes the 1-based item number
  Operation<void()> remove;
  Operation<void()> resetMarkers;
  Ref<GameObject> DressUpSlots::*slot;                // the slot its items show in
  std::vector<SpritePtr> DressUpPictures::*pictures;  // by item number - 1; nullptr: loaded by path
  MarkerArray DressUpMarkers::*markers;
  bool DressUpWornState::*worn;                   // nullptr: not in the worn-state record
  Ref<ParticleSystem> DressUpEffects::*particle;  // played by the select; nullptr: none
  SlotAnimation animation;
  // A slot that stays shown (the eye shade, the lips): the select changes its picture only and the
  // remove puts this one back. nullptr: the select shows the slot and the remove hides it.
  SpritePtr DressUpPictures::*removedPicture;
  std::string_view tab;  // the tab's caption, a word a player knows ("Bangles"); a theme may name it its own way
  WardrobePanel panel;
  WardrobeLockGroup lockGroup;
};

// Every category, in WardrobeCategory order.
std::span<const WardrobeCategoryRow, kWardrobeCategoryCount> wardrobeCategories();
const WardrobeCategoryRow& categoryRow(WardrobeCategory category);

}  // namespace qv
