#pragma once
// The ad platforms' names as revenue reports carry them.
namespace qv {

struct AdPlatforms {
  static constexpr const char* APPLOVIN = "AppLovin";
  static constexpr const char* ADMOB = "Admob";
};

}  // namespace qv
