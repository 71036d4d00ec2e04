#pragma once
// The X server's side of a window test: the X id of an SDL window and the pixels the X server
// shows in it. Xlib lives in XWindowPixels.cpp alone, compiled outside the unity source
// (tests/CMakeLists.txt), since its macros (None, Status, Bool, ...) clash with the engine's names.
#include <cstddef>  // before Pixmap.h, which uses size_t

#include "engine/resource/Pixmap.h"

struct SDL_Window;

namespace qv::test {

// The window's X id; 0 when it is not an X window.
unsigned long xWindowOf(SDL_Window* window);
// The window's pixels as the X server has them (opaque RGBA, the window's size); empty on failure.
Pixmap readXWindow(unsigned long window);

}  // namespace qv::test
