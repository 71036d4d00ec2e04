#pragma once
// Easing curves for tweens: Robert Penner's formulas (as tabulated on easings.net), mapping the
// linear progress t in [0, 1] to the eased progress. Every curve gives exactly 0 at t = 0 and
// exactly 1 at t = 1; back and elastic curves overshoot in between. t outside [0, 1] is clamped.
//
// Scene content names eases as text: "easeOutBack", "OutBack" and "outBack" all name OutBack
// (the "ease" prefix and letter case are ignored).
#include <optional>
#include <string_view>

namespace qv {

enum class Ease : unsigned char {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,          // overshoot 1.70158 (InOut: 1.70158 * 1.525)
  InBounce, OutBounce, InOutBounce,
  InElastic, OutElastic, InOutElastic,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutElastic) + 1;

// The eased progress at linear progress t.
float evaluate(Ease ease, float t);

// "OutBack" for Ease::OutBack.
std::string_view easeName(Ease ease);

// The ease a text names, or nothing when it names none (the caller logs where the text came from).
std::optional<Ease> easeFromName(std::string_view name);

// For scene content: the named ease, or `fallback` with one log line naming the text and `where`.
Ease parseEase(std::string_view name, std::string_view where, Ease fallback);

}  // namespace qv
