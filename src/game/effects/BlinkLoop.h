#pragma once
// The blink shared by the blinking decorations: the picture fully transparent for 1 s, then
// opaque for 1 s, for as long as the routine runs (white tint, as the decorations are drawn).
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Graphic.h"

namespace qv {

inline constexpr float kBlinkSeconds = 1.f;

Routine BlinkLoop(Ref<ui::Graphic> picture);

}  // namespace qv
