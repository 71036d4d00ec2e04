// Judging a finished look: the free round's verdict and reward draws, the versus win decision, the
// reveal board's three sections, the style scores and the style tag ladder; then the round's end:
// the experience, the coins, and the congratulation or failed panel.
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/GameLogTag.h"
#include "game/rewards/RoundReward.h"
#include "game/state/GameManager.h"
#include "game/state/Ledger.h"
#include "game/state/StoredKeys.h"
#include "game/studio/DressUp.h"
#include "game/studio/SlotOps.h"
#include "game/studio/StyleRules.h"

namespace qv {
namespace {

constexpr int kRewardDraws = 20;
constexpr int kSections = 3;
constexpr int kLadderRounds = 7;
constexpr const char* kIndianVersusScene = sceneNames::MultiIndianPrincess;

// Uniform in lowest..highest, both ends included.
int drawBetween(int lowest, int highest) { return Random::range(lowest, highest + 1); }

void playSound(const Ref<AudioSource>& sound) {
  if (AudioSource* s = sound.get()) s->play();
}

GameObject* childAt(const Ref<GameObject>& parent, int index) {
  GameObject* p = parent.get();
  if (!p || index < 0 || index >= p->transform().childCount()) return nullptr;
  return &p->transform().child(index)->gameObject();
}

void showText(const Ref<ui::Text>& text, int value) {
  if (ui::Text* t = text.get()) {
    t->text = std::to_string(value);
    t->gameObject().setActive(true);
  }
}

void setText(const Ref<ui::Text>& text, int value) {
  if (ui::Text* t = text.get()) t->text = std::to_string(value);
}

void fillTo(const Ref<ui::Image>& bar, float amount) {
  if (ui::Image* b = bar.get()) ui::UiTweens::fillAmount(*b, amount, 1.f);
}

// An object by name anywhere in the scene, active or not.
GameObject* findNamed(World& world, std::string_view name) {
  // A depth-first walk over an explicit stack. The last entry is taken first, so later roots and
  // later children are visited before earlier ones; if two objects share the name, that order
  // decides which is returned.
  std::vector<Transform*> open;
  for (GameObject* root : world.allRoots()) open.push_back(&root->transform());
  while (!open.empty()) {
    Transform* t = open.back();
    open.pop_back();
    if (t->gameObject().name() == name) return &t->gameObject();
    for (Transform* c : t->children()) open.push_back(c);
  }
  return nullptr;
}

std::string activeSceneName(World& world) {
  const SceneManager* scenes = SceneManager::of(world);
  // Without a scene manager the name is empty and matches no scene: Scoring then gives a failed
  // verdict and the Indian versus score is not stored.
  return scenes ? scenes->activeScene().name : std::string();
}

// The round's figures through a rule of RoundReward, then the congratulation panel: at once in a
// versus scene, a second later in free mode.
void creditRound(DressUp& d, const std::function<void(RoundFigures&)>& rule) {
  // The rule works on a copy of the three figures, which is written back before the panel is
  // shown, so the panel opens with the credited values already in place.
  RoundFigures figures{d.Score1, d.XPValue, d.LevelUp};
  rule(figures);
  d.Score1 = figures.Score1;
  d.XPValue = figures.XPValue;
  d.LevelUp = figures.LevelUp;
  if (d.versusScene()) {
    d.MultiCongoPanel();
  } else {
    d.invoke("openconPanel", 1.f);
  }
}

}  // namespace

void DressUp::describeScoring(OpTable<DressUp>& ops) {
  // Steps are started by name, for example BoardReturn through invoke and ScoringBoardOn through
  // handOver. A string here must equal the one used there, so renaming one means changing both.
  for (auto [name, fn] : std::initializer_list<std::pair<const char*, void (DressUp::*)()>>{
           {"ScoringBoardOn", &DressUp::ScoringBoardOn},
           {"ScoringChecking", &DressUp::ScoringChecking},
           {"MovingTags", &DressUp::MovingTags},
           {"BoardMoves", &DressUp::BoardMoves},
           {"BoardReturn", &DressUp::BoardReturn},
           {"ScoringTypesCall", &DressUp::ScoringTypesCall},
           {"DressScore", &DressUp::DressScore},
           {"MakeUpScore", &DressUp::MakeUpScore},
           {"JewllaryScore", &DressUp::JewllaryScore},
           {"ScoringAddingAfterSubmission", &DressUp::ScoringAddingAfterSubmission},
           {"StyleScoreAddSaveOfMultiPlayer", &DressUp::StyleScoreAddSaveOfMultiPlayer},
           {"CongratesPanelOn", &DressUp::CongratesPanelOn},
           {"FailedPanelOn", &DressUp::FailedPanelOn},
           {"AddXpAmount", &DressUp::AddXpAmount},
           {"openconPanel", &DressUp::openconPanel},
           {"MultiCongoPanel", &DressUp::MultiCongoPanel},
           {"HideFailedPanel", &DressUp::HideFailedPanel},
       }) {
    ops.add(name, fn);
  }
}

// ---- the free round ------------------------------------------------------------------------------

void DressUp::ScoringBoardOn() {
  DressUpPanels& p = panels;
  for (const Ref<GameObject>* o : {&p.SemiFinalGrid, &p.MainGrid, &p.Scroller, &p.CoinsPanel, &p.Homebtn}) studio::hide(*o);
  studio::hideAll(p.AllSubScrollers);
  // The routine waits 0.01 s before judging, so both submit flags below are set and the zoom-out
  // is under way by the time the verdict falls.
  startRoutine(Scoring());
  round.SubmitTrue = true;
  GameManager::Instance().SubmitIsTrue = true;
  studio::enableAnimation(p.character);
  studio::playState(p.character, "CharacterZoomOut");
}

Routine DressUp::Scoring() {
  co_await WaitSeconds{0.01f};
  const bool princess = activeSceneName(world()).find("Princess") != std::string::npos;
  const StyleRules::Verdict verdict = princess ? StyleRules::FreeVerdict(worn) : StyleRules::Verdict::Failed;
  if (verdict == StyleRules::Verdict::Failed) {
    invoke("FailedPanelOn", 0.01f);
    drawReward(50, 99);
    co_return;
  }
  drawReward(100, 149);
  if (verdict == StyleRules::Verdict::Complete) {
    drawStyle(8, 9);
  } else {
    drawStyle(4, 6);
    playSound(panels.CelebrationSound);
  }
  invoke("CongratesPanelOn", 0.01f);
}

void DressUp::drawReward(int lowest, int highest) {
  // The first call draws 20 times and the last draw stands. The counter is kept in the scoring
  // state, so until it is reset a further call leaves Score1 unchanged.
  while (scoring.countscoring < kRewardDraws) {
    ++scoring.countscoring;
    Score1 = drawBetween(lowest, highest);
  }
}

void DressUp::drawStyle(int lowest, int highest) {
  scoring.StyleScore = drawBetween(lowest, highest);
  // Keeps the best score: with 6 stored a draw of 9 is saved, with 9 stored a draw of 8 changes
  // nothing.
  Prefs::setInt(keys::HighSchoolDressScore, std::max(scoring.StyleScore, Prefs::getInt(keys::HighSchoolDressScore, 0)));
  TaskPlay();
}

// ---- the versus round ----------------------------------------------------------------------------

void DressUp::ScoringChecking() {
  if (!round.GamePlay) return;
  round.GamePlay = false;
  if (!versusScene()) return;
  Ledger::count(keys::MultiLevelPlayed, "versus round judged");
  round.Winner = StyleRules::VersusWin(worn);
  if (round.Winner) round.Undressed = false;
}

void DressUp::MovingTags() {
  DressUpScoring& s = scoring;
  // Counts the stages of the reveal: 1 to 3 present a section each, 4 shows the totals, and
  // anything later is refused. Each section runs from here to BoardMoves, then to its score and
  // BoardReturn, which calls this again.
  ++s.moveno;
  if (s.moveno <= kSections) {
    const size_t index = size_t(s.moveno - 1);
    // ScoringTypesCall takes the first tag that is showing as the current section, so the others
    // must be off.
    for (size_t i = 0; i < s.ResultsTag.size(); ++i) {
      if (i != index) studio::hide(s.ResultsTag[i]);
    }
    if (index < s.ResultsTag.size()) {
      if (GameObject* tag = s.ResultsTag[index].get()) {
        tag->setActive(true);
        Tweens::moveLocal(*tag, {0, 160, 0}, 0.7f).setEase(Ease::OutBack);
      }
      studio::enableAnimation(s.ResultsTag[index]);
    }
    // The tag's 0.7 s slide is over before the board appears at 1.2 s.
    invoke("BoardMoves", 1.2f);
    return;
  }
  if (s.moveno != kSections + 1) {  // the reveal has ended; its totals count once
    Log::warning(LogTag::DressUp, "MovingTags: the reveal is over");
    return;
  }
  studio::hideAll(s.ResultsTag);
  studio::restartAnimation(s.Board);
  studio::hide(s.ScoreTypes);
  studio::playState(s.Vrs, "VrsBack");
  ScoringAddingAfterSubmission();
}

void DressUp::BoardMoves() {
  studio::show(scoring.Board);
  studio::restartAnimation(scoring.Board);
}

void DressUp::ScoringTypesCall() {
  const auto& tags = scoring.ResultsTag;
  for (int i = 0; i < kSections && size_t(i) < tags.size(); ++i) {
    // Scores a single section per call. With no tag showing nothing is scored, and BoardReturn is
    // not scheduled either.
    if (!studio::showing(tags[size_t(i)])) continue;
    if (i == 0) DressScore();
    if (i == 1) MakeUpScore();
    if (i == 2) JewllaryScore();
    return;
  }
}

void DressUp::DressScore() { scoreSection(0); }
void DressUp::MakeUpScore() { scoreSection(1); }
void DressUp::JewllaryScore() { scoreSection(2); }

void DressUp::scoreSection(int section) {
  DressUpScoring& s = scoring;
  TaskPlay();
  const bool win = round.Winner;
  int* const mine[] = {&s.MyDressScore, &s.MyMakeUpScore, &s.MyJewlryScore};
  int* const theirs[] = {&s.OtherDressScore, &s.OtherMakeUpScore, &s.OtherJewlryScore};
  const Ref<ui::Text>* const myTexts[] = {&s.DressScoreYou, &s.MakeUpScoreYou, &s.JewllaryScoreYou};
  const Ref<ui::Text>* const otherTexts[] = {&s.DressScoreOther, &s.MakeUpScoreOther, &s.JewllaryScoreOther};

  const int my = win ? drawBetween(8, 9) : drawBetween(5, 6);
  *mine[section] = my;
  showText(*myTexts[section], my);
  s.MyResults = (section == 0 ? 0.f : s.MyResults) + static_cast<float>(my) / 30.f;
  fillTo(s.MyBar, s.MyResults);
  setText(s.MyScore, my);

  const int other = win ? 6 : drawBetween(8, 9);
  *theirs[section] = other;
  showText(*otherTexts[section], other);
  s.OtherResult = (section == 0 ? 0.f : s.OtherResult) + static_cast<float>(other) / 30.f;
  fillTo(s.OtherBar, s.OtherResult);
  setText(s.OtherScore, other);

  if (GameObject* slot = childAt(win ? panels.YourStars : panels.OtherStars, section)) {
    if (slot->transform().childCount() > 0) slot->transform().child(0)->gameObject().setActive(true);
  }
  if (section == 1 && !win) {
    if (GameObject* sparkle = childAt(s.Board, 5)) {
      sparkle->setActive(true);
      if (auto* p = sparkle->getComponentInChildren<ParticleSystem>(true)) p->play();
    }
  }
  invoke("BoardReturn", 1.5f);
}

void DressUp::BoardReturn() {
  DressUpScoring& s = scoring;
  studio::hide(s.Board);
  // Only the children are cleared for the next section; ScoreTypes itself stays until MovingTags
  // ends the reveal.
  if (GameObject* types = s.ScoreTypes.get()) {
    for (Transform* c : types->transform().children()) c->gameObject().setActive(false);
  }
  // moveno still belongs to the section just scored, because MovingTags raises it a second later;
  // hence the index one below it.
  if (s.moveno >= 1 && size_t(s.moveno) <= s.ResultsTag.size()) studio::hide(s.ResultsTag[size_t(s.moveno - 1)]);
  invoke("MovingTags", 1.f);
}

void DressUp::ScoringAddingAfterSubmission() {
  DressUpScoring& s = scoring;
  s.MyStyleScoreValue = StyleRules::StyleScore(s.MyDressScore, s.MyMakeUpScore, s.MyJewlryScore);
  s.OtherStyleScoreValue = StyleRules::StyleScore(s.OtherDressScore, s.OtherMakeUpScore, s.OtherJewlryScore);
  setText(s.MyScore, s.MyStyleScoreValue);
  setText(s.OtherScore, s.OtherStyleScoreValue);
  round.winingtrue = round.Winner;
  playSound(panels.CelebrationSound);
  if (activeSceneName(world()) == kIndianVersusScene) {
    // That scene's best style score; at the second judged round (the counter still reads 1) the
    // round's own score is stored as it is.
    const int best = Prefs::getInt(keys::MultiIndianPrincessScore, 0);
    Prefs::setInt(keys::MultiIndianPrincessScore, Prefs::getInt(keys::MultiHighSchoolPlayed, 0) == 1
                                                      ? s.MyStyleScoreValue
                                                      : std::max(s.MyStyleScoreValue, best));
  }
  fillTo(s.MyBar, static_cast<float>(s.MyStyleScoreValue) / 10.f);
  fillTo(s.OtherBar, static_cast<float>(s.OtherStyleScoreValue) / 10.f);
  if (GameObject* next = findNamed(world(), "NextbtnMultiEvent")) {
    next->setActive(true);
  } else {
    Log::info(LogTag::DressUp, "ScoringAddingAfterSubmission: this scene has no NextbtnMultiEvent");
  }
  StyleScoreAddSaveOfMultiPlayer();
  invoke("WinnnigImageTrue", 1.22f);
}

void DressUp::StyleScoreAddSaveOfMultiPlayer() {
  if (!versusScene()) return;
  Ledger::count(keys::MultiHighSchoolPlayed, "versus style score");
  const int played = Prefs::getInt(keys::MultiHighSchoolPlayed, 0);
  if (played >= 1 && played <= kLadderRounds) {
    scoring.Tag = StyleRules::NextTag(Prefs::getString(keys::Tagname, ""));
    Prefs::setString(keys::Tagname, scoring.Tag);
  }
  Ledger::count(keys::TotalNoLevels, "versus round played");
}

// ---- the round's end -----------------------------------------------------------------------------

void DressUp::CongratesPanelOn() {
  creditRound(*this, [](RoundFigures& f) { RoundReward::FreeRoundSucceeded(f); });
}

void DressUp::FailedPanelOn() {
  studio::show(scoring.FailedPanel);
  // Only the score is passed, in a temporary; unlike creditRound, nothing is copied back, so
  // XPValue and LevelUp keep their values.
  RoundReward::FreeRoundFailed({.Score1 = Score1});
}

void DressUp::AddXpAmount() {
  const bool versus = versusScene();
  creditRound(*this, [versus](RoundFigures& f) { RoundReward::Award(f, versus); });
}

// Shows the same panel as MultiCongoPanel. creditRound reaches this one by name with a delay and
// calls the other directly.
void DressUp::openconPanel() { studio::show(panels.Congo); }

void DressUp::MultiCongoPanel() { studio::show(panels.Congo); }

void DressUp::HideFailedPanel() { studio::hide(scoring.FailedPanel); }

}  // namespace qv
