#include "engine/tween/Ease.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <string>

namespace {

using qv::Ease;

// Robert Penner's original forms (begin 0, change 1, duration 1), written apart from the engine's.
constexpr double kPi = std::numbers::pi;
constexpr double kBackS = 1.70158;

// Four parabolas of equal steepness, each shifted to its own bounce and lifted so that its ends
// meet the neighbours. At t = 0.5 the second applies: 0.5 - 0.54545 = -0.04545, squared and scaled
// gives 0.015625, plus 0.75 makes 0.765625.
double outBounce(double t) {
  if (t < 1 / 2.75) return 7.5625 * t * t;
  if (t < 2 / 2.75) { t -= 1.5 / 2.75; return 7.5625 * t * t + .75; }
  if (t < 2.5 / 2.75) { t -= 2.25 / 2.75; return 7.5625 * t * t + .9375; }
  t -= 2.625 / 2.75;
  return 7.5625 * t * t + .984375;
}

struct Curve {
  Ease ease;
  std::function<double(double)> penner;
};

const Curve kCurves[] = {
    {Ease::Linear, [](double t) { return t; }},
    {Ease::InQuad, [](double t) { return t * t; }},
    {Ease::OutQuad, [](double t) { return -t * (t - 2); }},
    {Ease::InOutQuad, [](double t) { t *= 2; if (t < 1) return .5 * t * t; t--; return -.5 * (t * (t - 2) - 1); }},
    {Ease::InCubic, [](double t) { return t * t * t; }},
    {Ease::OutCubic, [](double t) { t -= 1; return t * t * t + 1; }},
    {Ease::InOutCubic, [](double t) { t *= 2; if (t < 1) return .5 * t * t * t; t -= 2; return .5 * (t * t * t + 2); }},
    {Ease::InQuart, [](double t) { return t * t * t * t; }},
    {Ease::OutQuart, [](double t) { t -= 1; return -(t * t * t * t - 1); }},
    {Ease::InOutQuart, [](double t) { t *= 2; if (t < 1) return .5 * t * t * t * t; t -= 2; return -.5 * (t * t * t * t - 2); }},
    {Ease::InSine, [](double t) { return -std::cos(t * kPi / 2) + 1; }},
    {Ease::OutSine, [](double t) { return std::sin(t * kPi / 2); }},
    {Ease::InOutSine, [](double t) { return -.5 * (std::cos(kPi * t) - 1); }},
    {Ease::InExpo, [](double t) { return std::pow(2, 10 * (t - 1)); }},
    {Ease::OutExpo, [](double t) { return -std::pow(2, -10 * t) + 1; }},
    {Ease::InOutExpo, [](double t) { t *= 2; if (t < 1) return .5 * std::pow(2, 10 * (t - 1)); t--; return .5 * (-std::pow(2, -10 * t) + 2); }},
    {Ease::InCirc, [](double t) { return -(std::sqrt(1 - t * t) - 1); }},
    {Ease::OutCirc, [](double t) { t -= 1; return std::sqrt(1 - t * t); }},
    {Ease::InOutCirc, [](double t) { t *= 2; if (t < 1) return -.5 * (std::sqrt(1 - t * t) - 1); t -= 2; return .5 * (std::sqrt(1 - t * t) + 1); }},
    {Ease::InBack, [](double t) { return t * t * ((kBackS + 1) * t - kBackS); }},
    {Ease::OutBack, [](double t) { t -= 1; return t * t * ((kBackS + 1) * t + kBackS) + 1; }},
    {Ease::InOutBack, [](double t) {
       const double s2 = kBackS * 1.525;
       t *= 2;
       if (t < 1) return .5 * (t * t * ((s2 + 1) * t - s2));
       t -= 2;
       return .5 * (t * t * ((s2 + 1) * t + s2) + 2);
     }},
    {Ease::InBounce, [](double t) { return 1 - outBounce(1 - t); }},
    {Ease::OutBounce, outBounce},
    {Ease::InOutBounce, [](double t) { return t < .5 ? (1 - outBounce(1 - 2 * t)) * .5 : outBounce(2 * t - 1) * .5 + .5; }},
    {Ease::InElastic, [](double t) {
       const double p = .3, a = p / 4;
       t -= 1;
       return -(std::pow(2, 10 * t) * std::sin((t - a) * (2 * kPi) / p));
     }},
    {Ease::OutElastic, [](double t) {
       const double p = .3, a = p / 4;
       return std::pow(2, -10 * t) * std::sin((t - a) * (2 * kPi) / p) + 1;
     }},
    {Ease::InOutElastic, [](double t) {
       const double p = .3 * 1.5, a = p / 4;
       t *= 2;
       if (t < 1) { t -= 1; return -.5 * (std::pow(2, 10 * t) * std::sin((t - a) * (2 * kPi) / p)); }
       t -= 1;
       return std::pow(2, -10 * t) * std::sin((t - a) * (2 * kPi) / p) * .5 + 1;
     }},
};

// Guards the table itself: a new ease without a row, or a row out of place, fails here instead of
// silently escaping the loops below.
TEST(EaseTest, EveryEaseHasItsFormula) {
  EXPECT_EQ(std::size(kCurves), static_cast<size_t>(qv::kEaseCount));
  for (int i = 0; i < qv::kEaseCount; ++i) EXPECT_EQ(kCurves[i].ease, static_cast<Ease>(i));
}

TEST(EaseTest, EndpointsAreExact) {
  for (const auto& c : kCurves) {
    SCOPED_TRACE(std::string(qv::easeName(c.ease)));
    // Exact equality is deliberate, since the bare formulas do not all reach their ends: the
    // InExpo reference gives 2^-10, about 0.00098, at t = 0.
    EXPECT_EQ(qv::evaluate(c.ease, 0.f), 0.f);
    EXPECT_EQ(qv::evaluate(c.ease, 1.f), 1.f);
    EXPECT_EQ(qv::evaluate(c.ease, -0.5f), 0.f) << "clamped below";
    EXPECT_EQ(qv::evaluate(c.ease, 7.f), 1.f) << "clamped above";
  }
}

TEST(EaseTest, SamplePointsFollowPennersFormulas) {
  for (const auto& c : kCurves) {
    // The samples leave out 0 and 1, where an exact endpoint would differ from the exponential
    // references by far more than the tolerance. 0.5 is included because the in-out curves change
    // branch there.
    for (float t : {0.05f, 0.2f, 0.3f, 0.45f, 0.5f, 0.55f, 0.7f, 0.8f, 0.95f}) {
      EXPECT_NEAR(qv::evaluate(c.ease, t), c.penner(t), 2e-5) << qv::easeName(c.ease) << " at t=" << t;
    }
  }
}

TEST(EaseTest, KnownValuesOfTheCurvesGamesUse) {
  // Literal expectations, independent of the table. OutBack at 0.5 uses t = -0.5: 0.25 * (2.70158
  // * -0.5 + 1.70158) + 1 = 1.0876975.
  struct Case { Ease ease; float t; float expected; };
  const Case cases[] = {
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::OutBack, 0.5f, 1.0876975f},    // overshoots
      {Ease::InBack, 0.5f, -0.0876975f},    // dips below the start first
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
  };
  for (const auto& c : cases) EXPECT_NEAR(qv::evaluate(c.ease, c.t), c.expected, 1e-5) << qv::easeName(c.ease);
}

