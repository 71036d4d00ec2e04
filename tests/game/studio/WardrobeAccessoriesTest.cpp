// Accessories and make-up: the Arabic crown and hijab, make-up removal, the shared shrug and
// mangalsutra slot, the replayed effects of a second selection.
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "game/studio/WardrobeFixture.h"

namespace qv::test {
namespace {

TEST_F(WardrobeTest, ArabicCrownFourIsTheHijabAndRemovingACrownShowsTheOwnHair) {
  DressUp& d = load("Arabic Princess");
  call("HairChange", 5);
  ASSERT_TRUE(shown("Character/HairNew"));
  call("CrownChange", 4);
  EXPECT_EQ(sprite("Character/Crown"), "Items/Arabic/Crown/4");
  EXPECT_TRUE(shown("Character/HijabPart"));
  EXPECT_FALSE(shown("Character/HairNew"));
  EXPECT_FALSE(shown("Character/OldHair"));

  call("CrownChange", 2);
  EXPECT_FALSE(shown("Character/HijabPart"));
  EXPECT_FALSE(shown("Character/OldHair"));

  call("CrownChange", 4);
  call("DeleteCROWN");
  EXPECT_FALSE(shown("Character/Crown"));
  EXPECT_FALSE(shown("Character/HijabPart"));
  EXPECT_TRUE(shown("Character/OldHair"));
  EXPECT_FALSE(shown("Character/HairNew"));
  EXPECT_TRUE(d.worn.Wigcheck);
  EXPECT_FALSE(d.worn.CrownCheck);

  // A wig over the hijab crown takes the crown and the hijab off.
  call("CrownChange", 4);
  call("HairChange", 2);
  EXPECT_FALSE(shown("Character/Crown"));
  EXPECT_FALSE(shown("Character/HijabPart"));
  EXPECT_TRUE(shown("Character/HairNew"));
  EXPECT_TRUE(d.worn.CrownCheck);
}

TEST_F(WardrobeTest, CrownFourIsAnOrdinaryCrownOutsideTheArabicTheme) {
  load("Indian Princess");
  call("CrownChange", 4);
  EXPECT_FALSE(shown("Character/HijabPart"));
  EXPECT_TRUE(shown("Character/OldHair"));
  call("DeleteCROWN");
  EXPECT_TRUE(shown("Character/OldHair"));
}

TEST_F(WardrobeTest, RemovingEyeShadeOrLipstickKeepsTheLayerWithItsDefaultPicture) {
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
    EXPECT_TRUE(shown(k.slot));
    EXPECT_EQ(sprite(k.slot), k.fallback);
  }
}

TEST_F(WardrobeTest, ShrugAndMangalsutraShareOneSlotWithTheirOwnHighlights) {
  load("Indian Princess");
  call("MagalsutrChange", 2);
  EXPECT_EQ(sprite("Character/Maglsutr"), "Items/Common/Mangalsutra/2");
  call("ShrugChange", 9);
  EXPECT_EQ(sprite("Character/Maglsutr"), "Items/Common/Shrug/3");
  EXPECT_EQ(lit("Mangalsutra"), std::vector<int>{2});
  EXPECT_EQ(lit("Shrug"), std::vector<int>{9});
  call("DeleteShrug");
  EXPECT_FALSE(shown("Character/Maglsutr"));
  EXPECT_EQ(lit("Mangalsutra"), std::vector<int>{2});
  EXPECT_TRUE(lit("Shrug").empty());
  call("ShrugChange", 7);
  call("DeleteManglsutr");
  EXPECT_FALSE(shown("Character/Maglsutr"));
  EXPECT_EQ(lit("Shrug"), std::vector<int>{7});
}

TEST_F(WardrobeTest, SelectingTheSameItemAgainReplaysItsSoundAndEffect) {
  load("Velmoran Princess");
  auto* sparkle = find("Effects/NeclaceP")->getComponent<ParticleSystem>();
  AudioListener::clearPlayed();
  call("NecklaceChange", 3);
  EXPECT_TRUE(sparkle->isPlaying());
  h().stepSeconds(3);
  ASSERT_FALSE(sparkle->isPlaying());
  call("NecklaceChange", 3);
  EXPECT_TRUE(sparkle->isPlaying());
  EXPECT_EQ(soundsFrom("Task"), 2);
  EXPECT_EQ(lit("Necklace"), std::vector<int>{3});
}

// Which particle effect a select plays and what it does with its slot's animation: restart it,
// only enable it (a second select leaves it where it is), or leave it alone.
TEST_F(WardrobeTest, EachSelectPlaysItsOwnParticleAndTreatsItsAnimationAsItsCategoryDoes) {
  enum class Anim { Restart, EnableOnly, Untouched, NotChecked };
  struct Case {
    const char* scene;
    const char* select;
    const char* particle;  // "" : none
    const char* slot;
    Anim anim;
  };
  const Case cases[] = {
      {"Velmoran Princess", "GlovesChange", "BangleP", "Character/Gloves", Anim::NotChecked},
      {"Indian Princess", "ShrugChange", "MakeUpP", "Character/Maglsutr", Anim::Untouched},
      {"Indian Princess", "MalaChange", "DressP", "Character/Mala", Anim::Restart},
      {"Indian Princess", "MagalsutrChange", "MakeUpP", "Character/Maglsutr", Anim::Restart},
      {"Formal Princess", "HairChange", "HairsP", "Character/HairNew", Anim::NotChecked},
      {"Formal Princess", "NecklaceChange", "NeclaceP", "Character/Necklace", Anim::Restart},
      {"Formal Princess", "BracletChange", "BangleP", "Character/Braclet", Anim::Restart},
      {"Formal Princess", "EaringChange", "EaringP", "Character/Earings", Anim::EnableOnly},
      {"Formal Princess", "BlushChange", "MakeUpP", "Character/Blush", Anim::NotChecked},
      {"Formal Princess", "EyeChange", "MakeUpP", "Character/eyeShade", Anim::NotChecked},
      {"Formal Princess", "LipsStickChange", "MakeUpP", "Character/Lips", Anim::NotChecked},
      {"Formal Princess", "CrownChange", "MakeUpP", "Character/Crown", Anim::Restart},
      {"Formal Princess", "ShoesChange", "ShoesP", "Character/Shoes", Anim::NotChecked},
      {"Formal Princess", "BagsChange", "BagP", "Character/Bag", Anim::NotChecked},
      {"Velmoran Princess", "BouqeutChange", "", "Character/Bouquet", Anim::NotChecked},
      {"Indian Princess", "KarilyBangleLatkanChange", "BangleP", "Character/BangleLatkan", Anim::Restart},
      {"Indian Princess", "DopatasChange", "DressP", "Character/Dopatas", Anim::Restart},
      {"Formal Princess", "SkinToneChange", "MakeUpP", "Character/Char", Anim::NotChecked},
      {"Formal Princess", "BgChanger", "", "DressUpCanvas/Bg", Anim::NotChecked},
      {"Formal Princess", "TopChange", "DressP", "Character/Top", Anim::NotChecked},
      {"Velmoran Princess", "ShortDressesChange", "DressP", "Character/ShortFroks", Anim::NotChecked},
  };
  const char* particles[] = {"DressP", "MakeUpP", "BagP", "BangleP", "NeclaceP", "EaringP", "ShoesP", "HairsP"};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.scene) + " " + k.select);
    load(k.scene);
    call(k.select, 2);
    for (const char* p : particles) {
      EXPECT_EQ(find(std::string("Effects/") + p)->getComponent<ParticleSystem>()->isPlaying(),
                std::string(p) == k.particle)
          << p;
    }
    if (k.anim == Anim::NotChecked) continue;
    Animator* a = find(k.slot)->getComponent<Animator>();
    ASSERT_NE(a, nullptr);
    if (k.anim == Anim::Untouched) {
      EXPECT_FALSE(a->enabled());
      continue;
    }
    EXPECT_TRUE(a->enabled());
    h().stepSeconds(1);
    ASSERT_GE(a->normalizedTime(), 1.0f);
    call(k.select, 3);
    if (k.anim == Anim::Restart) {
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
  EXPECT_FALSE(d.worn.Wigcheck);
}

}  // namespace
}  // namespace qv::test
