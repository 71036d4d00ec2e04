#pragma once
// The game's ad placements: the names it hands the ads runtime with each interstitial and
// rewarded video, which the runtime reports with every show and reward (analytics, the outbox).
// They are fixed by the game's data and kept letter for letter, case and underscores included
// ("test_ads" is lower case, "Avatar_Unlock" names the avatar video of the gift box).
namespace qv::placements {

// Interstitials
inline constexpr const char* SecInGameAd = "Sec_InGameAd";        // the dress-up round's timed ad
inline constexpr const char* LevelEndAd = "LevelEnd_Ad";          // the gift box, after a round
inline constexpr const char* JudgeSceneAd = "JudgeScene_Ad";      // before the versus judging
inline constexpr const char* TestAdsInterstitial = "test_ads";    // the test-ads scene

// Rewarded videos
inline constexpr const char* FreeCoinsReward = "FreeCoins_Reward";
inline constexpr const char* FreeCoinsDoubleReward = "FreeCoins_DoubleReward";
inline constexpr const char* LevelEndDoubleReward = "LevelEnd_DoubleReward";
inline constexpr const char* AvatarUnlock = "Avatar_Unlock";
inline constexpr const char* LuckyWheelDoubleReward = "LuckyWheel_DoubleReward";
inline constexpr const char* PrizeCardReward = "PrizeCard_Reward";
inline constexpr const char* LuckyWheelSpin = "LuckyWheel_Spin";
inline constexpr const char* MultiMoreTime = "Multi_MoreTime";    // the versus round's extra time
inline constexpr const char* SubGridItemUnlock = "SubGrid_ItemUnlock";
inline constexpr const char* TestAdsRewarded = "TestAds_Count";   // the test-ads scene

}  // namespace qv::placements
