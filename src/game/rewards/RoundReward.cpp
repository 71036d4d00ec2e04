#include "game/rewards/RoundReward.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturating.h"
#include "game/state/Ledger.h"
#include "game/state/StoredKeys.h"

namespace qv {

namespace {

// The level rule on a change under way: true when the level rose.
bool addExperienceTo(Ledger::Change& change, int xp) {
  change.add(keys::XpAmount, xp);
  if (change.valueOf(keys::XpAmount) < RoundReward::kPointsPerLevel) return false;
  change.take(keys::XpAmount, RoundReward::kPointsPerLevel).add(keys::XplevelNo, 1);
  return true;
}

int creditCoinsTo(Ledger::Change& change, int score, bool versus) {
  const int level = change.valueOf(keys::XplevelNo);
  if (level > 0) score = saturatingMul(score, level);
  change.add(keys::TotalCoins, score).add(versus ? keys::EarnedCoinsMulti : keys::EarnedCoins, score);
  return score;
}

// Experience for the level before the award, the level rule, then the coins, on one change.
void awardTo(Ledger::Change& change, RoundFigures& round, bool versus) {
  round.XPValue = RoundReward::ExperienceFor(change.valueOf(keys::XplevelNo));
  round.LevelUp = addExperienceTo(change, round.XPValue);
  round.Score1 = creditCoinsTo(change, round.Score1, versus);
}

}  // namespace

int RoundReward::ExperienceFor(int level) {
  if (level <= 0) return 110;
  if (level <= 3) return 75;
  return Random::range(50, 100);
}

bool RoundReward::AddExperience(int xp) {
  Ledger::Change change("experience");
  const bool levelUp = addExperienceTo(change, xp);
  change.commit();
  return levelUp;
}

int RoundReward::CreditCoins(int score, bool versus) {
  Ledger::Change change(versus ? "versus round coins" : "free round coins");
  score = creditCoinsTo(change, score, versus);
  change.commit();
  return score;
}

void RoundReward::FreeRoundSucceeded(RoundFigures& round) {
  round.Score1 = saturatingMul(round.Score1, 2);
  Log::write(LogLevel::Info, "Score is" + std::to_string(round.Score1));
  Ledger::Change change("free round reward");
  change.add(keys::LevelPlayed, 1);
  awardTo(change, round, false);
  change.commit();
}

void RoundReward::FreeRoundFailed(const RoundFigures& round) {
  Ledger::credit(keys::EarnedCoins, round.Score1, "free round failed");
}

void RoundReward::Award(RoundFigures& round, bool versus) {
  Ledger::Change change(versus ? "versus round reward" : "round reward");
  awardTo(change, round, versus);
  change.commit();
}

}  // namespace qv
