/*
 * Judges an outfit from its worn flags and turns scores and rank tags into results, keeping no
 * state.
 */
#include "game/studio/StyleRules.h"

#include <array>

namespace qv {

namespace {

constexpr std::array<std::string_view, 7> kTags = {"Immature", "Young", "Mature", "Adult", "Skilled", "Expert", "Master"};

bool makeUpOrHair(const DressUpWornState& w) {
  return w.SkinCheck || w.BlushCheck || w.EyeShadecheck || w.LipsCheck || w.Wigcheck;
}

}  // namespace

StyleRules::Verdict StyleRules::FreeVerdict(const DressUpWornState& w) {
  if (!w.dressed()) return Verdict::Failed;
  const bool jewel = w.NeclaceCheck || w.EaringCheck || w.BracletCheck;
  // Both a jewel and make-up or hair are needed; either alone stays Plain.
  return jewel && makeUpOrHair(w) ? Verdict::Complete : Verdict::Plain;
}

bool StyleRules::VersusWin(const DressUpWornState& w) {
  return (w.DressTrue || w.MexiTrue || w.ShortFrokTrue) && w.ShoesCheck && makeUpOrHair(w);
}

int StyleRules::StyleScore(int dress, int makeUp, int jewellery) {
  const float sum = static_cast<float>(dress + makeUp + jewellery);
  // The cast drops the fraction: 10 + 10 + 5 = 25 gives 8.33, so 8.
  const float score = sum / 30.f * 10.f;
  return static_cast<int>(score);
}

std::string StyleRules::NextTag(std::string_view tag) {
  for (size_t i = 0; i < kTags.size(); ++i) {
    // The last tag returns itself, and an unknown tag starts over at the first.
    if (kTags[i] == tag) return std::string(kTags[i + 1 < kTags.size() ? i + 1 : i]);
  }
  return std::string(kTags.front());
}

}  // namespace qv