TEST(EaseTest, NamesInEitherLibraryStyle) {
  for (int i = 0; i < qv::kEaseCount; ++i) {
    const Ease e = static_cast<Ease>(i);
    EXPECT_EQ(qv::easeFromName(qv::easeName(e)), e);
    EXPECT_EQ(qv::easeFromName("ease" + std::string(qv::easeName(e))), e);
  }
  EXPECT_EQ(qv::easeFromName("easeOutBack"), Ease::OutBack);
  EXPECT_EQ(qv::easeFromName("outBounce"), Ease::OutBounce);
  EXPECT_EQ(qv::easeFromName("linear"), Ease::Linear);
  // A name must match whole: a lone or doubled prefix, surrounding spaces, an extra letter and a
  // bare direction are all refused.
  for (const char* bad : {"", "ease", "easeease", " OutBack", "OutBack ", "OutBackk", "Punch", "In"}) {
    EXPECT_FALSE(qv::easeFromName(bad).has_value()) << '"' << bad << '"';
  }
}

TEST(EaseTest, ParseFallsBackWithOneLogLine) {
  // The log history is shared state, so it is emptied first; otherwise earlier lines would break
  // the count of one.
  qv::Log::clearHistory();
  EXPECT_EQ(qv::parseEase("easeInBack", "Popup/Open", Ease::Linear), Ease::InBack);
  EXPECT_TRUE(qv::Log::history().empty());
  EXPECT_EQ(qv::parseEase("wobble", "Popup/Open", Ease::OutQuad), Ease::OutQuad);
  ASSERT_EQ(qv::Log::history().size(), 1u);
  EXPECT_TRUE(qv::Log::contains("[Tween] unknown ease \"wobble\" in Popup/Open"));
}

TEST(EaseTest, RandomNamesNeverMatchWrongly) {
  // Names built from pieces of real names, with noise: a match must be a real name, case aside.
  std::mt19937 rng(7);
  const char* pieces[] = {"ease", "In", "Out", "Quad", "Back", "Bounce", "Elastic", "x", "", "\0", "EASE", "out"};
  auto lower = [](std::string v) {
    // The unsigned char cast matters because std::tolower is undefined for negative values other
    // than EOF, and the random byte below may be negative as a char.
    for (char& ch : v) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return v;
  };
  for (int i = 0; i < 5000; ++i) {
    std::string name;
    const int n = static_cast<int>(rng() % 4);
    for (int k = 0; k < n; ++k) name += pieces[rng() % std::size(pieces)];
    if (rng() % 5 == 0) name.push_back(static_cast<char>(rng() % 256));
    const auto e = qv::easeFromName(name);
    // Rejected names are skipped, so this test catches false matches only, not real names that
    // were refused.
    if (!e) continue;
    std::string bare = lower(name);
    // Strips one prefix at most, and only when something follows it: "EASEOutBack" is lowered to
    // "easeoutback" and compared as "outback".
    if (bare.size() > 4 && bare.starts_with("ease")) bare = bare.substr(4);
    EXPECT_EQ(bare, lower(std::string(qv::easeName(*e)))) << name;
  }
}

}  // namespace
