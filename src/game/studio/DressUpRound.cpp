// The course of one visit of a dress-up scene: scene start, the description panels, the opponent
// search and the VS panel, the tabs and the two panels, finishing the look, the finished-look
// buttons and the ways out.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/GameLogTag.h"
#include "game/ads/AdManager.h"
#include "game/description/MultiDescriptionPanel.h"
#include "game/description/MultiDescriptionPanelABTest.h"
#include "game/flow/SceneNames.h"
#include "game/state/GameManager.h"
#include "game/studio/DressUp.h"
#include "game/studio/DressUpHandOvers.h"
#include "game/studio/GeneralScript.h"
#include "game/studio/SlotOps.h"
#include "monetization/services/MonetizationServices.h"

namespace qv {
namespace {

// Returns null for an unset parent or an index past the last child, so callers can chain on the
// result. Only the upper bound is tested; the index must not be negative, and the calls below pass
// fixed ones from 0 to 2.
GameObject* childOf(const Ref<GameObject>& parent, int index) {
  GameObject* p = parent.get();
  if (!p || index >= p->transform().childCount()) return nullptr;
  return &p->transform().child(index)->gameObject();
}

void setChildActive(const Ref<GameObject>& parent, int index, bool active) {
  if (GameObject* c = childOf(parent, index)) c->setActive(active);
}

// The card of a description panel: scaled with the out-back ease, then `done`.
void scaleCard(const Ref<GameObject>& panel, Vec3 to, float seconds, std::function<void()> done = {}) {
  GameObject* card = childOf(panel, 0);
  if (!card) {
    // With no card to scale, the follow-up still runs, at once. Otherwise a panel lacking its card
    // would never be hidden by DescriptionCross and the contest clock would never be started.
    if (done) done();
    return;
  }
  TweenHandle t = Tweens::scale(*card, to, seconds).setEase(Ease::OutBack);
  if (done) t.setOnComplete(std::move(done));
}

void setText(const Ref<ui::Text>& text, const std::string& value) {
  if (ui::Text* t = text.get()) t->text = value;
}

void setSprite(const Ref<ui::Image>& image, const std::vector<SpritePtr>& pictures, size_t index) {
  ui::Image* i = image.get();
  // An index beyond the list leaves the present picture in place, so lists of unequal length can
  // be driven by one index.
  if (i && index < pictures.size()) i->sprite = pictures[index];
}

void play(const Ref<AudioSource>& sound) {
  if (AudioSource* s = sound.get()) s->play();
}

void stop(const Ref<AudioSource>& sound) {
  if (AudioSource* s = sound.get()) s->stop();
}

void setAll(std::initializer_list<const Ref<GameObject>*> objects, bool active) {
  for (const Ref<GameObject>* o : objects) {
    if (GameObject* g = o->get()) g->setActive(active);
  }
}

// The tab's look: the picture of its first child on while selected.
void setTabLook(const Ref<GameObject>& tab, bool selected) {
  if (GameObject* c = childOf(tab, 0)) {
    // Only the Image component is switched; the child object keeps its own active state.
    if (auto* image = c->getComponent<ui::Image>()) image->setEnabled(selected);
  }
}

// The bars of the versus description panel in the layout in force (GameManager::VelmoranABTest).
void fillDescriptionBars() {
  // The flag alone picks the layout. If it is 1 but that panel has no instance, the other layout
  // is not tried and the call ends in the log line.
  if (GameManager::Instance().VelmoranABTest == 1) {
    if (MultiDescriptionPanelABTest* panel = MultiDescriptionPanelABTest::instance) return panel->BarFillingToshow();
  } else if (MultiDescriptionPanel* panel = MultiDescriptionPanel::instance) {
    return panel->BarFillingToshow();
  }
  Log::info(LogTag::DressUp, "BarFillingToshow: no description panel of the layout in force in this scene");
}

}  // namespace

void DressUp::resetRound() {
  // A fresh struct puts back every default, among them DressGridCheck true and SwitchCount 0,
  // which must agree. It also clears DesrcriptionTrue, so startVersusRound has to run after this
  // for the versus clock to start.
  round = DressUpRound{};
  worn.resetFlags();
  GameManager& gm = GameManager::Instance();
  gm.SubmitIsTrue = false;
  gm.PopOnHandler = true;
}

void DressUp::startVersusRound() {
  round.DesrcriptionTrue = true;
  DressUpPanels& p = panels;
  if (Prefs::hasKey("MyId")) {
    setText(p.MyId, Prefs::getString("MyId"));
  } else if (!p.MyId_Array.empty()) {
    const int r = Random::range(0, std::min(15, int(p.MyId_Array.size())));
    setText(p.MyId, p.MyId_Array[size_t(r)]);
    Prefs::setString("MyId", p.MyId_Array[size_t(r)]);
  }
  const DressUpThemeRow& rules = themeRules();
  if (!rules.backgroundCounter || !rules.versusRestoresBackground) return;
  const int counter = GameManager::Instance().*rules.backgroundCounter;
  if (counter < 0 || size_t(counter) >= p.BgAssign.size()) return;
  studio::setPicture(slots.Bg, p.BgAssign[size_t(counter)]);
  if (GameObject* backdrop = childOf(SubmittingPanel, 0)) {
    if (auto* image = backdrop->getComponent<ui::Image>()) image->sprite = p.BgAssign[size_t(counter)];
  }
}

void DressUp::update() {
  if (ui::Text* coins = panels.CoinsAre.get()) coins->setNumber(Prefs::getInt("TotalCoins"), 2);
  if (versusScene()) contestFrame();
}

void DressUp::DescriptionOpen() {
  studio::show(panels.DescriptionPanel);
  if (versusScene()) {
    // The steps below wait until the card is fully open, so the search counter and the clock flag
    // are not touched while it is still growing.
    scaleCard(panels.DescriptionPanel, {1.034f, 1.034f, 0.95f}, 0.4f, [this] {
      if (GameObject* second = childOf(panels.DescriptionPanel, 1)) {
        if (second->transform().childCount() > 1) second->transform().child(1)->gameObject().setActive(true);
      }
      // Later openings stop here. Without this test, reopening the description would set TimeStart
      // again and closing it would start the contest timer a second time.
      if (!round.DesrcriptionTrue) return;
      round.iconchangcounter = 0;
      round.DesrcriptionTrue = false;
      GameManager::Instance().DescriptionBool = true;
      round.TimeStart = true;
    });
  } else {
    scaleCard(panels.DescriptionPanel, panels.PanelScale, 0.6f, [this] {
      // The first opening closes itself: 0.6 s of scaling and then 1.5 s, about 2.1 s in all. When
      // it is reopened, gameplaycount is 1 and the card stays until something else closes it.
      if (round.gameplaycount != 0) return;
      invoke("DescriptionCross", 1.5f);
      round.gameplaycount = 1;
    });
  }
  MonetizationServices::Ads::ShowBanner();
}

void DressUp::DescriptionCross() {
  scaleCard(panels.DescriptionPanel, Vec3{}, 0.4f, [this] {
    studio::hide(panels.DescriptionPanel);
    setAll({&panels.MainGrid, &panels.CoinsPanel, &panels.Homebtn}, true);
    openPanelTab();
    if (!versusScene()) return;
    if (round.TimeStart) {
      handOver(handovers::TimeMechanismOfOpponent);
      studio::show(panels.TimerObj);
      handOver(handovers::TimerStart);
      round.TimeStart = false;
    }
    openPanelTab();
  });
  play(panels.CloseSound);
  MonetizationServices::Ads::ShowBanner();
}

void DressUp::SimpleDescriptionOpen() {
  studio::show(panels.SimpleDescription);
  scaleCard(panels.SimpleDescription, panels.PanelScale, 0.6f);
}

void DressUp::SimpleDescriptionCross() {
  scaleCard(panels.SimpleDescription, Vec3{}, 0.6f, [this] { studio::hide(panels.SimpleDescription); });
}

void DressUp::CallIconCouroutin() { startRoutine(IconChange()); }

Routine DressUp::IconChange() {
  DressUpPanels& p = panels;
  for (;;) {
    co_await WaitSeconds{0.1f};
    if (round.iconchangcounter >= 8) break;
    const auto i = size_t(round.iconchangcounter);
    if (i < p.Id_Array.size()) setText(p.Id, p.Id_Array[i]);
    setSprite(p.countryIcon, p.CountryIcon_Array, i);
    ++round.iconchangcounter;
    setChildActive(p.Connecting, 0, true);
  }
  const int opponents = std::min({p.Id_Array.size(), p.Icons_Array.size(), p.CountryIcon_Array.size(), size_t(14)});
  round.rr = opponents > 0 ? Random::range(0, opponents) : 0;
  const auto rr = size_t(round.rr);
  if (rr < p.Id_Array.size()) setText(p.Id, p.Id_Array[rr]);
  setSprite(p.Icon, p.Icons_Array, rr);
  if (ui::Image* icon = p.Icon.get()) icon->gameObject().setActive(true);
  round.valurofrr = round.rr;
  setSprite(p.countryIcon, p.CountryIcon_Array, rr);
  setChildActive(p.Connecting, 1, false);
  setChildActive(p.Connecting, 2, true);
  setChildActive(p.Connecting, 0, false);
  round.bgno = Random::range(1, 14);
  setSprite(p.OtherBackbgImage, p.OtherBackbg, size_t(round.bgno));
  if (ui::Image* back = p.OtherBackbgImage.get()) back->gameObject().setActive(true);
  handOver(handovers::SetIconImageForScene);
  fillDescriptionBars();
  TaskPlay();
}

// Relies on IconChange having finished: it copies the names from the description's cards and
// reuses rr and bgno. Run earlier, it would show whatever candidate the label held and the
// pictures at index 0.
void DressUp::VersesPanelOpen() {
  DressUpPanels& p = panels;
  studio::hide(p.DescriptionPanel);
  if (ui::Text* my = p.MyId.get()) setText(p.MyversesID, my->text);
  if (ui::Text* other = p.Id.get()) setText(p.OtherversesID, other->text);
  setSprite(p.versesOtherImg, p.versesOtherPics, size_t(round.rr));
  setSprite(p.versesOtherBackImg, p.OtherBackbg, size_t(round.bgno));
  if (ui::Image* myBack = p.versesMyBackImg.get(); myBack && p.MyPanel) myBack->sprite = p.MyPanel->sprite;
  // PicNo counts from 1, so 3 selects index 2. Without a chosen picture the first one is used; a
  // PicNo of 0 gives -1, which the next line rejects and the image keeps its picture.
  const int picNo = Prefs::getInt("PicTrue") == 1 ? Prefs::getInt("PicNo") - 1 : 0;
  if (picNo >= 0) setSprite(p.versesMyImg, p.MyVersesPhotos, size_t(picNo));
  if (ui::Image* mine = p.versesMyImg.get()) {
    mine->setEnabled(true);
    if (Transform* parent = mine->gameObject().transform().parent()) {
      if (auto* frame = parent->gameObject().getComponent<ui::Image>()) frame->setEnabled(false);
    }
  }
  studio::show(p.VersesPanel);
}

void DressUp::MainSelectionButton(int n) {
  SoundsPlay();
  const auto& grids = panels.AllSubScrollers;
  // Checked before anything is hidden, so a number without a grid leaves the open tab and its
  // items on screen.
  if (n < 0 || size_t(n) >= grids.size() || !grids[size_t(n)]) {
    Log::warning(LogTag::DressUp, "MainSelectionButton: no item grid for tab " + std::to_string(n));
    return;
  }
  // Everything is cleared first and then the one tab is lit, so no record of the previously
  // selected tab is needed.
  FalseOtherMainScroller();
  if (size_t(n) < panels.MainGridGlows.size()) setTabLook(panels.MainGridGlows[size_t(n)], true);
  // Finishing the look hides the scroller, so it is shown again here, before its entrance
  // animation is restarted.
  studio::show(panels.Scroller);
  studio::show(grids[size_t(n)]);
  studio::restartAnimation(panels.Scroller);
}

void DressUp::FalseOtherMainScroller() {
  for (const auto& tab : panels.MainGridGlows) setTabLook(tab, false);
  studio::hideAll(panels.AllSubScrollers);
}

// Reopening goes to the first tab of the current panel, not to the tab last chosen. It depends on
// DressGridCheck matching the panel that is showing.
void DressUp::openPanelTab() { MainSelectionButton(round.DressGridCheck ? 16 : 7); }

void DressUp::SwitchMaingrid() {
  DressUpPanels& p = panels;
  // SwitchCount and DressGridCheck describe the same choice and must change together: 0 with true
  // is the dress panel, 1 with false the make-up panel. This method reads the count, while
  // openPanelTab and BackBtnClicked read only the flag.
  if (round.SwitchCount == 0) {
    SoundsPlay();
    studio::show(p.MakeUpItems);
    studio::hide(p.DressItem);
    studio::show(p.DressUpPanelBtn);
    studio::hide(p.MakeUpPanelBtn);
    studio::playState(p.character, "CharFaceZoom");
    studio::restartAnimation(p.MainGrid);
    round.DressGridCheck = false;
    MainSelectionButton(7);
    round.SwitchCount = 1;
  } else if (round.SwitchCount == 1) {
    SoundsPlay();
    studio::show(p.DressItem);
    studio::hide(p.MakeUpItems);
    studio::hide(p.DressUpPanelBtn);
    studio::show(p.MakeUpPanelBtn);
    studio::playState(p.character, "CharFaceZoomBack");
    studio::restartAnimation(p.MainGrid);
    MainSelectionButton(16);
    round.SwitchCount = 0;
    round.DressGridCheck = true;
  } else {
    ++round.SwitchCount;
  }
}

void DressUp::OkBtnClickCameraOn() {
  DressUpPanels& p = panels;
  // A versus scene shows the finished look and celebrates at once. Free mode clears the controls
  // first and leaves the rest to CameraZoomingOfchar 0.6 s later, without confetti.
  if (versusScene()) {
    studio::playState(p.character, "CharacterZoomOut");
    studio::show(p.SemiFinalGrid);
    setAll({&p.MainGrid, &p.Scroller, &p.CoinsPanel, &p.Homebtn}, false);
    SoundParticlePlayAfterEffect();
    return;
  }
  setAll({&p.MainGrid, &p.Scroller, &p.CoinsPanel, &p.Homebtn}, false);
  invoke("CameraZoomingOfchar", 0.6f);
}

void DressUp::CameraZoomingOfchar() {
  DressUpPanels& p = panels;
  studio::show(p.SemiFinalGrid);
  // Hidden a second time because a tab could have been opened during the 0.6 s delay.
  setAll({&p.MainGrid, &p.Scroller, &p.CoinsPanel, &p.Homebtn}, false);
  studio::playState(p.character, "CharacterZoomOut");
  // The full-figure state is played only when a dress, top, mexi or short frock is worn; otherwise
  // just the zoom plays.
  if (worn.DressTrue || worn.Toptrue || worn.MexiTrue || worn.ShortFrokTrue) {
    studio::restartAnimation(p.MainObj);
    studio::playState(p.MainObj, "FullCharShow");
  }
}

void DressUp::SoundParticlePlayAfterEffect() {
  // The selection music takes over from the game music; BackBtnClicked swaps the two back.
  play(panels.SelectionMusic);
  stop(panels.GameMusic);
  if (ParticleSystem* confetti = panels.confettiParticle.get()) confetti->play();
  play(panels.ConfettiSound);
  play(panels.CelebrationSound);
}

void DressUp::DoneBtn() {
  SoundsPlay();
  studio::show(panels.CoinsPanel);
  setAll({&panels.MainGrid, &panels.Scroller}, false);
  studio::playState(panels.MainCharacter, "CharacterAnimScore");
  startRoutine(HandOverAfter(1.2f, std::string(handovers::ScoringBoardOn)));
}

void DressUp::GoForSS() {
  SoundsPlay();
  setAll({&panels.MainGrid, &panels.SemiFinalGrid, &panels.CoinsPanel}, false);
  if (sceneName() == sceneNames::MultiIndianPrincess) setAll({&panels.SceneOtherIcon, &panels.TimerObj}, false);
  PicTake();
}

void DressUp::PicTake() {
  SoundsPlay();
  if (GeneralScript* capture = GeneralScript::_instance) capture->TakeAutoScreenShot(nullptr, nullptr);
}

void DressUp::ShareScreen() {
  SoundsPlay();
  if (GeneralScript* capture = GeneralScript::_instance) capture->TakeScreenShot(nullptr, nullptr);
}

void DressUp::ShareAutoImage() {
  SoundsPlay();
  if (GeneralScript* capture = GeneralScript::_instance) capture->ShareAutoImage();
}

void DressUp::CrossScreenShot() {
  SoundsPlay();
  studio::hide(panels.PanelForImage);
  studio::show(panels.MainGrid);
}

void DressUp::BackBtnClicked() {
  DressUpPanels& p = panels;
  SoundsPlay();
  studio::hide(p.SemiFinalGrid);
  setAll({&p.MainGrid, &p.Scroller, &p.CoinsPanel, &p.Homebtn}, true);
  if (AdManager* ads = AdManager::instance) {
    ads->StartAdTime();
    ads->StartTime();
  }
  // The camera state has to match the panel: full figure for dresses, face for make-up.
  // MainSelectionButton reopens that panel's first tab.
  if (round.DressGridCheck) {
    MainSelectionButton(16);
    studio::playState(p.character, "CharacterZoomOut");
  } else {
    studio::playState(p.character, "CharFaceZoom");
    MainSelectionButton(7);
  }
  stop(p.SelectionMusic);
  play(p.GameMusic);
}

void DressUp::DoneMyChar() {
  SoundsPlay();
  setAll({&panels.SemiFinalGrid, &panels.MainGrid, &panels.Scroller, &panels.CoinsPanel}, false);
  FalseOtherMainScroller();
}

void DressUp::OkaybtnOfFailed() {
  setAll({&panels.MainGrid, &panels.CoinsPanel, &panels.Homebtn}, true);
  openPanelTab();
  studio::playState(panels.character, round.DressGridCheck ? "CharacterZoomOut" : "CharFaceZoom");
}

void DressUp::ShowChar() {
  DressUpPanels& p = panels;
  GameObject* original = p.MyChar.get();
  GameObject* holder = childOf(p.Congo, 0);
  // Walks two more levels down by first children, so the holder is the first child of the first
  // child of the panel's first child. A missing level gives null and ends in the warning below.
  for (int depth = 0; depth < 2 && holder; ++depth) holder = holder->transform().childCount() > 0 ? &holder->transform().child(0)->gameObject() : nullptr;
  if (!original || !holder) {
    Log::warning(LogTag::DressUp, "ShowChar: the character or the congratulation panel's holder is missing");
    return;
  }
  GameObject& copy = world().instantiate(*original, holder);
  p.TempChar = copy;
  copy.transform().setLocalRotation(0);
  auto stopAnimation = [](GameObject& o) {
    if (auto* a = o.getComponent<Animator>()) a->setEnabled(false);
  };
  // The copy's animator is switched off before the scale and position are set, since a running
  // animation could overwrite them.
  stopAnimation(copy);
  copy.transform().setLocalScale({0.62f, 0.62f, 0});
  copy.transform().setLocalPosition({4.3f, 7.7f, 0});
  // Covers the direct children only; animators deeper in the copy keep running.
  for (Transform* child : copy.transform().children()) stopAnimation(child->gameObject());
}

void DressUp::leaveTo(const std::string& scene, bool withSound) {
  if (withSound) SoundsPlay();
  if (SceneManager* scenes = SceneManager::of(world())) scenes->loadSceneAsync(scene);
}

void DressUp::Next() { leaveTo(GameManager::Instance().ScenetoLoad, true); }
void DressUp::NextForAds() { leaveTo(sceneNames::MainSelectionAB1, true); }
void DressUp::GoMultiAds() { leaveTo(sceneNames::MainSelectionAB1, true); }
// The one exit here without the click sound.
void DressUp::NextSelectionForAds() { leaveTo(sceneNames::MainSelectionAB1, false); }
void DressUp::MainSelectionGo() { leaveTo(sceneNames::MainSelectionAB1, true); }
void DressUp::MainSelectionGoForAds() { leaveTo(sceneNames::MainSelectionAB1, true); }

// The operation name is taken by value because the routine outlives the call that starts it; a
// view or reference could dangle after the wait.
Routine DressUp::HandOverAfter(float seconds, std::string op) {
  co_await WaitSeconds{seconds};
  handOver(op);
}

Behaviour* DressUp::handOverTarget(std::string_view op) const {
  if (hasOperation(op)) return const_cast<DressUp*>(this);
  for (GameObject* root : world().allRoots()) {
    for (Behaviour* b : root->getComponentsInChildren<Behaviour>(true)) {
      if (b->hasOperation(op)) return b;
    }
  }
  return nullptr;
}

void DressUp::handOver(std::string_view op) {
  if (Behaviour* target = handOverTarget(op)) {
    target->call(op);
    return;
  }
  Log::info(LogTag::DressUp, std::string(op) + ": no behaviour in this scene offers it");
}

void DressUp::boundOperations(std::vector<Binding>& out) const {
  for (std::string_view op : handovers::kAll) out.push_back({"hand-over", std::string(op), handOverTarget(op) != nullptr});
}

}  // namespace qv
