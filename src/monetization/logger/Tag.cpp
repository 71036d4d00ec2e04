/*
 * Maps each tag to the fixed text printed in log lines.
 */
#include "monetization/logger/Tag.h"

namespace qv {

std::string_view TagName(Tag tag) {
  switch (tag) {
    case Tag::SDK: return "SDK";
    case Tag::Admob: return "Admob";
    case Tag::Applovin: return "Applovin";
    case Tag::Consent: return "Consent";
    case Tag::Firebase: return "Firebase";
    case Tag::Adjust: return "Adjust";
    case Tag::Appmetrica: return "Appmetrica";
    case Tag::GameAnalytics: return "GameAnalytics";
    case Tag::CustomEvent: return "CustomEvent";
    case Tag::InAppReview: return "InAppReview";
    case Tag::Dispatcher: return "Dispatcher";
    case Tag::AppCycle: return "AppCycle";
  }
  // Reached only by a number cast to no listed tag. The switch has no default, so compilers that
  // check enum switches can report a new tag without a name.
  return "SDK";
}

}  // namespace qv
