#pragma once
// Clips its children to its rect: a scroll view's viewport carries one, so that list entries
// scrolled out of view cannot be pressed (and the renderer clips their drawing to the rect).
#include "engine/core/Behaviour.h"

namespace qv::ui {

class RectMask : public ComponentOf<RectMask, Behaviour> {};

}  // namespace qv::ui
