#pragma once
// The scene names the game's code opens, letter for letter, and the guard the loading scenes put
// on a target that came from outside their own scene (the session state's ScenetoLoad).
//
// Routes: the splash, the "Loading" screens, the wheel's home button and the rounds' back buttons
// open the hub "MainSelection-AB1"; the main menu's play opens "MainSelection"; a round's gift box
// sets ScenetoLoad and opens "Loading2", which opens that scene.
#include <string>
#include <string_view>

namespace qv::sceneNames {

inline constexpr const char* Launch = "Launch";          // the build's first scene
inline constexpr const char* LogoIntro = "LogoIntro";
inline constexpr const char* Splash = "Splash";          // the launch scene loads it
inline constexpr const char* TestAds = "TestAds";        // developer scene of the ads test panel
inline constexpr const char* MainSelectionAB1 = "MainSelection-AB1";  // the hub
inline constexpr const char* MainSelection = "MainSelection";
inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* EventSelectionAB1 = "EventSelection-AB1";
inline constexpr const char* EventSelection = "EventSelection";
inline constexpr const char* SelectionFreeMode = "SelectionFreeMode";
inline constexpr const char* SelectionMultiEvents = "SelectionMultiEvents";
inline constexpr const char* Loading = "Loading";      // returns to the hub
inline constexpr const char* Loading2 = "Loading2";    // opens GameManager::ScenetoLoad
inline constexpr const char* LuckyWheel = "LuckyWheel";

// `name` when the build has a scene of that name; otherwise one "[Loading]" line naming `who`
// and the bad name, and the hub, so that a loading screen never waits on a load that cannot start.
std::string sceneOrHub(std::string_view name, std::string_view who);

}  // namespace qv::sceneNames
