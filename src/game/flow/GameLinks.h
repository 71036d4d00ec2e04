#pragma once
// The pages the game opens in the browser or store, read from the data file "GameLinks.json"
// (Resources.h) so that no address is written in code. Each read opens the file again.
//
//   Application::openURL(GameLinks::get(GameLinks::PrivacyPolicy));
//
// A missing file or field logs one line and gives "", which the URL opener refuses.
#include <string>

namespace qv {

class GameLinks {
 public:
  GameLinks() = delete;

  static constexpr const char* kResourcePath = "GameLinks";

  // Field names of the file.
  static constexpr const char* PrivacyPolicy = "PrivacyPolicy";
  static constexpr const char* RateApp = "RateApp";                // the main menu's rating link
  static constexpr const char* DeveloperPage = "DeveloperPage";    // the publisher's other games
  static constexpr const char* StorePage = "StorePage";            // the game's page, fixed link
  static constexpr const char* VideoChannel = "VideoChannel";
  static constexpr const char* CrossPromotion = "CrossPromotion";  // the promoted game's page

  static std::string get(const char* field);
  // The game's store page as the device forms it: "StoreAppDetails" + "ApplicationIdentifier".
  static std::string appDetailsPage();
};

}  // namespace qv
