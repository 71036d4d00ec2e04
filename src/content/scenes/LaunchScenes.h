#pragma once
// Builders of the scenes the launch passes through (their build positions: GameScenes.cpp):
//   "Launch"             privacy-gated loader (DummySplashLoading, loadingDuration 2 s)
//   "LogoIntro"          publisher-logo intro (NewLoadingPlomixScript)
// Each carries the back key's exit panel (SceneServices.h).
//   "Splash"             animated splash (Splashoading, SplashAnmation)
// The main menu and the hub, which the launch passes through too, have their own files
// (MainMenuScene.h, MainSelectionScene.h).
namespace qv {

class World;

void buildLaunchScene(World& world);
void buildLogoIntroScene(World& world);
void buildSplashScene(World& world);

}  // namespace qv
