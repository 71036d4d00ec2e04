#include "game/rewards/GiftBoxScript.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Saturating.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdPlacements.h"
#include "game/flow/InAppReview.h"
#include "game/flow/MainSelection.h"
#include "game/flow/SceneNames.h"
#include "game/flow/Vibration.h"
#include "game/profile/PictureSelection.h"
#include "game/state/GameManager.h"
#include "game/state/Ledger.h"
#include "game/state/StoredKeys.h"
#include "game/studio/DressUp.h"

namespace qv {

namespace {

void showAmount(Ref<ui::Text>& text, int value) {
  if (ui::Text* t = text.get()) t->text = std::to_string(value);
}
void setActive(Ref<GameObject>& o, bool active) {
  if (GameObject* g = o.get()) g->setActive(active);
}
void setChildPicture(Ref<GameObject>& layout, int child, const SpritePtr& picture) {
  GameObject* o = layout.get();
  if (!o || child >= o->transform().childCount()) return;
  if (auto* image = o->transform().child(child)->gameObject().getComponent<ui::Image>()) image->sprite = picture;
}

}  // namespace

// The delayed calls in this class name their targets by string, and each of those names is
// registered here. Renaming a method means changing its entry and its invoke calls together.
void GiftBoxScript::describe(OpTable<GiftBoxScript>& ops) {
  ops.add("GiveRewardAsScore", &GiftBoxScript::GiveRewardAsScore);
  ops.add("ShowGiftBoxAnimation", &GiftBoxScript::ShowGiftBoxAnimation);
  ops.add("ShowCoinsAddup", &GiftBoxScript::ShowCoinsAddup);
  ops.add("XpFnCall", &GiftBoxScript::XpFnCall);
  ops.add("XpValueFunc", &GiftBoxScript::XpValueFunc);
  ops.add("StartScoring", &GiftBoxScript::StartScoring);
  ops.add("ShowBarStatus", &GiftBoxScript::ShowBarStatus);
  ops.add("AddXpAmount", &GiftBoxScript::AddXpAmount);
  ops.add("ShowDoubleRewardBtn", &GiftBoxScript::ShowDoubleRewardBtn);
  ops.add("ShowContinoueBtn", &GiftBoxScript::ShowContinoueBtn);
  ops.add("DoubleRewardFun", &GiftBoxScript::DoubleRewardFun);
  ops.add("StopTween", &GiftBoxScript::StopTween);
  ops.add("Continue", &GiftBoxScript::Continue);
  ops.add("GoBackToSelection", &GiftBoxScript::GoBackToSelection);
  ops.add("ShowAvatarPanel", &GiftBoxScript::ShowAvatarPanel);
  ops.add("AvatarNothanksBtnTrue", &GiftBoxScript::AvatarNothanksBtnTrue);
  ops.add("ApplyAvatarImg", &GiftBoxScript::ApplyAvatarImg);
  ops.add("HideCongratulationPanle", &GiftBoxScript::HideCongratulationPanle);
  ops.add("CoinCardActive", &GiftBoxScript::CoinCardActive);
}

void GiftBoxScript::remapRefs(const CloneMap& map) {
  for (auto* r : {&Box, &CoinsGenraterCanvace, &CoinsGenrateOb, &CoinsGenraterCanvace1, &CoinsGenrateOb1, &CoinCard,
                  &Congratulation_Banner, &NothanksBtn, &AvatarPanel, &AvatarImg1, &AvatarImg2, &AvatarNoThanks})
    r->remap(map);
  for (auto* r : {&PanleCoinsText, &CoinBarCoinText, &LevelNo, &XPValueText, &LevelUpTextAnimated}) r->remap(map);
  fillbar.remap(map);
  DoubleRewardBtn.remap(map);
  profileImge.remap(map);
}

int GiftBoxScript::RoundScore() const { return DressUp::instance ? DressUp::instance->Score1 : 0; }

void GiftBoxScript::ShowAvatar() {
  // Avatar numbers start at 1 and the list at 0, hence the - 1. The empty list is ruled out before
  // it is indexed.
  if (ui::Image* pic = profileImge.get(); pic && !profilePics.empty())
    pic->sprite = profilePics[PictureSelection::ChosenAvatar(static_cast<int>(profilePics.size())) - 1];
}

void GiftBoxScript::ShowLevelAndBar() {
  if (ui::Image* bar = fillbar.get()) bar->setFillAmount(static_cast<float>(Prefs::getInt(keys::XpAmount, 0)) / 100.f);
  showAmount(LevelNo, Prefs::getInt(keys::XplevelNo, 0));
}

void GiftBoxScript::start() {
  if (AdManager* ads = AdManager::instance) {
    ads->StartLoadingAdText(placements::LevelEndAd);
    ads->StopTime();
  }
  ShowAvatar();
  ShowLevelAndBar();
  Ledger::count(keys::TotalNoLevelsAvatar, "gift box shown");
  // The round's coins are already in the store; the label shows them arriving with the coins.
  pending_ = RoundScore();
}

void GiftBoxScript::update() { showAmount(CoinBarCoinText, saturatingSub(Prefs::getInt(keys::TotalCoins, 0), pending_)); }

void GiftBoxScript::GiveRewardAsScore() {
  ShowLevelAndBar();
  AddCoinsAsReward = RoundScore();
  showAmount(PanleCoinsText, AddCoinsAsReward);
  ShowGiftBoxAnimation();
  Vibration::Vibrate(50);
  isDoubleReward = false;
  GameManager::Instance().FromMainSelection = false;
  if (Prefs::getInt(keys::FirstTimePlayed, 0) == 0) Prefs::setInt(keys::FirstTimePlayed, 1);
}

void GiftBoxScript::ShowGiftBoxAnimation() { invoke("ShowCoinsAddup", 0.3f); }

void GiftBoxScript::ShowCoinsAddup() { startRoutine(CoinAnimation()); }

// Counted from GiveRewardAsScore, the routine starts at 0.3 s, the coins arrive at 1.3 s,
// XpValueFunc runs at 4.1 s and the box returns at 4.3 s. The wait for the box begins when the
// coins arrive, not after the experience step.
Routine GiftBoxScript::CoinAnimation() {
  setActive(CoinsGenraterCanvace, true);
  setActive(CoinsGenrateOb, true);
  co_await WaitSeconds{kCoinsArrive};
  pending_ = 0;
  invoke("XpValueFunc", kXpAfterCoins);
  co_await WaitSeconds{kBoxReturns};
  if (GameObject* box = Box.get()) {
    if (auto* animator = box->getComponent<Animator>()) animator->play("BoxReturn");
    if (box->transform().childCount() > 0) {
      Transform& inner = *box->transform().child(0);
      // Only children 0 and 3 of the box's first child are hidden, and an index past the end is
      // skipped.
      for (int i : {0, 3})
        if (i < inner.childCount()) inner.child(i)->gameObject().setActive(false);
    }
  }
}

// A second way into XpValueFunc besides CoinAnimation, so the chain up to the buttons can run more
// than once; each pass reads the stored level and experience again.
void GiftBoxScript::XpFnCall() { invoke("XpValueFunc", 0.6f); }

void GiftBoxScript::AddXpAmount() {
  XPValue = DressUp::instance ? DressUp::instance->XPValue : XPValue;
  showAmount(XPValueText, XPValue);
}

void GiftBoxScript::XpValueFunc() {
  showAmount(XPValueText, XPValue);
  isLevelUp = DressUp::instance && DressUp::instance->LevelUp;
  if (isLevelUp) showAmount(LevelUpTextAnimated, Prefs::getInt(keys::XplevelNo, 0));
  StartScoring();
}

void GiftBoxScript::StartScoring() { invoke("ShowBarStatus", 0.2f); }

void GiftBoxScript::ShowBarStatus() {
  if (ui::Image* bar = fillbar.get())
    ui::UiTweens::fillAmount(*bar, static_cast<float>(Prefs::getInt(keys::XpAmount, 0)) / 100.f, 0.3f);
  if (ui::Text* xp = XPValueText.get()) Tweens::scale(xp->gameObject(), Vec3::one(), 0.5f);
  showAmount(LevelNo, Prefs::getInt(keys::XplevelNo, 0));
  invoke("ShowDoubleRewardBtn", 1.f);
}

void GiftBoxScript::ShowDoubleRewardBtn() {
  if (ui::Button* b = DoubleRewardBtn.get()) b->gameObject().setActive(true);
  invoke("ShowContinoueBtn", 2.f);
}

void GiftBoxScript::ShowContinoueBtn() { setActive(NothanksBtn, true); }

void GiftBoxScript::DoubleRewardFun() {
  if (isDoubleReward) return;  // one doubling per box
  if (GameObject* next = NothanksBtn.get()) {
    next->setActive(true);
    next->transform().setLocalScale({0.6f, 0.6f, 1});
    if (auto* image = next->getComponent<ui::Image>(); image && ContinueBtnSprite) {
      image->sprite = ContinueBtnSprite;
      image->setNativeSize();
    }
  }
  setActive(CoinsGenraterCanvace, false);
  setActive(CoinsGenrateOb, false);
  isDoubleReward = true;
  Ledger::credit(keys::TotalCoins, AddCoinsAsReward, "gift box doubled");
  if (ui::Button* b = DoubleRewardBtn.get()) b->setInteractable(false);
  showAmount(PanleCoinsText, saturatingMul(AddCoinsAsReward, 2));
  startRoutine(DoubledCoins());
  invoke("StopTween", 0.2f);
}

Routine GiftBoxScript::DoubledCoins() {
  setActive(CoinsGenraterCanvace1, true);
  setActive(CoinsGenrateOb1, true);
  co_await WaitSeconds{0.01f};
  showAmount(CoinBarCoinText, saturatingSub(Prefs::getInt(keys::TotalCoins, 0), pending_));
}

void GiftBoxScript::StopTween() {
  if (ui::Button* b = DoubleRewardBtn.get()) Tweens::cancel(b->gameObject());
}

bool GiftBoxScript::AvatarOfferPossible() const {
  const int c = Prefs::getInt(keys::UnlockAvatarCounter, 0);
  // The offer needs an entry at c + 1: with six pictures c = 4 still offers the last and c = 5
  // nothing. The size is cast to int before the subtraction, so an empty list gives -1 and not a
  // huge unsigned number. start raises the box count and ShowAvatarPanel sets it to 0, hence an
  // offer at every second box.
  return c < static_cast<int>(AvatarImgs.size()) - 1 && Prefs::getInt(keys::TotalNoLevelsAvatar, 0) % 2 == 0;
}

void GiftBoxScript::Continue() {
  if (InAppReview* review = InAppReview::Instance) review->ShowInGameRating();
  if (AvatarOfferPossible()) {
    invoke("ShowAvatarPanel", kAvatarOfferDelay);
    return;
  }
  GoBackToSelection();
}

void GiftBoxScript::GoBackToSelection() {
  const std::string& scene = SceneManager::current().activeScene().name;
  // The target is chosen by the name of the scene being left, and is stored before the loading
  // scene is started.
  GameManager::Instance().ScenetoLoad = scene.find("Multi") != std::string::npos ? sceneNames::MainSelectionAB1 : sceneNames::EventSelectionAB1;
  SceneManager::current().loadScene(sceneNames::Loading2);
}

void GiftBoxScript::ShowAvatarPanel() {
  const int c = Prefs::getInt(keys::UnlockAvatarCounter, 0);
  const int n = static_cast<int>(AvatarImgs.size());
  if (c >= n - 1) return GoBackToSelection();
  Ledger::Change("avatar offer").set(keys::TotalNoLevelsAvatar, 0).commit();
  rand = Prefs::getInt(keys::UnlockAvatarRandomNumber, 0);
  if (rand == 0) rand = 1;
  if (c >= n - 2 || rand == 1) {
    rand = 1;
    setActive(AvatarImg1, true);
    setActive(AvatarImg2, false);
    setChildPicture(AvatarImg1, 0, AvatarImgs[c + 1]);
  } else {
    setActive(AvatarImg1, false);
    setActive(AvatarImg2, true);
    setChildPicture(AvatarImg2, 0, AvatarImgs[c + 1]);
    setChildPicture(AvatarImg2, 1, AvatarImgs[c + 2]);
  }
  setActive(AvatarPanel, true);
  invoke("AvatarNothanksBtnTrue", kNoThanksDelay);
}

void GiftBoxScript::AvatarNothanksBtnTrue() { setActive(AvatarNoThanks, true); }

void GiftBoxScript::ApplyAvatarImg() {
  const int counter = Prefs::getInt(keys::UnlockAvatarCounter, 0);
  // Matches the offer when the counter has already grown by rand. An offer of two at c = 3 shows
  // entries 4 and 5, which are avatars 5 and 6; a counter of 5 then gives 5 + 0 or 5 + 1. A single
  // offer at c = 3 shows avatar 5, and a counter of 4 gives 4 + 1.
  int picNo = counter + (rand == 1 ? 1 : Random::range(0, 2));
  // A number outside the list falls back to avatar 1, which keeps the index picNo - 1 valid; with
  // an empty list 1 is still stored, but no picture is set.
  if (picNo < 1 || picNo > static_cast<int>(profilePics.size())) picNo = 1;
  Prefs::setInt(keys::PicNo, picNo);
  Prefs::setInt(keys::PicTrue, 1);
  if (ui::Image* pic = profileImge.get(); pic && !profilePics.empty()) pic->sprite = profilePics[picNo - 1];
  invoke("GoBackToSelection", 1.f);
}

void GiftBoxScript::HideCongratulationPanle() { setActive(Congratulation_Banner, false); }

void GiftBoxScript::CoinCardActive() { setActive(CoinCard, true); }

}  // namespace qv
