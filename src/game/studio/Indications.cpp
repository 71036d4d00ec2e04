/*
 * When start finds the hint due, it shows it and lets the Blink routine toggle it until the stored
 * flag stops being 0.
 */
#include "game/studio/Indications.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/store/Prefs.h"

namespace qv {

bool Indications::hintDue() const { return Prefs::getInt(IndicationPref) == 0; }

void Indications::start() {
  if (Prefs::getInt(LevelPref) != 1 || !hintDue()) return;
  if (GameObject* hint = Indicator.get()) hint->setActive(true);
  startRoutine(Blink());
}

Routine Indications::Blink() {
  while (hintDue()) {
    co_await WaitSeconds{4};
    if (GameObject* hint = Indicator.get()) hint->setActive(false);
    co_await WaitSeconds{4};
    // SetValueOne may have run during the wait, so the flag is read again before the hint could
    // reappear.
    if (!hintDue()) break;
    if (GameObject* hint = Indicator.get()) hint->setActive(true);
  }
}

void Indications::SetValueOne() {
  Prefs::setInt(IndicationPref, 1);
  if (GameObject* hint = Indicator.get()) {
    hint->transform().setLocalScale(Vec3{});
    hint->setActive(false);
  }
}

}  // namespace qv
