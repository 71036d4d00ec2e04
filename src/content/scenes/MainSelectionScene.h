#pragma once
// The two hubs (MainSelection controller; their build positions: GameScenes.cpp):
//   "MainSelection-AB1"  the hub in force: the top bar (avatar "MyPic", level "LevelNo", experience
//                        bar "XpBar", coins "CoinsAre"), the mode carousel "ModeCarousel" over the
//                        five versus events (pages "Page1".."Page5"; the cards "IndianCard",
//                        "VelmoranCard", "FormalCard", "EgyptionCard", "ArabicCard"; locks
//                        "FormalModeLock" 500, "EgyptionModeLock" 800, "Arabiclock" 1200, each
//                        with its not-enough mark "NotEnough"), "Prev" / "Next", the indicator
//                        "PageIcons", the mode buttons "FreeMode", "Challenges", "Wheel", the sound
//                        switch "SoundBtn", the links "Rate", "Privacy", "More", "Looks", the
//                        settings "Settings" with its "SettingsPanel" (SettingsPanel.h), the avatar in the
//                        card frame "MyPic2", the rate-us prompt and the card trigger PlayAnimAfter
//                        (card holders "IndiObj" / "VelmoranObj")
//   "MainSelection"      the standard layout: the same top bar, buttons and links, with the surprise
//                        box "BoxSelection" (thumbnails "Change1".."Change5", glows "Glow1".."Glow5",
//                        "BoxStart") and the card shuffle "CardShuffle" (nine backs in "Deck",
//                        the dealt card "CardBtn", which starts its event through "Loading2",
//                        "ShuffleAgain", "ShuffleStart") instead of the carousel
namespace qv {

class World;

void buildMainSelectionAB1Scene(World& world);
void buildMainSelectionScene(World& world);

}  // namespace qv
