/*
 * Counts down delayed actions once per Tick and runs each one when its time is up, removing it
 * first so that it runs once.
 */
#include "monetization/delayed/ConcurrentActions.h"

#include <exception>

#include "engine/core/Time.h"
#include "monetization/logger/Message.h"

namespace qv {

void ConcurrentActions::AddAction(std::function<void()> action, float delay, bool ignoreTimeScale) {
  actions.push_back({std::move(action), delay, ignoreTimeScale});
  eventsListEmpty = false;
}

void ConcurrentActions::Tick() {
  if (eventsListEmpty) return;
  if (actions.empty()) {
    eventsListEmpty = true;
    return;
  }
  const float scaled = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  // Index walk: actions may append while it runs, which can move the vector's storage.
  for (size_t i = 0; i < actions.size(); ++i) {
    ActionData& entry = actions[i];
    // With 0.05 left and a 0.02 s frame, 0.03 remains; two frames later it is below 0 and the
    // action runs.
    entry.delay -= entry.ignoreTimeScale ? unscaled : scaled;
    if (entry.delay > 0) continue;
    // Moved out before the erase, so the action may add entries or call Clear without destroying
    // itself while running.
    std::function<void()> action = std::move(entry.action);
    actions.erase(actions.begin() + static_cast<std::ptrdiff_t>(i));
    // At index 0 this wraps around, and the loop's ++i brings it back to 0, the entry that slid
    // into the gap.
    --i;
    if (!action) continue;
    try {
      action();
    } catch (const std::exception& e) {
      Message::LogException(Tag::SDK, e);
    } catch (...) {
      Message::LogError(Tag::SDK, "Delayed action threw an unknown exception");
    }
  }
}

void ConcurrentActions::Clear() {
  actions.clear();
  eventsListEmpty = true;
}

}  // namespace qv
