#include "game/studio/Locking5.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/GameLogTag.h"
#include "game/flow/Vibration.h"
#include "game/state/Ledger.h"
#include "game/state/StoredKeys.h"
#include "game/studio/DressUp.h"

namespace qv {

using L = Locking5;
using C = WardrobeCategory;

// clang-format off
// In WardrobeLockGroup order.
const std::array<L::Group, kWardrobeLockGroupCount> L::kLockGroups{{
    {"UnlockDressUpItemPurchased", &L::AllLockedDress, &L::AllDressLockedimages, &L::UnlockDressUpItemPurchased, true},
    {"AllSkirtsUnlocked", &L::AllLockedSkirts, &L::AllLockedSkirtImage, &L::AllSkirtsUnlocked, true},
    {"AllTopsUnlock", &L::AllLockedTops, &L::AllLockedTopImage, &L::AllTopsUnlock, true},
    {"AllShoesUnlocked", &L::AllLockedShoes, &L::AllLockedShoesImage, &L::AllShoesUnlocked, true},
    {"UnlockNeclaces", &L::AllLockedNeclace, &L::AllLockedNeclaceImage, &L::UnlockNeclaces, true},
    {"UnlockEarings", &L::AllLockedEaring, &L::AllLockedEaringImage, &L::UnlockEarings, true},
    {"UnlockBraclets", &L::AllLockedBraclet, &L::AllLockedBracletImage, &L::UnlockBraclets, true},
    {"UnlockSkintone", &L::AllSkinTone, &L::AllLockedSkinTone, &L::UnlockSkintone, true},
    {"UnlockBlushes", &L::AllLockedBlush, &L::AllLockedBlushImages, &L::UnlockBlushes, true},
    {"UnlockEyeShades", &L::AllEyeShade, &L::AllShadeLockedimage, &L::UnlockEyeShades, true},
    {"UnlockLipsStick", &L::AllLipsStick, &L::AllLockedLipsstick, &L::UnlockLipsStick, true},
    {"UnlockWigs", &L::AllLockedWigs, &L::AllLockedWigsImage, &L::UnlockWigs, true},
    {"AllBagsUnlocked", &L::AllBags, &L::AllLockedBags, &L::AllBagsUnlocked, true},
    {"AllCrownUnlocked", &L::AllCrowns, &L::AllLockedCrowns, &L::AllCrownUnlocked, true},
    {"UnlockVeil", &L::AllVeil, &L::AllLockedVeil, &L::UnlockVeil, true},
    {"AllJacketsUnlocked", &L::AllJackets, &L::AllLockedJackets, &L::AllJacketsUnlocked, false},
    {"AllSticksUnlocked", &L::AllSticks, &L::AllLockedSticks, &L::AllSticksUnlocked, false},
}};
// clang-format on

const L::Group& L::groupOf(WardrobeCategory category) { return kLockGroups[size_t(categoryRow(category).lockGroup)]; }

void L::describe(OpTable<Locking5>& ops) {
  ops.add("LockedItems", &L::LockedItems);
  ops.add("BuyItems", &L::BuyItems);
  // Name and method come from the same row, so a row added to the table is registered without a
  // change here.
  for (const Group& g : kLockGroups) ops.add(std::string(g.restore), g.run);
}

void L::start() {
  for (const Group& g : kLockGroups) {
    if (g.atStart) restore(g);
  }
}

void L::remapRefs(const CloneMap& map) {
  // Walking the table covers all 34 arrays; an array left out of it would not be remapped here.
  for (const Group& g : kLockGroups) {
    for (auto& r : this->*g.items) r.remap(map);
    for (auto& r : this->*g.overlays) r.remap(map);
  }
  NeedMoreCoinsPanel.remap(map);
  Obj.remap(map);
  Objbtn.remap(map);
}

void L::restore(const Group& g) {
  const Items& items = this->*g.items;
  const Overlays& overlays = this->*g.overlays;
  // Runs over the overlays, since their names are the keys. An overlay beyond the end of the items
  // array is still hidden, with no item to enable.
  for (size_t k = 0; k < overlays.size(); ++k) {
    GameObject* overlay = overlays[k].get();
    if (!overlay || Prefs::getInt(overlay->name()) != 1) continue;
    if (k < items.size()) {
      if (ui::Button* item = items[k].get()) item->setInteractable(true);
    }
    overlay->setActive(false);
  }
}

void L::LockedItems(int value) {
  const ui::EventSystem* events = ui::EventSystem::find(world());
  if (GameObject* selected = events ? events->currentSelectedGameObject() : nullptr) {
    Obj = *selected;
    Objbtn = selected->getComponent<ui::Button>();
    ObjName = selected->name();
    Log::info(LogTag::DressUp, "selected obj is " + ObjName);
  }
  // Integer division drops the half: a value of 75 gives a price of 37.
  count1 = value / 2;
  BuyItems();
}

void L::BuyItems() {
  if (Prefs::getInt(keys::TotalCoins) < count1) {
    Log::info(LogTag::DressUp, "Not enough coins");
    if (GameObject* panel = NeedMoreCoinsPanel.get()) panel->setActive(true);
    Vibration::Vibrate(50);
    return;
  }
  GameObject* overlay = Obj.get();
  if (!overlay) {
    Log::warning(LogTag::DressUp, "BuyItems: no lock was pressed");
    return;
  }
  Ledger::Change purchase("buys " + ObjName);
  if (!purchase.take(keys::TotalCoins, count1).set(ObjName, 1).commit()) return;
  Log::info(LogTag::DressUp, "coins left " + std::to_string(purchase.valueOf(keys::TotalCoins)));
  if (Transform* parent = overlay->transform().parent()) {
    if (auto* item = parent->gameObject().getComponent<ui::Button>()) item->setInteractable(true);
  }
  Log::info(LogTag::DressUp, "Item Purchased by Coin");
  overlay->setActive(false);
  if (DressUp* d = DressUp::instance) d->TaskPlay();
}

void L::UnlockDressUpItemPurchased() { restore(kLockGroups[0]); }
void L::AllSkirtsUnlocked() { restore(kLockGroups[1]); }
void L::AllTopsUnlock() { restore(kLockGroups[2]); }
void L::AllShoesUnlocked() { restore(kLockGroups[3]); }
void L::UnlockNeclaces() { restore(kLockGroups[4]); }
void L::UnlockEarings() { restore(kLockGroups[5]); }
void L::UnlockBraclets() { restore(kLockGroups[6]); }
void L::UnlockSkintone() { restore(kLockGroups[7]); }
void L::UnlockBlushes() { restore(kLockGroups[8]); }
void L::UnlockEyeShades() { restore(kLockGroups[9]); }
void L::UnlockLipsStick() { restore(kLockGroups[10]); }
void L::UnlockWigs() { restore(kLockGroups[11]); }
void L::AllBagsUnlocked() { restore(kLockGroups[12]); }
void L::AllCrownUnlocked() { restore(kLockGroups[13]); }
void L::UnlockVeil() { restore(kLockGroups[14]); }
void L::AllJacketsUnlocked() { restore(kLockGroups[15]); }
void L::AllSticksUnlocked() { restore(kLockGroups[16]); }

}  // namespace qv
