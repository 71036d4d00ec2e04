/*
 * Hands work from any thread to the one that calls Tick. The mutex guards the queue, and an atomic
 * flag mirrors its emptiness so idle ticks skip the lock. Run contains each action's exceptions,
 * so a failing action does not stop the drain.
 */
#include "monetization/dispatcher/CustomDispatcher.h"

#include <stdexcept>
#include <typeinfo>

#include "monetization/core/MonetizationConstants.h"
#include "monetization/logger/Message.h"
#include "sdk/appmetrica/AppMetrica.h"

namespace qv {

void CustomDispatcher::Enqueue(std::function<void()> action) {
  std::lock_guard lock(queueLock);
  adEventsQueue.push_back(std::move(action));
  // Written under the lock, as in Tick: otherwise Tick could mark the queue empty just after an
  // action was added, and that action would wait for a later Enqueue.
  adEventsQueueEmpty.store(false, std::memory_order_release);
}

void CustomDispatcher::Tick() {
  if (adEventsQueueEmpty.load(std::memory_order_acquire)) return;
  while (true) {
    std::function<void()> action;
    {
      std::lock_guard lock(queueLock);
      if (adEventsQueue.empty()) {
        adEventsQueueEmpty.store(true, std::memory_order_release);
        return;
      }
      action = std::move(adEventsQueue.front());
      adEventsQueue.pop_front();
    }
    // Run outside the lock: an action may enqueue, and SDK threads must not wait on game code.
    Run(action);
  }
}

void CustomDispatcher::Run(std::function<void()>& action) {
  if (!action) return;
  try {
    action();
  } catch (const std::exception& e) {
    if (MonetizationConstants::UseLogs()) {
      Message::LogException(Tag::Dispatcher, e);
    } else {
      // typeid on the reference gives the thrown object's dynamic type, not std::exception.
      appmetrica::AppMetrica::ReportUnhandledException(typeid(e).name(), e.what(), "");
    }
  } catch (...) {
    const std::runtime_error unknown("unknown exception");
    if (MonetizationConstants::UseLogs()) {
      Message::LogException(Tag::Dispatcher, unknown);
    } else {
      appmetrica::AppMetrica::ReportUnhandledException("unknown", unknown.what(), "");
    }
  }
}

void CustomDispatcher::Clear() {
  std::lock_guard lock(queueLock);
  adEventsQueue.clear();
  adEventsQueueEmpty.store(true, std::memory_order_release);
}

}  // namespace qv
