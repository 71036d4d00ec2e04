#include "window/XWindowPixels.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace qv::test {
namespace {

uint8_t xChannel(unsigned long pixel, unsigned long mask) {
  if (!mask) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  return static_cast<uint8_t>(((pixel & mask) >> shift) * 255 / (mask >> shift));
}

}  // namespace

unsigned long xWindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  return info.info.x11.window;
}

qv::Pixmap readXWindow(unsigned long window) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return {};
  qv::Pixmap out;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, window, &attributes)) {
    if (XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap)) {
      out = qv::Pixmap(attributes.width, attributes.height);
      for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
          const unsigned long p = XGetPixel(image, x, y);
          out.at(x, y) = {xChannel(p, image->red_mask), xChannel(p, image->green_mask), xChannel(p, image->blue_mask), 255};
        }
      }
      XDestroyImage(image);
    }
  }
  XCloseDisplay(display);
  return out;
}

}  // namespace qv::test
