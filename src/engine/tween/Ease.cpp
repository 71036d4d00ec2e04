/*
 * Maps tween progress in 0..1 to eased progress and converts curves to and from text names.
 * evaluate() settles the ends of the range and leaves the rest to curve(). parseEase() looks a
 * name up through easeFromName() and logs a warning when it must use the fallback.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Log.h"

namespace qv {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far the Back curves overshoot: InBack dips to about -0.1 near t = 0.42 before rising to
// 1.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// One oscillation spans 3 units of t * 10, so the period is 0.3 of the tween.
constexpr float kElastic = 2 * kPi / 3;
constexpr float kElasticInOut = 2 * kPi / 4.5f;

// Powers by multiplication and exp2: std::pow is several times slower on the tween hot path.
float sq(float x) { return x * x; }
float cube(float x) { return x * x * x; }
float quart(float x) { return sq(x) * sq(x); }

// Four parabolas, each shifted to its own centre and raised so that neighbours meet at 1. For t =
// 0.5 the second applies: t becomes about -0.0455 and the result is 0.765625.
float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float curve(Ease e, float t) {
  switch (e) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - sq(-2 * t + 2) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - cube(1 - t);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - cube(-2 * t + 2) / 2;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - quart(1 - t);
    case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - quart(-2 * t + 2) / 2;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    // At t = 0 this gives 2^-10, about 0.001, not 0; evaluate() hides the gap by handling the ends
    // itself.
    case Ease::InExpo: return std::exp2(10 * t - 10);
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
    // Needs t no greater than 1, which evaluate() ensures; beyond that the root would be NaN.
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - sq(-2 * t + 2)) + 1) / 2;
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: return 1 + (kBack + 1) * cube(t - 1) + kBack * sq(t - 1);
    case Ease::InOutBack:
      return t < 0.5f ? (sq(2 * t) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                      : (sq(2 * t - 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
    case Ease::InBounce: return 1 - outBounce(1 - t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    // The phase offset puts the sine at -1 when t = 1, so the curve ends on 1.
    case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * kElastic);
    case Ease::OutElastic: return std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * kElastic) + 1;
    case Ease::InOutElastic:
      return t < 0.5f ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * kElasticInOut)) / 2
                      : (std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * kElasticInOut)) / 2 + 1;
  }
  // Reached only by a value that matches no enumerator, which is treated as linear.
  return t;
}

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

// NaN fails the t > 0 test and so yields 0. Between the ends, Back and Elastic results can leave
// 0..1.
float evaluate(Ease ease, float t) {
  // Exact endpoints: a finished tween lands on its end value, whatever rounding the formula does.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  return curve(ease, t);
}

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
