#pragma once
// One pending delayed action.
#include <functional>

namespace qv {

struct ActionData {
  std::function<void()> action;
  float delay = 0;  // seconds remaining
  bool ignoreTimeScale = false;
};

}  // namespace qv
