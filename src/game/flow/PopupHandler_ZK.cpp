#include "game/flow/PopupHandler_ZK.h"

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/device/Application.h"
#include "engine/store/Prefs.h"
#include "game/GameLogTag.h"
#include "game/flow/GameLinks.h"
#include "game/state/StoredKeys.h"

namespace qv {

void PopupHandler_ZK::start() {
  showingRatePopup = false;
  if (Prefs::getInt(keys::AppRate, 0) != 1) {
    ratePopupCount = Prefs::getInt(keys::RatePopupCount, keys::RatePopupCountDefault);
    if (ratePopupCount % 3 == 0) {
      if (GameObject* prompt = rateUsPopUp.get()) prompt->setActive(true);
      showingRatePopup = true;
    }
    Prefs::setInt(keys::RatePopupCount, saturatingAdd(ratePopupCount, 1));
  }
  const int64_t now = DateTime::nowLocalBinary();
  currentDate = DateTime::fromBinary(now).ticks;
  if (!Prefs::hasKey(keys::StartDate)) Prefs::setString(keys::StartDate, std::to_string(now));
  const std::string stored = Prefs::getString(keys::StartDate);
  if (auto stamp = DateTime::parseStamp(stored)) {
    oldDate = DateTime::fromBinary(*stamp).ticks;
  } else {
    Log::warning(LogTag::RateUs, "\"StartDate\" holds \"" + stored.substr(0, 40) + "\", not a time stamp; using now");
    oldDate = currentDate;
  }
}

void PopupHandler_ZK::RateUs() {
  Application::openURL(GameLinks::appDetailsPage());
  Prefs::setInt(keys::AppRate, 1);
}

}  // namespace qv
