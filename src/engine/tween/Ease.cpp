#include "engine/tween/Ease.h"

#include <array>
#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/EaseCurve.h"

namespace qv {
namespace {

// Indexed by the numeric value of Ease, so the order must match the enumerators; both lookups
// below cast between the two.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InSine", "OutSine", "InOutSine",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InBounce", "OutBounce", "InOutBounce",
    "InElastic", "OutElastic", "InOutElastic",
};

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

float evaluate(Ease ease, float t) { return easedProgress(ease, t); }

std::string_view easeName(Ease ease) {
  const auto i = static_cast<size_t>(ease);
  return i < kNames.size() ? kNames[i] : std::string_view("?");
}

std::optional<Ease> easeFromName(std::string_view name) {
  // The prefix is optional and matches in any case: "easeOutQuad" becomes "OutQuad". The length
  // test keeps a bare "ease" whole, which then matches nothing.
  if (name.size() > 4 && equalsIgnoreCase(name.substr(0, 4), "ease")) name.remove_prefix(4);
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (equalsIgnoreCase(name, kNames[i])) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

Ease parseEase(std::string_view name, std::string_view where, Ease fallback) {
  if (auto e = easeFromName(name)) return *e;
  Log::warning(LogTag::Tween, "unknown ease \"" + std::string(name) + "\" in " + std::string(where) + "; using " +
                            std::string(easeName(fallback)));
  return fallback;
}

}  // namespace qv
