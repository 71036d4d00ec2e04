/*
 * Looks for an existing event system first and leaves it alone.
 */
#include "monetization/privacy/EventSystemEnabler.h"

#include "engine/ui/EventSystem.h"

namespace qv {

void EventSystemEnabler::onEnable() {
  if (!ui::EventSystem::find(world())) ui::EventSystem::of(world());
}

}  // namespace qv
