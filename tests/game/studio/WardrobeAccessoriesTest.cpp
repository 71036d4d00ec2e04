// Accessories and make-up: the Arabic crown and hijab, make-up removal, the shared shrug and
// mangalsutra slot, the replayed effects of a second selection.
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "game/studio/WardrobeFixture.h"

namespace qv::test {
namespace {

// Runs wardrobe operations by name on a loaded scene and reads back three things that can differ:
// which slots are shown and with what picture, which flags are set in worn, and which grid items
// are lit. Within a scene the operations build on one another, so the order of the calls is part
// of each case. Hiding a slot because another item replaced it does not clear the hidden item's
// flag; its own remove operation does. The effects tests also step the clock, so that a finished
// particle or animation can be told from a restarted one.
TEST_F(WardrobeTest, ArabicCrownFourIsTheHijabAndRemovingACrownShowsTheOwnHair) {
  DressUp& d = load("Arabic Princess");
  call("HairChange", 5);
  ASSERT_TRUE(shown("Character/HairNew"));
  call("CrownChange", 4);
  EXPECT_EQ(sprite("Character/Crown"), "Items/Arabic/Crown/4");
  EXPECT_TRUE(shown("Character/HijabPart"));
  EXPECT_FALSE(shown("Character/HairNew"));
  EXPECT_FALSE(shown("Character/OldHair"));

  // An ordinary crown takes the hijab off but does not bring the own hair back; only the removal
  // below does that.
  call("CrownChange", 2);
  EXPECT_FALSE(shown("Character/HijabPart"));
  EXPECT_FALSE(shown("Character/OldHair"));

  call("CrownChange", 4);
  call("DeleteCROWN");
  EXPECT_FALSE(shown("Character/Crown"));
  EXPECT_FALSE(shown("Character/HijabPart"));
  EXPECT_TRUE(shown("Character/OldHair"));
  EXPECT_FALSE(shown("Character/HairNew"));
  // The wig chosen at the start is no longer shown, yet its flag stays set because Deletewig was
  // not called.
  EXPECT_TRUE(d.worn.Wigcheck);
  EXPECT_FALSE(d.worn.CrownCheck);

  // A wig over the hijab crown takes the crown and the hijab off.
  call("CrownChange", 4);
  call("HairChange", 2);
  EXPECT_FALSE(shown("Character/Crown"));
  EXPECT_FALSE(shown("Character/HijabPart"));
  EXPECT_TRUE(shown("Character/HairNew"));
  // The flag still records the crown, although the wig has hidden it.
  EXPECT_TRUE(d.worn.CrownCheck);
}

TEST_F(WardrobeTest, CrownFourIsAnOrdinaryCrownOutsideTheArabicTheme) {
  load("Indian Princess");
  call("CrownChange", 4);
  EXPECT_FALSE(shown("Character/HijabPart"));
  // Outside the Arabic theme a crown leaves the hair alone, so its removal has nothing to restore.
  EXPECT_TRUE(shown("Character/OldHair"));
  call("DeleteCROWN");
  EXPECT_TRUE(shown("Character/OldHair"));
}

TEST_F(WardrobeTest, RemovingEyeShadeOrLipstickKeepsTheSlotWithItsDefaultPicture) {
  struct Case {
    const char* select;
    const char* remove;
    const char* slot;
    const char* item;
    const char* fallback;
  };
  const Case cases[] = {
      {"EyeChange", "DeleteEyeShade", "Character/eyeShade", "Items/Common/EyeShade/5", "Princess/DefaultEye"},
      {"LipsStickChange", "DeleteLips", "Character/Lips", "Items/Common/Lips/5", "Princess/DefaultLips"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.select);
    load("Formal Princess");
    call(k.select, 5);
    EXPECT_EQ(sprite(k.slot), k.item);
    call(k.remove);
    // Unlike a removed crown, the slot stays active and only its picture changes back.
    EXPECT_TRUE(shown(k.slot));
    EXPECT_EQ(sprite(k.slot), k.fallback);
  }
}

TEST_F(WardrobeTest, ShrugAndMangalsutraShareOneSlotWithTheirOwnHighlights) {
  load("Indian Princess");
  call("MagalsutrChange", 2);
  EXPECT_EQ(sprite("Character/Maglsutr"), "Items/Common/Mangalsutra/2");
  call("ShrugChange", 9);
  // The item number is not the picture number here: shrug 9 shows picture 3 of its folder.
  EXPECT_EQ(sprite("Character/Maglsutr"), "Items/Common/Shrug/3");
  // Both grids stay lit although the one slot now shows only the shrug.
  EXPECT_EQ(lit("Mangalsutra"), std::vector<int>{2});
  EXPECT_EQ(lit("Shrug"), std::vector<int>{9});
  call("DeleteShrug");
  EXPECT_FALSE(shown("Character/Maglsutr"));
  EXPECT_EQ(lit("Mangalsutra"), std::vector<int>{2});
  EXPECT_TRUE(lit("Shrug").empty());
  call("ShrugChange", 7);
  // The slot is emptied even though a shrug is in it, and the shrug's highlight stays, because
  // each remove operation clears only its own grid.
  call("DeleteManglsutr");
  EXPECT_FALSE(shown("Character/Maglsutr"));
  EXPECT_EQ(lit("Shrug"), std::vector<int>{7});
}

TEST_F(WardrobeTest, SelectingTheSameItemAgainReplaysItsSoundAndEffect) {
  load("Velmoran Princess");
  auto* sparkle = find("Effects/NeclaceP")->getComponent<ParticleSystem>();
  // Sounds played while loading are dropped, so the count of 2 below is one for each select.
  AudioListener::clearPlayed();
  call("NecklaceChange", 3);
  EXPECT_TRUE(sparkle->isPlaying());
  h().stepSeconds(3);
  // The effect has to be over by now, or the second check could pass without a replay.
  ASSERT_FALSE(sparkle->isPlaying());
  call("NecklaceChange", 3);
  EXPECT_TRUE(sparkle->isPlaying());
  EXPECT_EQ(soundsFrom("Task"), 2);
  EXPECT_EQ(lit("Necklace"), std::vector<int>{3});
}

// Which particle effect a select plays and what it does with its slot's animation: restart it,
// only enable it (a second select leaves it where it is), or leave it alone.
TEST_F(WardrobeTest, EachSelectPlaysItsOwnParticleAndTreatsItsAnimationAsItsCategoryDoes) {
  // Restart sends a finished animation back to its start, EnableOnly leaves it at its end, and
  // Untouched means that the select does not switch the Animator on.
  enum class Anim { Restart, EnableOnly, Untouched, NotChecked };
  using C = WardrobeCategory;
  struct Case {
    const char* scene;
    C category;
    const char* particle;  // "" : none
    Anim anim;
  };
  const Case cases[] = {
      {"Velmoran Princess", C::Gloves, "BangleP", Anim::NotChecked},
      {"Indian Princess", C::Shrug, "MakeUpP", Anim::Untouched},
      {"Indian Princess", C::Mala, "DressP", Anim::Restart},
      {"Indian Princess", C::Mangalsutra, "MakeUpP", Anim::Restart},
      {"Formal Princess", C::Hair, "HairsP", Anim::NotChecked},
      {"Formal Princess", C::Necklace, "NeclaceP", Anim::Restart},
      {"Formal Princess", C::Bracelet, "BangleP", Anim::Restart},
      {"Formal Princess", C::Earrings, "EaringP", Anim::EnableOnly},
      {"Formal Princess", C::Blush, "MakeUpP", Anim::NotChecked},
      {"Formal Princess", C::EyeShade, "MakeUpP", Anim::NotChecked},
      {"Formal Princess", C::Lips, "MakeUpP", Anim::NotChecked},
      {"Formal Princess", C::Crown, "MakeUpP", Anim::Restart},
      {"Formal Princess", C::Shoes, "ShoesP", Anim::NotChecked},
      {"Formal Princess", C::Bags, "BagP", Anim::NotChecked},
      {"Velmoran Princess", C::Bouquet, "", Anim::NotChecked},
      {"Indian Princess", C::BangleLatkan, "BangleP", Anim::Restart},
      {"Indian Princess", C::Dupatta, "DressP", Anim::Restart},
      {"Formal Princess", C::Skin, "MakeUpP", Anim::NotChecked},
      {"Formal Princess", C::Background, "", Anim::NotChecked},
      {"Formal Princess", C::Top, "DressP", Anim::NotChecked},
      {"Velmoran Princess", C::ShortDress, "DressP", Anim::NotChecked},
  };
  // Every effect is checked for each case, so one playing in the wrong category fails too. An
  // empty particle name matches none of them and demands silence from all.
  const char* particles[] = {"DressP", "MakeUpP", "BagP", "BangleP", "NeclaceP", "EaringP", "ShoesP", "HairsP"};
  for (const Case& k : cases) {
    const WardrobeCategoryRow& row = categoryRow(k.category);
    const std::string select(row.select.name);
    SCOPED_TRACE(std::string(k.scene) + " " + select);
    DressUp& d = load(k.scene);
    call(select, 2);
    for (const char* p : particles) {
      EXPECT_EQ(find(std::string("Effects/") + p)->getComponent<ParticleSystem>()->isPlaying(),
                std::string(p) == k.particle)
          << p;
    }
    if (k.anim == Anim::NotChecked) continue;
    // The row stores a pointer to a member, which is applied here to the slots of the scene just
    // loaded.
    GameObject* slot = (d.slots.*row.slot).get();
    ASSERT_NE(slot, nullptr);
    Animator* a = slot->getComponent<Animator>();
    ASSERT_NE(a, nullptr);
    if (k.anim == Anim::Untouched) {
      EXPECT_FALSE(a->enabled());
      continue;
    }
    EXPECT_TRUE(a->enabled());
    h().stepSeconds(1);
    // A normalized time of 1 is one full pass. The first play has to be finished, or a restart
    // could not be told from an animation still near its beginning.
    ASSERT_GE(a->normalizedTime(), 1.0f);
    call(select, 3);
    if (k.anim == Anim::Restart) {
      // No frame runs after the second select, so a restarted animation still stands close to 0.
      EXPECT_LT(a->normalizedTime(), 0.1f);
    } else {
      EXPECT_GE(a->normalizedTime(), 1.0f);
    }
  }
}

// The hair's select hides the own hair; its remove brings it back.
TEST_F(WardrobeTest, AWigReplacesTheOwnHair) {
  DressUp& d = load("HighSchool Princess");
  call("HairChange", 12);
  EXPECT_EQ(sprite("Character/HairNew"), "Items/Common/Hair/12");
  EXPECT_FALSE(shown("Character/OldHair"));
  EXPECT_TRUE(d.worn.Wigcheck);
  call("Deletewig");
  EXPECT_TRUE(shown("Character/OldHair"));
  EXPECT_FALSE(shown("Character/HairNew"));
  // Removing the wig itself clears the flag, whereas a crown that hides the wig leaves it set.
  EXPECT_FALSE(d.worn.Wigcheck);
}

}  // namespace
}  // namespace qv::test
