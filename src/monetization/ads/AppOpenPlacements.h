#pragma once
// The placements the runtime names its own app-open ads with, as it reports them: the ad of the
// first load and the one on the return to the foreground. Fixed by the game's data, kept letter
// for letter.
namespace qv::placements {

inline constexpr const char* AppOpenOnFirstLoad = "on_first_load";
inline constexpr const char* AppOpenOnAppPause = "on_app_pause";

}  // namespace qv::placements
