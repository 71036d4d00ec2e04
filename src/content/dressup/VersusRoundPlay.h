#pragma once
// A versus round played headless, as a player would, on a harness that holds the dress-up scenes:
// the description panel's Play, the VS panel's GO, the in-game ad waited out and closed, a winning look (a dress, shoes and blush), the
// submission at a chosen second of the contest clock (the question answered with submit), the
// reveal, the winner display and the figures' moves, then the next button. What the round drew
// is kept for comparing two plays.
#include <string>
#include <vector>

#include "engine/harness/Harness.h"
#include "game/studio/DressUpTheme.h"

namespace qv::dressup {

struct VersusRoundDraws {
  int opponent = -1;                 // the rival found by the search
  float myBar = 0, otherBar = 0;     // the description panel's bars
  int opponentSeconds = -1;          // the opponent clock as it started
  int opponentSecondsAtSubmit = -1;  // and as the submission left it (shortened while she dressed)
  std::vector<std::string> figure;   // the rival's figure: "part sprite fill" of each part shown
  std::vector<int> sections;         // both sides' dress, make-up and jewellery scores
  int myStyle = 0, otherStyle = 0;
  bool won = false;
  int reward = 0;                    // the round's coins as credited
  int coins = 0;                     // "TotalCoins" after the award
  bool operator==(const VersusRoundDraws&) const = default;
};

struct VersusRoundPlan {
  std::string scene = sceneNames::MultiVelmoranPrincessAB1;
  double submitAt = 118;  // seconds of the contest clock run when the player submits (0..120)
};

class VersusRoundPlay {
 public:
  explicit VersusRoundPlay(Harness& harness) : harness_(harness) {}

  // Plays one round from loading the scene to the gift box. False, with `problem` set, when a
  // stage did not come (a control missing, covered, or a panel that never opened).
  bool play(const VersusRoundPlan& plan, VersusRoundDraws& draws) { return load(plan.scene) && playLoaded(plan, draws); }
  // The same in two halves: the scene loaded with its first frame run, then the round played.
  bool load(const std::string& scene);
  bool playLoaded(const VersusRoundPlan& plan, VersusRoundDraws& draws);
  const std::string& problem() const { return problem_; }

 private:
  void waitOutAds();
  bool tap(const std::string& path);
  bool waitFor(const std::string& path, double seconds);
  bool fail(const std::string& why);

  Harness& harness_;
  std::string problem_;
};

}  // namespace qv::dressup
