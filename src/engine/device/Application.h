#pragma once
// The application as the device sees it: headless or windowed, quit requests, focus and pause,
// low-memory warnings, the persistent data folder, and forwarders to the device services.
//
//   Application::onLowMemory([] { Resources::unloadUnused(); });
//   Application::setFocus(false);       // the window lost focus: onApplicationFocus(false) on
//                                       // every active behaviour of the current world
//   if (Application::quitRequested()) ...   // the main loop ends the run
//
// Focus and pause changes are sent to the current world (World::sendFocus / sendPause) when they
// change. Headless is on until the window back end turns it off, so code under test never starts
// outside programs. Process-wide, main thread only; reset() restores the start state (for tests).
#include <functional>
#include <string>
#include <string_view>

#include "engine/device/Reachability.h"

namespace qv {

class Application {
 public:
  Application() = delete;

  static bool headless();
  static void setHeadless(bool headless);

  // Folder name under the data home; one path segment, for example "princess-dressup".
  static const std::string& productName();
  static void setProductName(std::string name);
  static const std::string& version();  // "1.0" unless set
  static void setVersion(std::string version);

  // Quit: the request flag the main loop polls, and listeners called once per request.
  static void quit();
  static bool quitRequested();
  static void clearQuitRequest();
  static int onQuit(std::function<void()> listener);

  static bool isFocused();
  static void setFocus(bool focused);
  static bool isPaused();
  static void setPaused(bool paused);

  // The device runs low on memory: every listener is called (and one "[Application]" line).
  static void notifyLowMemory();
  static int onLowMemory(std::function<void()> listener);

  static void removeListener(int id);

  // Where the game keeps its files, ending in '/': "$XDG_DATA_HOME/<product>/" when XDG_DATA_HOME
  // is an absolute path, else "$HOME/.local/share/<product>/". Not created here. The override
  // (the command line's data folder, a test's temp folder) wins.
  static std::string persistentDataPath();
  static void setPersistentDataPath(std::string folder);

  static NetworkReachability internetReachability();
  // See UrlOpener: http, https and market URLs only; recorded; started unless headless.
  static bool openURL(std::string_view url);

  static void reset();
};

}  // namespace qv
