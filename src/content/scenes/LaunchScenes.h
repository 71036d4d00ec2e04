#pragma once
// Builders of the scenes the launch passes through (their build positions: GameScenes.cpp):
//   "Launch"             privacy-gated loader (DummySplashLoading, loadingDuration 2 s)
//   "LogoIntro"          publisher-logo intro (a logo until the intro is built)
//   "Splash"             animated splash (Splashoading, SplashAnmation)
//   "MainSelection-AB1"  the hub (a title until mode selection is built)
// The main menu, which the launch passes through too, has its own file (MainMenuScene.h).
namespace qv {

class World;

void buildLaunchScene(World& world);
void buildLogoIntroScene(World& world);
void buildSplashScene(World& world);
void buildMainSelectionAB1Scene(World& world);

}  // namespace qv
