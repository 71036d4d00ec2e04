#pragma once
// The catalogue of fixed settings-store keys: stored kind, the default readers pass, and meaning.
// Keys built at run time (lock and unlock object names, level keys, "String" + controller number)
// are made where they are used. Booleans are ints 0/1; time stamps are the decimal text of the
// 64-bit binary date-time.
namespace qv::keys {

// Progress and currencies (int, default 0 unless noted)
inline constexpr const char* TotalCoins = "TotalCoins";
inline constexpr const char* XpAmount = "XpAmount";            // towards the next level (100 each)
inline constexpr const char* XplevelNo = "XplevelNo";
inline constexpr const char* EarnedCoins = "EarnedCoins";
inline constexpr const char* EarnedCoinsMulti = "EarnedCoinsMulti";
inline constexpr const char* LevelPlayed = "LevelPlayed";
inline constexpr const char* MultiLevelPlayed = "MultiLevelPlayed";
inline constexpr const char* MultiHighSchoolPlayed = "Multi-HighSchoolPlayed";
inline constexpr const char* MultiIndianPrincessScore = "Multi-Indian PrincessScore";
inline constexpr const char* HighSchoolDressScore = "HighSchoolDressScore";
inline constexpr const char* Tagname = "Tagname";              // string, ""
inline constexpr const char* TotalNoLevels = "TotalNoLevels";
inline constexpr const char* TotalWins = "TotalWins";
inline constexpr const char* TotalScoring = "TotalScoring";
inline constexpr const char* FirstCheck = "FirstCheck";        // the splash writes 0 at every launch
inline constexpr const char* FirstCheckPortrait = "FirstCheckPortrait";
inline constexpr const char* MyId = "MyId";                    // string, presence tested

// Avatars and gift box (int, 0)
inline constexpr const char* PicTrue = "PicTrue";
inline constexpr const char* PicNo = "PicNo";
inline constexpr const char* UnlockAvatarCounter = "UnlockAvatar_Counter";
inline constexpr const char* UnlockAvatarRandomNumber = "UnlockAvatar_RandomNumber";
inline constexpr const char* TotalNoLevelsAvatar = "TotalNoLevels_Avatar";
inline constexpr const char* FirstTimePlayed = "FirstTimePlayed";

// Timed rewards (int, 0)
inline constexpr const char* SpinMoves = "SpinMoves";
inline constexpr const char* GiftBoxReward = "GiftBoxReward";
inline constexpr const char* Start2 = "Start2";
inline constexpr const char* TimeStart = "TimeStart";
inline constexpr const char* TimeStartFlayer = "TimeStartFlayer";
inline constexpr const char* TimeForAppFlayer = "TimeForAppFlayer";
inline constexpr const char* TimerStampPrefix = "String";      // + controller number: string, ""

// Locks and selections (int, 0)
inline constexpr const char* FormalModeLock = "FormalModeLock";
inline constexpr const char* EgyptionModeLock = "EgyptionModeLock";
inline constexpr const char* Arabiclock = "Arabiclock";
inline constexpr const char* GameScenario = "GameScenario";
inline constexpr const char* FirstTimeCheck = "FirstTimeCheck";

// Menus, rating and start-up
inline constexpr const char* ShowAppOpen = "Show_AppOpen";     // int, presence: 0 first launch, then 1
inline constexpr const char* YoutubeBtnClicked = "YoutubeBtnClicked";
inline constexpr const char* AppRate = "AppRate";
inline constexpr const char* RatePopupCount = "ratePopupCount";  // int, default 1
inline constexpr int RatePopupCountDefault = 1;
inline constexpr const char* StartDate = "StartDate";          // string, presence
inline constexpr const char* PermissionAccepted = "PermissionAccepted";
inline constexpr const char* PermissionPopUpTrue = "PermissionPopUpTrue";

// The monetization runtime owns its keys: "QVPrefs_PrivacyPolicy", "QVPrefs_HasUserConsent",
// "QVPrefs_PersonalizedAds", "QVPrefs_ConsentEuropeanArea" and "QVPrefs_SessionCount"
// (monetization/core/MonetizationPreferences.h), "UseLogs" (MonetizationConstants) and
// "revenue_add" (FirebaseVuvizuCampaign).

}  // namespace qv::keys
