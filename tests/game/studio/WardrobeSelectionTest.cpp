// Markers, worn flags and sounds of every category in every theme, and item numbers outside the
// arrays.
#include <algorithm>

#include "game/studio/WardrobeFixture.h"

namespace qv::test {
namespace {

using C = WardrobeCategory;
using W = DressUpWornState;

bool topCounts(std::string_view scene) { return themeOfScene(scene) == DressUpTheme::Velmoran || themeOfScene(scene) == DressUpTheme::None; }

// For every category of every free-mode scene: two selections (the second twice) leave exactly the
// last item highlighted, each plays a task sound and sets the category's worn flag; the
// reset-markers operation takes the highlight off and leaves the flag; the remove clears the flag,
// plays a click sound and leaves no highlight. The background's remove keeps its highlight and is
// silent.
TEST_F(WardrobeTest, OneHighlightAfterAnySelectionAndNoneAfterARemoval) {
  for (const auto& scene : dressup::dressUpScenes()) {
    if (isVersusScene(scene.name)) continue;
    SCOPED_TRACE(std::string(scene.name));
    DressUp& d = load(std::string(scene.name));
    for (const auto& c : scene.table().categories) {
      const WardrobeCategoryRow& row = categoryRow(c.category);
      const std::string name(row.name);
      SCOPED_TRACE(name);
      const int first = c.firstNumber, last = c.firstNumber + c.count - 1;
      const bool counts = c.category != C::Top || topCounts(scene.name);
      AudioListener::clearPlayed();
      call(std::string(row.select.name), std::min(first + 1, last));
      call(std::string(row.select.name), last);
      call(std::string(row.select.name), last);
      EXPECT_EQ(lit(name), std::vector<int>{last});
      EXPECT_EQ(soundsFrom("Task"), 3);
      if (row.worn) {
        EXPECT_EQ(d.worn.*row.worn, counts);
      }

      call(std::string(row.resetMarkers.name));
      EXPECT_TRUE(lit(name).empty());
      if (row.worn) {
        EXPECT_EQ(d.worn.*row.worn, counts);
      }
      call(std::string(row.select.name), last);

      call(std::string(row.remove.name));
      if (c.category == C::Background) {
        EXPECT_EQ(lit(name), std::vector<int>{last});
        EXPECT_EQ(soundsFrom("Click"), 0);
      } else {
        EXPECT_TRUE(lit(name).empty());
        EXPECT_EQ(soundsFrom("Click"), 1);
      }
      if (row.worn) {
        EXPECT_FALSE(d.worn.*row.worn);
      }
    }
  }
}

// A selection replacing another garment leaves the replaced garment's flag set.
TEST_F(WardrobeTest, AReplacedGarmentKeepsItsFlag) {
  struct Case {
    const char* scene;
    const char* first;
    const char* second;
    bool W::*firstFlag;
    const char* firstSlot;
  };
  const Case cases[] = {
      {"Velmoran Princess", "MexiChange", "DressChange", &W::MexiTrue, "Character/Mexi"},
      {"Velmoran Princess", "DressChange", "ShortDressesChange", &W::DressTrue, "Character/Dress"},
      {"Formal Princess", "ShortDressesChange", "DressChange", &W::ShortFrokTrue, "Character/ShortFroks"},
      {"Indian Princess", "MexiChange", "DressChange", &W::MexiTrue, "Sari_Collection/2"},
      {"Indian Princess", "DressChange", "MexiChange", &W::DressTrue, "Dresses_Obj/2"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.scene) + " " + k.first + " then " + k.second);
    DressUp& d = load(k.scene);
    call(k.first, 2);
    ASSERT_TRUE(shown(k.firstSlot));
    call(k.second, 3);
    EXPECT_FALSE(shown(k.firstSlot));
    EXPECT_TRUE(d.worn.*(k.firstFlag));
    EXPECT_TRUE(d.worn.dressed());
  }
}

// Mexi then dress, then the dress removed: the base garment returns while MexiTrue stays.
TEST_F(WardrobeTest, RemovingTheDressOverAMexiShowsTheBaseGarment) {
  for (const char* scene : {"Velmoran Princess", "Indian Princess"}) {
    SCOPED_TRACE(scene);
    DressUp& d = load(scene);
    call("MexiChange", 4);
    call("DressChange", 5);
    EXPECT_TRUE(d.worn.DressTrue);
    EXPECT_TRUE(d.worn.MexiTrue);
    EXPECT_FALSE(shown("Character/Mexi"));
    call("DeleteDress");
    EXPECT_TRUE(shown("Character/DefaultBlouse"));
    EXPECT_FALSE(d.worn.DressTrue);
    EXPECT_TRUE(d.worn.MexiTrue);
  }
}

// A number outside the arrays a select indexes changes nothing and logs one line naming the
// operation and the number.
TEST_F(WardrobeTest, AnItemNumberOutsideTheArraysDoesNothingAndLogsOnce) {
  struct Case {
    const char* scene;
    const char* op;
    int number;
  };
  const Case cases[] = {
      {"Indian Princess", "NecklaceChange", 0},   {"Indian Princess", "NecklaceChange", 11},
      {"Indian Princess", "DressChange", 27},     {"Indian Princess", "MexiChange", 21},
      {"Indian Princess", "ShrugChange", 13},     {"Velmoran Princess", "MexiChange", 25},
      {"Velmoran Princess", "DressChange", 14},   {"Arabic Princess", "CrownChange", -1},
      {"Formal Princess", "SkinToneChange", 10},  {"Egyption Princess", "BgChanger", 8},
      {"HighSchool Princess", "DressChange", 11}, {"Formal Princess", "MalaChange", 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.scene) + " " + k.op + " " + std::to_string(k.number));
    DressUp& d = load(k.scene);
    call("NecklaceChange", 2);
    const DressUpWornState before = d.worn;
    std::vector<std::pair<std::string, bool>> slots;
    for (Transform* t : find("Character")->transform().children()) {
      slots.emplace_back(sprite(Harness::pathOf(t->gameObject())), t->gameObject().activeSelf());
    }
    Log::clearHistory();
    AudioListener::clearPlayed();

    call(k.op, k.number);
    EXPECT_EQ(d.worn, before);
    size_t i = 0;
    for (Transform* t : find("Character")->transform().children()) {
      EXPECT_EQ(slots[i].first, sprite(Harness::pathOf(t->gameObject()))) << t->gameObject().name();
      EXPECT_EQ(slots[i].second, t->gameObject().activeSelf()) << t->gameObject().name();
      ++i;
    }
    EXPECT_EQ(lit("Necklace"), std::vector<int>{2});
    EXPECT_TRUE(AudioListener::played().empty());
    const auto lines = Log::history();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("[DressUp] "), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(k.op), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(" " + std::to_string(k.number) + " "), std::string::npos) << lines[0];
  }
}

}  // namespace
}  // namespace qv::test
