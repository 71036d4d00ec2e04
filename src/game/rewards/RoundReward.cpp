/*
 * Turns round results into stored experience, level and coins. Both successful free rounds and
 * versus rounds go through Award, which passes its figures back in the round; a failed free round
 * only touches a counter. The state lives in the settings store, so each step reads what the one
 * before it wrote.
 */
#include "game/rewards/RoundReward.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/Prefs.h"
#include "game/state/StoredKeys.h"

namespace qv {

namespace {

void addToKey(const char* key, int amount) { Prefs::setInt(key, Prefs::getInt(key, 0) + amount); }

}  // namespace

int RoundReward::ExperienceFor(int level) {
  if (level <= 0) return 110;
  if (level <= 3) return 75;
  return Random::range(50, 100);
}

bool RoundReward::AddExperience(int xp) {
  int points = Prefs::getInt(keys::XpAmount, 0) + xp;
  const bool levelUp = points >= kPointsPerLevel;
  if (levelUp) {
    points -= kPointsPerLevel;
    addToKey(keys::XplevelNo, 1);
  }
  Prefs::setInt(keys::XpAmount, points);
  return levelUp;
}

int RoundReward::CreditCoins(int score, bool versus) {
  const int level = Prefs::getInt(keys::XplevelNo, 0);
  // At level 0 the score stays as it is; multiplying would wipe it out.
  if (level > 0) score *= level;
  addToKey(keys::TotalCoins, score);
  addToKey(versus ? keys::EarnedCoinsMulti : keys::EarnedCoins, score);
  return score;
}

void RoundReward::FreeRoundSucceeded(RoundFigures& round) {
  round.Score1 *= 2;
  Log::write(LogLevel::Info, "Score is" + std::to_string(round.Score1));
  addToKey(keys::LevelPlayed, 1);
  Award(round, false);
}

void RoundReward::FreeRoundFailed(const RoundFigures& round) { addToKey(keys::EarnedCoins, round.Score1); }

// Experience goes first, so coins use the level after a rise: at level 2 with 50 points, 75 more
// make level 3 with 25 points, and a score of 100 is credited as 300.
void RoundReward::Award(RoundFigures& round, bool versus) {
  round.XPValue = ExperienceFor(Prefs::getInt(keys::XplevelNo, 0));
  round.LevelUp = AddExperience(round.XPValue);
  round.Score1 = CreditCoins(round.Score1, versus);
}

}  // namespace qv
