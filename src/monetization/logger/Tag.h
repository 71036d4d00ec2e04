#pragma once
// The subsystem a runtime log line belongs to. A line carries the tag's name, not its number.
#include <string_view>

namespace qv {

enum class Tag {
  SDK,
  Admob,
  Applovin,
  Consent,
  Firebase,
  Adjust,
  Appmetrica,
  GameAnalytics,
  CustomEvent,
  InAppReview,
  Dispatcher,
  AppCycle,
};

// "SDK", "Admob", ...
std::string_view TagName(Tag tag);

}  // namespace qv
