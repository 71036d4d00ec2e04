/*
 * Each call looks up the current world's state afresh, so results follow a change of world.
 */
#include "engine/input/Input.h"

#include "engine/ui/EventSystem.h"

namespace qv {

InputState& Input::state() { return ui::EventSystem::current().input(); }

Touch Input::getTouch(int index) {
  const auto& t = state().touches();
  return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<size_t>(index)] : Touch{};
}

}  // namespace qv
