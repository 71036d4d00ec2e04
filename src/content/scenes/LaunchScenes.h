#pragma once
// Builders of the scenes the launch passes through, in build order:
//   0 "Launch"             privacy-gated loader (DummySplashLoading, loadingDuration 2 s)
//   1 "MainMenu"           main menu (MainMenuScene.h)
//   2 "LogoIntro"          publisher-logo intro (a logo until the intro is built)
//   3 "Splash"             animated splash (Splashoading, SplashAnmation)
//   4 "MainSelection-AB1"  the hub (a title until mode selection is built)
namespace qv {

class World;

void buildLaunchScene(World& world);
void buildLogoIntroScene(World& world);
void buildSplashScene(World& world);
void buildMainSelectionAB1Scene(World& world);

}  // namespace qv
