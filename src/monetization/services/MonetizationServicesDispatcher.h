#pragma once
// MonetizationServices::Dispatcher: run an action on the main thread at the next tick.
#include <functional>

#include "monetization/services/MonetizationServices.h"

namespace qv {

struct MonetizationServices::Dispatcher {
  // Any thread.
  static void Add(std::function<void()> action);
};

}  // namespace qv
