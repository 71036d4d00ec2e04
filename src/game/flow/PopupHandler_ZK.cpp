#include "game/flow/PopupHandler_ZK.h"

#include <charconv>
#include <chrono>
#include <string>

#include "engine/device/Application.h"
#include "engine/core/Log.h"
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
    Prefs::setInt(keys::RatePopupCount, ratePopupCount + 1);
  }
  currentDate = NowBinary();
  if (!Prefs::hasKey(keys::StartDate)) Prefs::setString(keys::StartDate, std::to_string(currentDate));
  const std::string stored = Prefs::getString(keys::StartDate);
  if (auto stamp = ParseStamp(stored)) {
    oldDate = *stamp;
  } else {
    Log::warning(LogTag::RateUs, "\"StartDate\" holds \"" + stored.substr(0, 40) + "\", not a time stamp; using now");
    oldDate = currentDate;
  }
}

void PopupHandler_ZK::onDestroy() {
  if (instance == this) instance = nullptr;
}

void PopupHandler_ZK::RateUs() {
  Application::openURL(GameLinks::appDetailsPage());
  Prefs::setInt(keys::AppRate, 1);
}

int64_t PopupHandler_ZK::NowBinary() {
  constexpr int64_t kTicksAtUnixEpoch = 621355968000000000;  // 1970-01-01 in ticks since 0001-01-01
  constexpr int64_t kKindUtc = int64_t(1) << 62;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
  return (kTicksAtUnixEpoch + ticks) | kKindUtc;
}

std::optional<int64_t> PopupHandler_ZK::ParseStamp(std::string_view text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace qv
