// Item locks: the coin price, the purchase and its refusal, the restore pass when the scene
// starts, the groups it leaves alone, and the unlock panel's time stop.
#include "content/dressup/DressUpLocks.h"
#include "content/dressup/DressUpThemeTables.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include <set>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/studio/Locking5.h"
#include "game/studio/UnlockPanelOpen.h"
#include "game/studio/WardrobeFixture.h"

namespace qv::test {
namespace {

// Follows an item lock from its table entry to its stored state and the button it covers. Buying
// takes coins from Prefs, stores 1 under the lock's name, hides the overlay and makes the item's
// button interactable. Loading a scene reads those stored values back, so tests of the restore
// pass write Prefs before loading, while purchase tests set the coins after it. Other tests walk
// the theme tables directly to check rules that the restore pass and the stored names depend on.
class LockTest : public WardrobeTest {
 protected:
  // The item must exist and carry a Button, since neither lookup is checked for null.
  bool open(const std::string& item) { return find(item)->getComponent<ui::Button>()->interactable(); }
  Locking5& locking() { return *find("DressUp")->getComponent<Locking5>(); }
};

TEST_F(LockTest, ThePriceIsHalfTheConfiguredValueAndExactCoinsBuyIt) {
  struct Case {
    int value, coins;
    bool bought;
    int left;
  };
  // The price is an integer division: 25 / 2 is 12, so 12 coins buy the item and 11 do not. A
  // refusal leaves the coins untouched.
  const Case cases[] = {{300, 150, true, 0}, {300, 149, false, 149}, {25, 12, true, 0}, {25, 11, false, 11},
                        {100, 500, true, 450}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " with " + std::to_string(c.coins));
    // Prefs outlive a scene load, so without this a lock bought in one case would be restored as
    // open in the next.
    Prefs::deleteAll();
    loadToWardrobe("Indian Princess");
    Prefs::setInt("TotalCoins", c.coins);
    GameObject* overlay = find("IndianDressLock4");
    ASSERT_NE(overlay, nullptr);
    // LockedItems receives only the value. Which lock is being bought comes from the event
    // system's selected object, so this must be set before the call.
    ui::EventSystem::current().setSelectedGameObject(overlay);
    Log::clearHistory();
    locking().LockedItems(c.value);
    EXPECT_EQ(locking().count1, c.value / 2);
    EXPECT_EQ(Prefs::getInt("TotalCoins"), c.left);
    EXPECT_EQ(open("DressGrid/Item4"), c.bought);
    EXPECT_EQ(overlay->activeSelf(), !c.bought);
    EXPECT_EQ(Prefs::getInt("IndianDressLock4"), c.bought ? 1 : 0);
    EXPECT_EQ(shown("NeedMoreCoinsPanel"), !c.bought);
    EXPECT_EQ(Log::contains("Not enough coins"), !c.bought);
    EXPECT_EQ(Log::contains("Item Purchased by Coin"), c.bought);
  }
}

TEST_F(LockTest, PressingACoinLockBuysTheItemItCoversWithoutPuttingItOn) {
  DressUp& d = loadToWardrobe("Indian Princess");
  Prefs::setInt("TotalCoins", 1000);
  ASSERT_FALSE(open("DressGrid/Item7"));
  ASSERT_TRUE(h().press("IndianDressLock7").reachedTarget());
  EXPECT_TRUE(open("DressGrid/Item7"));
  EXPECT_EQ(Prefs::getInt("TotalCoins"), 1000 - 100);  // configured 200
  EXPECT_FALSE(d.worn.DressTrue);
  // The same spot takes two presses: the first buys through the overlay, and only this one, on the
  // item itself, puts the dress on.
  ASSERT_TRUE(h().press("DressGrid/Item7").reachedTarget());
  EXPECT_TRUE(d.worn.DressTrue);
}

TEST_F(LockTest, RestoreOpensOnlyWhatWasBoughtAndOnlyInTheGroupsRestoredAtStart) {
  // Stored 1: bought. Stored 2: a counted video lock half way. Gloves are in the jackets group.
  Prefs::setInt("VelmoranDressLock4", 1);
  Prefs::setInt("VelmoranDressLock7", 2);
  Prefs::setInt("VelmoranNecklaceLock4", 1);
  Prefs::setInt("VelmoranMexiLock10", 1);
  loadToWardrobe("Velmoran Princess");
  EXPECT_TRUE(open("DressGrid/Item4"));
  EXPECT_FALSE(shown("VelmoranDressLock4"));
  // A stored 2 is not zero, yet it must not open the item: the restore pass may not treat every
  // non-zero value as bought.
  EXPECT_FALSE(open("DressGrid/Item7"));
  EXPECT_TRUE(shown("VelmoranDressLock7"));
  EXPECT_TRUE(open("NecklaceGrid/Item4"));
  EXPECT_TRUE(open("MexiGrid/Item10"));
  // The stored 1 belongs to lock 10 of another category. The dress with the same number must stay
  // locked.
  EXPECT_FALSE(open("DressGrid/Item10"));
}

TEST_F(LockTest, JacketAndStickLocksAreNotRestoredByTheCoinPass) {
  const auto& t = dressup::velmoranTable();
  for (size_t i = 0; i < t.categories.size(); ++i) {
    const WardrobeCategory c = t.categories[i].category;
    // Groups restored at start may hold coin locks. The rest may not, because a purchase stored as
    // 1 would not be read back on loading. A coin lock added to such a group fails here.
    if (Locking5::groupOf(c).atStart) continue;
    for (const auto& lock : dressup::locksOf(t, i)) {
      SCOPED_TRACE(lock.name);
      EXPECT_EQ(lock.kind, dressup::LockKind::CountedVideo) << "a coin lock here would be lost on re-entry";
    }
  }
  // A stored 1 under a gloves lock (one video of two) does not open it when the scene starts.
  Prefs::setInt("VelmoranGlovesLock4", 1);
  loadToWardrobe("Velmoran Princess");
  EXPECT_FALSE(open("GlovesGrid/Item4"));
  EXPECT_TRUE(shown("VelmoranGlovesLock4"));
  // The start pass skipped the gloves, so this explicit call on their group is what opens the
  // item.
  locking().AllJacketsUnlocked();
  EXPECT_TRUE(open("GlovesGrid/Item4"));
}

// (After a restart: tests/scenarios/round/coin-lock-bought.scn.)
TEST_F(LockTest, ACoinBoughtItemStaysOpenAfterReEntry) {
  loadToWardrobe("Formal Princess");
  Prefs::setInt("TotalCoins", 100);
  ASSERT_TRUE(h().press("FormalDressLock4").reachedTarget());
  ASSERT_TRUE(open("DressGrid/Item4"));
  loadToWardrobe("Formal Princess");
  EXPECT_TRUE(open("DressGrid/Item4"));
  // The price of 50 was taken once. Restoring the item on the second load must not charge again.
  EXPECT_EQ(Prefs::getInt("TotalCoins"), 50);
}

TEST_F(LockTest, EveryCategoryLocksAboutAThirdFromTheFourthItemWithUniqueNames) {
  std::set<std::string> names;
  std::vector<const dressup::DressUpThemeTable*> tables{&dressup::tableOf(DressUpTheme::None)};
  for (const DressUpThemeRow& r : kDressUpThemes) tables.push_back(&dressup::tableOf(r.theme));
  for (const auto* table : tables) {
    for (size_t i = 0; i < table->categories.size(); ++i) {
      const auto& c = table->categories[i];
      const auto locks = dressup::locksOf(*table, i);
      SCOPED_TRACE(std::string(table->name) + std::string(categoryRow(c.category).name));
      EXPECT_EQ(int(locks.size()), c.count >= 4 ? (c.count - 4) / 3 + 1 : 0);
      for (const auto& lock : locks) {
        EXPECT_GE(lock.item, c.firstNumber + 3);
        EXPECT_TRUE(names.insert(lock.name).second) << lock.name;
        if (lock.kind == dressup::LockKind::Coins) {
          EXPECT_GE(lock.value, 100);
          EXPECT_LE(lock.value, 600);
        }
      }
    }
  }
}

TEST_F(LockTest, UnlockPanelStopsGameTimeUntilItCloses) {
  load("Indian Princess");
  GameObject& panel = h().world().create("UnlcokpanelDressItems");
  auto& stop = panel.addComponent<UnlockPanelOpen>();
  h().stepFrames(1);
  stop.TimeStop();
  EXPECT_EQ(h().world().time().timeScale, 0);
  // Nothing else happens between the two checks, so closing the panel is itself what restarts
  // time.
  panel.setActive(false);
  EXPECT_EQ(h().world().time().timeScale, 1);
  stop.TimeStop();  // closed: nothing would give the time back
  EXPECT_EQ(h().world().time().timeScale, 1);
}

}  // namespace
}  // namespace qv::test
