#pragma once
// The room the ad SDK's views take on a phone, in reference pixels of the 1080 x 1920 canvas
// (origin at the centre, y up). On a phone the SDK draws its views above the game's picture (the
// stand-in does the same, sdk/adsim/AdOverlayLayer.cpp: 3 screen pixels per dp at 1080 wide), so
// a view hides whatever of the game lies under it. Every scene where one may show keeps its room
// free of controls and texts (tests/content/AdSpaceTest.cpp checks each scene and popup):
//
//   banner  anchored at the bottom over the whole width, 60 dp high: the adaptive banner the game
//           asks for ("bannerSize" Adaptive, "BannerPosition" Bottom in
//           data/Configurations/AdUnitsSettings.json; AppLovin's 320 x 50 banner is lower). The
//           strip below kBannerTop. A banner may show in every scene from the first loading
//           screen on (the loaders, the hubs and the rounds ask for one and it stays across
//           scenes); the gift box hides it (Congo).
//   MRec    300 x 250 dp at the bottom centre ("MrecPosition" Bottom), while a panel carrying
//           BigBannerExit or BigBannerLoading is shown (the main menu's exit question, the
//           rounds' "Loading Ad in N" notice): the
//           rectangle kMRecLeft..kMRecRight, kScreenBottom..kMRecTop.
//
//   button(world, c, {.name = "Go", .position = {0, adspace::aboveBanner(150, 40)}, .size = {400, 150}});
#include "engine/core/Math.h"

namespace qv::adspace {

inline constexpr float kPixelsPerDp = 3;  // reference pixels per dp on the 1080-wide canvas
inline constexpr float kScreenBottom = -960;

inline constexpr float kBannerHeightDp = 60;
inline constexpr float kBannerStrip = kBannerHeightDp * kPixelsPerDp;  // 180
inline constexpr float kBannerTop = kScreenBottom + kBannerStrip;       // -780

inline constexpr float kMRecWidthDp = 300, kMRecHeightDp = 250;
inline constexpr float kMRecTop = kScreenBottom + kMRecHeightDp * kPixelsPerDp;  // -210
inline constexpr float kMRecRight = kMRecWidthDp * kPixelsPerDp / 2;             // 450
inline constexpr float kMRecLeft = -kMRecRight;

// The centre y of a thing `height` high whose lower edge lies `gap` above the banner's strip.
constexpr float aboveBanner(float height, float gap = 0) { return kBannerTop + gap + height / 2; }

}  // namespace qv::adspace
