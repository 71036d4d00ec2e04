#include "game/ads/AdManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/ads/AdPlacements.h"
#include "game/state/GameConstants.h"
#include "monetization/ads/AdsSettings.h"
#include "monetization/services/MonetizationServices.h"

namespace qv {
namespace {
constexpr std::string_view kLogTag = "AdManager";
constexpr float kBusyButtonSeconds = 15.f;
}  // namespace

void AdManager::describe(OpTable<AdManager>& ops) {
  ops.add("StartAdTime", &AdManager::StartAdTime);
  ops.add("StartTime", &AdManager::StartTime);
  ops.add("StopTime", &AdManager::StopTime);
  ops.add("ResetTime", &AdManager::ResetTime);
  ops.add("StartLoadingAdText", &AdManager::StartLoadingAdText);
  ops.add("ShowInterstitial", &AdManager::ShowInterstitial);
  ops.add("PlayingAdOnAnyBtnAndRest", &AdManager::PlayingAdOnAnyBtnAndRest);
  ops.add("OnClick", &AdManager::OnClick);
}

void AdManager::start() { instance.claim(*this); }

void AdManager::remapRefs(const CloneMap& map) {
  loadingAdText.remap(map);
  loadIngTextBg.remap(map);
}

void AdManager::StartAdTime() {
  timestart = true;
  startRoutine(Timer());
}

// Lets time count but starts no routine: without a Timer already running from StartAdTime, nothing
// adds up.
void AdManager::StartTime() {
  timestart = true;
  GameConstants::hastoshowAd = true;
}

void AdManager::StopTime() {
  timestart = false;
  GameConstants::hastoshowAd = false;
}

void AdManager::ResetTime() {
  timestart = true;
  GameConstants::timeElapsed = 0;
  GameConstants::clickCounter = 0;
}

void AdManager::StartLoadingAdText(const std::string& placement) { startRoutine(LoadingAd(placement)); }

void AdManager::ShowInterstitial(const std::string& placement) { MonetizationServices::Ads::ShowInterstitial(placement); }

void AdManager::PlayingAdOnAnyBtnAndRest(const std::string& placement) {
  // The bound is strict: at exactly 15 s the press is ignored, at 15.1 s it zeroes the counters
  // and requests the ad.
  if (GameConstants::timeElapsed <= kBusyButtonSeconds) return;
  GameConstants::timeElapsed = 0;
  GameConstants::clickCounter = 0;
  ShowInterstitial(placement);
}

void AdManager::OnClick() {
  if (GameConstants::timeElapsed < static_cast<float>(AdsSettings::Current().InGameAd)) return;
  Log::info(kLogTag, "clickCounter=" + std::to_string(GameConstants::clickCounter));
  ++GameConstants::clickCounter;
}

Routine AdManager::Timer() {
  co_await NextFrame{};  // the first frame after the start counts nothing
  while (timestart) {
    co_await NextFrame{};
    if (!timestart) co_return;
    if (GameConstants::hastoshowAd) GameConstants::timeElapsed += Time::deltaTime();
    if (GameConstants::timeElapsed >= static_cast<float>(AdsSettings::Current().InGameAd)) {
      StartLoadingAdText(placements::SecInGameAd);
      timestart = false;
      co_return;
    }
  }
}

void AdManager::SetLabel(const char* text) {
  if (GameObject* label = loadingAdText.get()) {
    if (auto* t = label->getComponentInChildren<ui::Text>(true)) t->text = text;
  }
}

// The placement is taken by value because the routine outlives the caller's string across its
// waits.
Routine AdManager::LoadingAd(std::string placement) {
  GameConstants::hastoshowAd = false;
  if (GameObject* o = loadingAdText.get()) o->setActive(true);
  if (GameObject* o = loadIngTextBg.get()) o->setActive(true);
  SetLabel("Loading Ad in 3");
  co_await WaitSeconds{1.f};
  SetLabel("Loading Ad in 2");
  co_await WaitSeconds{1.f};
  SetLabel("Loading Ad in 1");
  co_await WaitSeconds{1.f};
  SetLabel("Loading Ad in 0");
  co_await WaitSeconds{1.f};
  MonetizationServices::Ads::ShowInterstitial(placement);
  // Counting resumes only here, so the four seconds of countdown add nothing.
  GameConstants::hastoshowAd = true;
  GameConstants::timeElapsed = 0;
  GameConstants::clickCounter = 0;
  if (GameObject* o = loadingAdText.get()) o->setActive(false);
  if (GameObject* o = loadIngTextBg.get()) o->setActive(false);
}

}  // namespace qv
