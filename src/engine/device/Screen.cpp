#include "engine/device/Screen.h"

#include <string>

#include "engine/core/Log.h"

namespace qv {
namespace {

struct ScreenState {
  int width = 1080;
  int height = 1920;
  bool fullScreen = true;
  int sleepTimeout = Screen::SystemSetting;
  std::vector<Resolution> resolutions{{1080, 1920, 60}, {720, 1280, 60}, {1440, 2560, 60}};
  Screen::ResolutionHandler handler;
};

ScreenState& screenState() {
  static ScreenState s;
  return s;
}

}  // namespace

int Screen::width() { return screenState().width; }
int Screen::height() { return screenState().height; }
bool Screen::fullScreen() { return screenState().fullScreen; }

void Screen::setSize(int width, int height) {
  if (width < 1 || height < 1) return;
  screenState().width = width;
  screenState().height = height;
}

std::vector<Resolution> Screen::resolutions() { return screenState().resolutions; }
void Screen::setResolutions(std::vector<Resolution> list) { screenState().resolutions = std::move(list); }

void Screen::setResolution(int width, int height, bool fullScreen) {
  if (width < 1 || height < 1) {
    Log::error(LogTag::Screen, "refused resolution " + std::to_string(width) + "x" + std::to_string(height));
    return;
  }
  ScreenState& s = screenState();
  s.width = width;
  s.height = height;
  s.fullScreen = fullScreen;
  if (s.handler) {
    const ResolutionHandler handler = s.handler;  // may replace itself
    handler(width, height, fullScreen);
  }
}

void Screen::setResolutionHandler(ResolutionHandler handler) { screenState().handler = std::move(handler); }

int Screen::sleepTimeout() { return screenState().sleepTimeout; }
void Screen::setSleepTimeout(int value) { screenState().sleepTimeout = value; }

void Screen::reset() { screenState() = ScreenState{}; }

}  // namespace qv
