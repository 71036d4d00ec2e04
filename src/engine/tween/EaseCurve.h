#pragma once
// The easing curves themselves, inline, for loops that step many tweens: easedProgress(e, t) is
// evaluate(e, t) (Ease.h) without the call.
#include <cmath>
#include <numbers>

#include "engine/tween/Ease.h"

namespace qv {
namespace ease_curve {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2 * kPi / 3;
constexpr float kElasticInOut = 2 * kPi / 4.5f;

// Powers by multiplication and exp2: std::pow is several times slower on the tween hot path.
inline float sq(float x) { return x * x; }
inline float cube(float x) { return x * x * x; }
inline float quart(float x) { return sq(x) * sq(x); }

inline float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

[[gnu::always_inline]] inline float curve(Ease e, float t) {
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
    case Ease::InExpo: return std::exp2(10 * t - 10);
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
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
    case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * kElastic);
    case Ease::OutElastic: return std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * kElastic) + 1;
    case Ease::InOutElastic:
      return t < 0.5f ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * kElasticInOut)) / 2
                      : (std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * kElasticInOut)) / 2 + 1;
  }
  return t;
}

}  // namespace ease_curve

[[gnu::always_inline]] inline float easedProgress(Ease ease, float t) {
  // Exact endpoints: a finished tween lands on its end value, whatever rounding the formula does.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  return ease_curve::curve(ease, t);
}

}  // namespace qv
