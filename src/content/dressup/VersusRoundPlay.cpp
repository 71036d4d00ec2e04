#include "content/dressup/VersusRoundPlay.h"

#include <cstdio>
#include <functional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "game/description/MultiDescriptionPanelABTest.h"
#include "game/studio/DressUp.h"
#include "sdk/adsim/FullScreenAdScreen.h"

namespace qv::dressup {
namespace {

// Every part of the figure that is shown, with its picture and fill, in hierarchy order.
void describeFigure(const GameObject& part, const std::string& path, std::vector<std::string>& out) {
  if (!part.activeSelf()) return;
  if (const auto* image = part.getComponent<ui::Image>()) {
    char fill[16];
    std::snprintf(fill, sizeof fill, "%.3f", image->fillAmount());
    out.push_back(path + " " + (image->sprite ? image->sprite->name : std::string("-")) + " " + fill);
  }
  for (const Transform* child : part.transform().children()) {
    describeFigure(child->gameObject(), path + "/" + child->gameObject().name(), out);
  }
}

// Seconds the contest clock has run: it starts at 2:00.
int clockRun(const DressUp& d) { return 120 - (d.contest.minute * 60 + d.contest.second); }

}  // namespace

bool VersusRoundPlay::fail(const std::string& why) {
  problem_ = why;
  return false;
}

// The in-game ad's countdown covers the scene for a few seconds; the player waits it out and
// closes the ad that follows.
void VersusRoundPlay::waitOutAds() {
  if (const GameObject* cover = harness_.find("LoadingAdBg", true)) {
    harness_.stepUntil([cover] { return !cover->activeInHierarchy(); }, 6);
  }
  sdk::FullScreenAdScreen::close();
}

bool VersusRoundPlay::tap(const std::string& path) {
  waitOutAds();
  const PressResult r = harness_.press(path);
  if (!r.reachedTarget()) {
    return fail("tap " + path + ": " + (r.ok() ? "covered by " + (r.hit ? Harness::pathOf(*r.hit) : std::string("nothing")) : r.problem));
  }
  return true;
}

// `path` names an object of the loaded scene, shown or not.
bool VersusRoundPlay::waitFor(const std::string& path, double seconds) {
  const GameObject* o = harness_.find(path, true);
  if (!o) return fail("no object " + path);
  const bool came = harness_.stepUntil([o] { return o->activeInHierarchy(); }, seconds);
  return came || fail(path + " did not open within " + std::to_string(seconds) + " s");
}

bool VersusRoundPlay::load(const std::string& scene) {
  problem_.clear();
  if (!harness_.loadScene(scene)) return fail("no scene " + scene);
  harness_.stepFrames(1);
  return DressUp::instance || fail(scene + " has no dress-up controller");
}

bool VersusRoundPlay::playLoaded(const VersusRoundPlan& plan, VersusRoundDraws& draws) {
  draws = {};
  DressUp* d = DressUp::instance;
  if (!d) return fail("no dress-up scene loaded");

  // The description panel's cards slide in and the search finds the rival.
  if (!waitFor("Connecting/Rival found!", 5)) return false;
  draws.opponent = d->round.valurofrr;
  harness_.stepSeconds(1.0);  // the bars fill
  if (const MultiDescriptionPanelABTest* panel = MultiDescriptionPanelABTest::instance) {
    draws.myBar = panel->barvalur;
    draws.otherBar = panel->OtherVlue;
  }
  if (!tap("DescriptionPanel/Card/Play") || !tap("VersesPanel/Content/Go")) return false;
  if (!waitFor("TimerObj", 3)) return false;
  draws.opponentSeconds = d->contest.oppotime;

  // A winning look, once the grids have settled; a tab or a panel switch slides its grid in, and
  // the player waits for it to stand still before picking from it.
  harness_.stepSeconds(1.7);
  for (const char* path : {"DressGrid/Item2", "ShoesTab", "ShoesGrid/Item1", "MakeUpPanelBtn/Switch", "BlushTab",
                           "BlushGrid/Item1", "DressUpPanelBtn/Switch"}) {
    if (!tap(path)) return false;
    if (std::string_view(path).ends_with("Tab") || std::string_view(path).ends_with("Switch")) harness_.stepSeconds(0.6);
  }

  // Submitted at the planned second; asked first while the rival still dresses.
  if (!harness_.stepUntil([&] { return clockRun(*d) >= plan.submitAt; }, 125)) return fail("the clock did not run");
  if (!tap("TimerObj/Submitbtn")) return false;
  const GameObject* question = harness_.find("WantToSubmitPanelBeforeTime", true);
  if (question && question->activeInHierarchy() && !tap("WantToSubmitPanelBeforeTime/Window/SubmitNow")) return false;
  draws.opponentSecondsAtSubmit = d->contest.oppotime;

  // The wait, the reveal, the winner display and the figures' moves bring the result buttons.
  if (!waitFor("SubmittingPanel/Backdrop/Home", 40)) return false;
  if (const GameObject* rival = d->panels.OtherCharacter.get()) describeFigure(*rival, rival->name(), draws.figure);
  const DressUpScoring& s = d->scoring;
  draws.sections = {s.MyDressScore, s.MyMakeUpScore, s.MyJewlryScore, s.OtherDressScore, s.OtherMakeUpScore, s.OtherJewlryScore};
  draws.myStyle = s.MyStyleScoreValue;
  draws.otherStyle = s.OtherStyleScoreValue;
  draws.won = d->round.winingtrue;
  if (!tap("SubmittingPanel/Backdrop/NextbtnMultiEvent")) return false;
  draws.reward = d->Score1;
  draws.coins = Prefs::getInt("TotalCoins");
  return waitFor("Congo", 1);
}

}  // namespace qv::dressup
