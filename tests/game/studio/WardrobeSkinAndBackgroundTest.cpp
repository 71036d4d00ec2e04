// The skin tone with its hand slots per theme, and the background with its per-theme folder, the
// session counters and the versus backdrop.
#include "game/studio/WardrobeFixture.h"

namespace qv::test {
namespace {

// Three slots follow the tone in all six scenes. The other three follow it only where the row's
// flag is true and otherwise stay on picture 1: in Formal Princess tone 6 gives
// handsRightVelmoran/6, while RightHandpart3 still shows handFroks/1.
TEST_F(WardrobeTest, SkinToneChangesTheBodyAndTheThemesHandSlots) {
  struct Case {
    const char* scene;
    bool frockHand;  // RightHandpart3 follows the tone
    bool frontArm;   // HandLeftFront follows the tone
    bool leftPart;   // HandLeftPart follows the tone
  };
  const Case cases[] = {
      {"Velmoran Princess", true, false, false}, {"Formal Princess", false, true, true},
      {"Egyption Princess", false, true, true},  {"Arabic Princess", false, true, true},
      {"Indian Princess", false, false, true},   {"HighSchool Princess", false, false, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.scene);
    DressUp& d = load(k.scene);
    call("SkinToneChange", 6);
    EXPECT_EQ(sprite("Character/Char"), "Charcters/6");
    EXPECT_EQ(sprite("Character/LeftHand"), "handleft/ch6");
    EXPECT_EQ(sprite("Character/HandRightPart"), "Arms/RightPart/6");
    EXPECT_EQ(sprite("Character/RightHandpart3"), k.frockHand ? "handFroks/6" : "handFroks/1");
    EXPECT_EQ(sprite("Character/HandLeftFront"), k.frontArm ? "handsRightVelmoran/6" : "handsRightVelmoran/1");
    EXPECT_EQ(sprite("Character/HandLeftPart"), k.leftPart ? "Arms/LeftPart/6" : "Arms/LeftPart/1");
    EXPECT_TRUE(d.worn.SkinCheck);
    EXPECT_EQ(lit("Skin"), std::vector<int>{6});

    // A second tone goes on before the removal, so the reset is also tried after one tone has
    // replaced another.
    call("SkinToneChange", 9);
    call("DeleteSkin");
    for (const char* slot : {"Char", "LeftHand", "HandRightPart", "RightHandpart3", "HandLeftFront", "HandLeftPart"}) {
      const std::string picture = sprite(std::string("Character/") + slot);
      // The folder differs from slot to slot, so only the last character is compared. That is
      // enough for tones 6 and 9, but a tone such as 11 would also end in 1 and hide a slot that
      // was not reset.
      EXPECT_EQ(picture.back(), '1') << slot << " shows " << picture;
    }
    EXPECT_FALSE(d.worn.SkinCheck);
    EXPECT_TRUE(lit("Skin").empty());
  }
}

TEST_F(WardrobeTest, BackgroundComesFromTheThemesFolderAndRemovalShowsPictureZero) {
  struct Case {
    const char* scene;
    const char* folder;
    // A pointer to member lets the one loop read a different session counter for each row.
    int GameManager::*counter;
    bool versus;
  };
  const Case cases[] = {
      {"Velmoran Princess", "Velmoranbgs/", &GameManager::BgCounterVelmoran, false},
      {"Formal Princess", "FormalBg/", &GameManager::BgCounterFormal, false},
      {"Indian Princess", "bag/", &GameManager::BgCounterIndian, false},
      {"Egyption Princess", "egyptionBg/", &GameManager::BgCounterEgypt, false},
      {"Arabic Princess", "ArabicBg/", &GameManager::BgCounterArabic, false},
      {"Multi-Arabic Princess-AB1", "ArabicBg/", &GameManager::BgCounterArabic, true},
      {"Multi-Indian Princess", "bag/", &GameManager::BgCounterIndian, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.scene);
    // Session counters outlive a scene load. Without the reset, the 3 left by the Arabic row would
    // already satisfy the versus Arabic row, which uses the same counter.
    GameManager::ResetForLaunch();
    DressUp& d = load(k.scene);
    const std::string folder = k.folder;
    call("BgChanger", 5);
    // The lower number comes last, so the counters must hold the latest choice; one that kept the
    // highest would still read 5.
    call("BgChanger", 3);
    EXPECT_EQ(d.worn.BGcounter, 3);
    EXPECT_EQ(lit("Background"), std::vector<int>{3});
    EXPECT_EQ(sprite("DressUpCanvas/Bg"), folder + "3");
    EXPECT_EQ(GameManager::Instance().*(k.counter), 3);
    if (k.versus) {
      EXPECT_EQ(sprite("SubmittingPanel/Backdrop"), folder + "3");
    }

    // Drops the sounds of the two selections, so the check for silence at the end covers the
    // removal alone.
    AudioListener::clearPlayed();
    call("DeleteBgs");
    EXPECT_EQ(sprite("DressUpCanvas/Bg"), folder + "0");
    if (k.versus) {
      EXPECT_EQ(sprite("SubmittingPanel/Backdrop"), folder + "0");
    }
    EXPECT_EQ(lit("Background"), std::vector<int>{3});
    // After a removal the picture is number 0 while both counters still say 3, so a counter does
    // not tell which picture is on screen.
    EXPECT_EQ(d.worn.BGcounter, 3);
    EXPECT_EQ(GameManager::Instance().*(k.counter), 3);
    EXPECT_TRUE(AudioListener::played().empty());
  }
}

// Without a theme word the wardrobe keeps the scene's background, so the high-school scene offers
// no background buttons; a background number sent anyway changes nothing.
TEST_F(WardrobeTest, TheHighSchoolSceneKeepsItsBackground) {
  GameManager::ResetForLaunch();
  DressUp& d = load("HighSchool Princess");
  EXPECT_EQ(find("BackgroundGrid"), nullptr);
  EXPECT_EQ(find("BackgroundTab"), nullptr);
  call("BgChanger", 3);
  EXPECT_EQ(sprite("DressUpCanvas/Bg"), "HighSchoolBg/0");
  EXPECT_EQ(d.worn.BGcounter, 0);
  const GameManager& g = GameManager::Instance();
  // The reset above put the counters back to their launch values, so a 3 written to one of the
  // five would make this sum 3.
  EXPECT_EQ(g.BgCounterVelmoran + g.BgCounterFormal + g.BgCounterIndian + g.BgCounterEgypt + g.BgCounterArabic, 0);
}

}  // namespace
}  // namespace qv::test
