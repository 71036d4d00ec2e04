/*
 * Moves the caller's action into ThreadDispatcher's queue and keeps no copy of it.
 */
#include "monetization/services/MonetizationServicesDispatcher.h"

#include "monetization/dispatcher/ThreadDispatcher.h"

namespace qv {

void MonetizationServices::Dispatcher::Add(std::function<void()> action) { ThreadDispatcher::Enqueue(std::move(action)); }

}  // namespace qv
