#pragma once
// The item locks of a dress-up scene, one table for every theme: in each category about a third
// of the items from the fourth on (items 4, 7, 10, ...) are locked. The last lock of a category is
// a rewarded-video lock (the kind rotates with the category's place: a counted lock needing 2
// videos, 3 for the first category; a temporary one; a permanent one); the others are coin locks
// configured 100, 200, ... 600 (they charge half). The jackets' and sticks' groups, which are not
// restored when the scene starts, carry counted video locks only. Overlay names, the stored keys,
// are "<theme><category>Lock<item number>" ("IndianDressLock25").
#include <string>
#include <vector>

#include "content/dressup/DressUpThemeTables.h"

namespace qv {
class GameObject;
class World;
}  // namespace qv

namespace qv::dressup {

enum class LockKind { Coins, TempVideo, PermanentVideo, CountedVideo };

struct ItemLock {
  int item;       // the item number it covers
  LockKind kind;
  int value;      // coins: the configured value (the price is half); counted video: the videos needed
  std::string name;
};

// The locks of one category of a theme, in item order.
std::vector<ItemLock> locksOf(const DressUpThemeTable& t, size_t categoryIndex);

// Locks the item buttons of every grid under `grids` and builds the Locking5 controller on
// `controller` and the need-more-coins panel on `canvas`.
void placeItemLocks(World& world, GameObject& canvas, GameObject& controller, GameObject& grids,
                    const DressUpThemeTable& t);

}  // namespace qv::dressup
