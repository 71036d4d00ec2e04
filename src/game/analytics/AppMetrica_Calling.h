#pragma once
// The game's analytics events, sent through MonetizationServices::Analytics.
//
//   SendEvent_MainSelection(scene, status)  "GamePlay" with one parameter {theme: status} for the
//       themes' versus scenes, keyed by the theme row's analytics name ("Multi-Velmoran
//       Princess-AB1" -> "Velmoran", studio/DressUpTheme.h); any other scene sends nothing. A failure while sending is
//       logged as "Analytics SendEvent_MainSelection Error: <text>" and dropped.
//
// `sender` is where the events go: the facade's SendEvent, or an observer in tests.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "monetization/analytics/EventParameters.h"

namespace qv {

class AppMetrica_Calling {
 public:
  using Sender = std::function<void(const std::string& eventName, const EventParameters& parameters)>;

  static constexpr const char* kGamePlayEvent = "GamePlay";

  // The theme key of a versus scene sent with "GamePlay"; nullopt for any other scene.
  static std::optional<std::string> ThemeOf(std::string_view sceneName);
  static void SendEvent_MainSelection(const std::string& SelectionName, const std::string& status);

  // Replaces where events go; an empty sender restores the facade.
  static void setSender(Sender sender);

 private:
  static Sender& sender();
};

}  // namespace qv
