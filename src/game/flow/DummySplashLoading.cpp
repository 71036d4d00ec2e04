/*
 * Ties the splash bar to the policy event: the subscription lasts while the object is enabled, and
 * its callback starts the timed fill that ends in a scene load.
 */
#include "game/flow/DummySplashLoading.h"

#include "engine/scene/SceneManager.h"
#include "engine/core/Time.h"
#include "monetization/services/MonetizationServices.h"

namespace qv {

void DummySplashLoading::onEnable() {
  subscription_ = MonetizationServices::SDK::SubscribeOnPolicyAccepted([this] { LoadSplash(); });
}

void DummySplashLoading::onDisable() {
  if (subscription_) MonetizationServices::SDK::UnsubscribeOnPolicyAccepted(subscription_);
  // Zero marks no subscription, so a second disable does not unsubscribe again.
  subscription_ = 0;
}

void DummySplashLoading::LoadSplash() {
  if (GameObject* screen = canvas.get()) screen->setActive(true);
  startRoutine(Fill());
}

Routine DummySplashLoading::Fill() {
  float timer = 0;
  while (true) {
    // With a 2 s duration, a 0.5 s frame adds 0.25.
    timer += Time::deltaTime() / loadingDuration;
    if (ui::Image* bar = fillImage.get()) bar->setFillAmount(timer);
    co_await NextFrame{};
    if (timer >= 1) {
      SceneManager::current().loadScene(kNextScene);
      co_return;
    }
  }
}

}  // namespace qv
