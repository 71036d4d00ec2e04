/*
 * Holds the screen's size, mode, resolution list and sleep timeout as plain values. Size changes
 * come in two directions: setSize records what the window already has, while setResolution records
 * a request and then hands it to the installed handler.
 */
#include "engine/device/Screen.h"

#include <string>

#include "engine/core/Log.h"

namespace qv {
namespace {

struct State {
  int width = 1080;
  int height = 1920;
  bool fullScreen = true;
  int sleepTimeout = Screen::SystemSetting;
  std::vector<Resolution> resolutions{{1080, 1920, 60}, {720, 1280, 60}, {1440, 2560, 60}};
  Screen::ResolutionHandler handler;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }
bool Screen::fullScreen() { return state().fullScreen; }

void Screen::setSize(int width, int height) {
  // A size below 1 in either direction is ignored without a log line, and the old size stays.
  if (width < 1 || height < 1) return;
  state().width = width;
  state().height = height;
}

std::vector<Resolution> Screen::resolutions() { return state().resolutions; }
void Screen::setResolutions(std::vector<Resolution> list) { state().resolutions = std::move(list); }

void Screen::setResolution(int width, int height, bool fullScreen) {
  if (width < 1 || height < 1) {
    Log::error(LogTag::Screen, "refused resolution " + std::to_string(width) + "x" + std::to_string(height));
    return;
  }
  State& s = state();
  // Stored before the handler runs, so a handler that calls setSize with the size it really got
  // has the last word.
  s.width = width;
  s.height = height;
  s.fullScreen = fullScreen;
  if (s.handler) {
    // The copy keeps the running function alive if it installs another handler.
    const ResolutionHandler handler = s.handler;  // may replace itself
    handler(width, height, fullScreen);
  }
}

void Screen::setResolutionHandler(ResolutionHandler handler) { state().handler = std::move(handler); }

int Screen::sleepTimeout() { return state().sleepTimeout; }
void Screen::setSleepTimeout(int value) { state().sleepTimeout = value; }

// Also removes the handler, so a window must install it again afterwards.
void Screen::reset() { state() = State{}; }

}  // namespace qv
