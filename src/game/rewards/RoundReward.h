#pragma once
// The rules that turn a finished dress-up round into experience, a level and coins, and the
// round-end counters the profile reads. The dress-up controller holds the round's figures and calls
// these in order: FreeRoundSucceeded (or a versus round's next button) -> Award. Each operation
// is one ledger commit (game/state/Ledger.h): a round's counters, experience, level and coins
// are stored together or not at all.
//
//   ExperienceFor(level)   110 at level 0, 75 at levels 1 to 3, a uniform draw 50..99 above
//   AddExperience(xp)      "XpAmount" += xp; at 100 or more once: -100 and "XplevelNo" + 1 (one
//                          level per award: 99 + 110 gives level + 1 and 109 points)
//   CreditCoins(score, versus)  score x the level (when above 0; the product stops at the int's
//                          limit) into "TotalCoins" and
//                          "EarnedCoinsMulti" (versus) or "EarnedCoins"; returns what was credited
namespace qv {

// The figures of one round, as the dress-up controller keeps them.
struct RoundFigures {
  int Score1 = 0;      // the round's coin reward
  int XPValue = 0;     // the experience just awarded
  bool LevelUp = false;
};

class RoundReward {
 public:
  static constexpr int kPointsPerLevel = 100;

  static int ExperienceFor(int level);
  // Returns true when the level rose.
  static bool AddExperience(int xp);
  static int CreditCoins(int score, bool versus);

  // A free round judged a success: Score1 doubled and logged ("Score is N"), "LevelPlayed" + 1, then
  // Award.
  static void FreeRoundSucceeded(RoundFigures& round);
  // A free round judged a failure: Score1 counts in "EarnedCoins"; balance and experience unchanged.
  static void FreeRoundFailed(const RoundFigures& round);
  // Experience for the level before the award, the level rule, then the coins: fills XPValue and
  // LevelUp and leaves the credited amount in Score1.
  static void Award(RoundFigures& round, bool versus);
};

}  // namespace qv
