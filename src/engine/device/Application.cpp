#include "engine/device/Application.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/UrlOpener.h"
#include "engine/core/World.h"

namespace qv {
namespace {

enum class Kind { Quit, LowMemory };

struct Listener {
  int id;
  Kind kind;
  std::function<void()> call;
};

struct AppState {
  bool headless = true;
  std::string productName = "princess-dressup";
  std::string version = "1.0";
  bool quitRequested = false;
  bool focused = true;
  bool paused = false;
  std::string dataPathOverride;
  std::vector<Listener> listeners;
  int nextId = 1;
};

AppState& appState() {
  static AppState s;
  return s;
}

int add(Kind kind, std::function<void()> f) {
  AppState& s = appState();
  s.listeners.push_back({s.nextId, kind, std::move(f)});
  return s.nextId++;
}

void notify(Kind kind) {
  const std::vector<Listener> listeners = appState().listeners;  // listeners may unsubscribe
  for (const auto& l : listeners) if (l.kind == kind) l.call();
}

std::string withSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

bool Application::headless() { return appState().headless; }
void Application::setHeadless(bool headless) { appState().headless = headless; }

const std::string& Application::productName() { return appState().productName; }
void Application::setProductName(std::string name) {
  QV_ASSERT(!name.empty() && name.find('/') == std::string::npos && name != "." && name != "..",
            "a product name is one path segment");
  appState().productName = std::move(name);
}
const std::string& Application::version() { return appState().version; }
void Application::setVersion(std::string version) { appState().version = std::move(version); }

void Application::quit() {
  if (appState().quitRequested) return;
  appState().quitRequested = true;
  Log::info(LogTag::Application, "quit requested");
  notify(Kind::Quit);
}
bool Application::quitRequested() { return appState().quitRequested; }
void Application::clearQuitRequest() { appState().quitRequested = false; }
int Application::onQuit(std::function<void()> listener) { return add(Kind::Quit, std::move(listener)); }

bool Application::isFocused() { return appState().focused; }
void Application::setFocus(bool focused) {
  if (appState().focused == focused) return;
  appState().focused = focused;
  if (World* w = World::currentOrNull()) w->sendFocus(focused);
}

bool Application::isPaused() { return appState().paused; }
void Application::setPaused(bool paused) {
  if (appState().paused == paused) return;
  appState().paused = paused;
  if (World* w = World::currentOrNull()) w->sendPause(paused);
}

void Application::notifyLowMemory() {
  Log::warning(LogTag::Application, "low memory");
  notify(Kind::LowMemory);
}
int Application::onLowMemory(std::function<void()> listener) { return add(Kind::LowMemory, std::move(listener)); }

void Application::removeListener(int id) {
  std::erase_if(appState().listeners, [id](const Listener& l) { return l.id == id; });
}

std::string Application::persistentDataPath() {
  const AppState& s = appState();
  if (!s.dataPathOverride.empty()) return s.dataPathOverride;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return withSlash(xdg) + s.productName + "/";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return withSlash(home) + ".local/share/" + s.productName + "/";
  Log::warning(LogTag::Application, "neither XDG_DATA_HOME nor HOME is set; data goes to /tmp");
  return "/tmp/" + s.productName + "/";
}

void Application::setPersistentDataPath(std::string folder) {
  appState().dataPathOverride = folder.empty() ? std::string() : withSlash(std::move(folder));
}

NetworkReachability Application::internetReachability() { return Reachability::internetReachability(); }
bool Application::openURL(std::string_view url) { return UrlOpener::open(url); }

void Application::reset() { appState() = AppState{}; }

}  // namespace qv
