#pragma once
// The coin locks of a dress-up scene's items, and the restore pass that opens what was bought.
//
// A lock overlay is a button child of the item button it covers; its object name is its stored
// key (unique game-wide). Locked: the item button not interactable, the overlay shown. Opening
// makes the item interactable and hides the overlay (video locks, DestroyableRewardedAdCaller_ZK,
// destroy theirs); it never puts the item on.
//
//   groups        17 pairs of index-aligned arrays (item k is covered by overlay k), listed in
//                 kLockGroups in restore order; each wardrobe category has its group (its row's lockGroup).
//   start         restores the groups marked so (every one but the jackets and the sticks):
//                 an overlay whose stored int is 1 opens; any other value (0, a video count in
//                 progress) leaves the lock as built.
//   LockedItems(value)  the overlay just pressed (the selected control) costs value / 2 coins
//                 (truncated): with fewer "TotalCoins" the purchase is refused ("Not enough coins",
//                 NeedMoreCoinsPanel, 50 ms vibration), else the coins are paid, 1 is stored under
//                 the overlay's name, the item opens and a task sound plays.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/studio/WardrobeCategories.h"

namespace qv {

namespace ui {
class Button;
}

class Locking5 : public Script<Locking5> {
 public:
  static void describe(OpTable<Locking5>& ops);

  using Items = std::vector<Ref<ui::Button>>;
  using Overlays = std::vector<Ref<GameObject>>;
  Items AllLockedDress, AllLockedSkirts, AllLockedTops, AllLockedShoes, AllLockedNeclace, AllLockedEaring,
      AllLockedBraclet, AllSkinTone, AllLockedBlush, AllEyeShade, AllLipsStick, AllLockedWigs, AllBags, AllCrowns,
      AllVeil, AllJackets, AllSticks;
  Overlays AllDressLockedimages, AllLockedSkirtImage, AllLockedTopImage, AllLockedShoesImage, AllLockedNeclaceImage,
      AllLockedEaringImage, AllLockedBracletImage, AllLockedSkinTone, AllLockedBlushImages, AllShadeLockedimage,
      AllLockedLipsstick, AllLockedWigsImage, AllLockedBags, AllLockedCrowns, AllLockedVeil, AllLockedJackets,
      AllLockedSticks;

  Ref<GameObject> NeedMoreCoinsPanel;
  int count1 = 0;  // the price of the current purchase
  Ref<GameObject> Obj;
  Ref<ui::Button> Objbtn;
  std::string ObjName;

  void start() override;
  void remapRefs(const CloneMap& map) override;

  void LockedItems(int value);
  void BuyItems();
  // The restore operations, one per group.
  void UnlockDressUpItemPurchased();
  void AllSkirtsUnlocked();
  void AllTopsUnlock();
  void AllShoesUnlocked();
  void UnlockNeclaces();
  void UnlockEarings();
  void UnlockBraclets();
  void UnlockSkintone();
  void UnlockBlushes();
  void UnlockEyeShades();
  void UnlockLipsStick();
  void UnlockWigs();
  void AllBagsUnlocked();
  void AllCrownUnlocked();
  void UnlockVeil();
  void AllJacketsUnlocked();
  void AllSticksUnlocked();

  struct Group {
    std::string_view restore;  // the restore operation's name
    Items Locking5::*items;
    Overlays Locking5::*overlays;
    void (Locking5::*run)();
    bool atStart;  // restored when the scene starts
  };
  static const std::array<Group, kWardrobeLockGroupCount> kLockGroups;
  // The group that holds a category's locks.
  static const Group& groupOf(WardrobeCategory category);

 private:
  void restore(const Group& g);
};

}  // namespace qv
