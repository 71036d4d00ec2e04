// Device and application services: screen, memory size, reachability, URL opening, focus, pause,
// quit and low-memory events, and the persistent data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/device/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/device/Reachability.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemInfo.h"
#include "engine/device/UrlOpener.h"
#include "engine/core/World.h"

namespace {

// These services keep static state, so it is put back both before and after each test. A test that
// fails halfway then leaves nothing behind for the next one.
class DeviceServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { resetAll(); }
  void TearDown() override { resetAll(); }
  static void resetAll() {
    qv::Screen::reset();
    qv::SystemInfo::clearOverrides();
    qv::Reachability::clearOverride();
    qv::UrlOpener::reset();
    qv::Application::reset();
    qv::Log::clearHistory();
  }
};

TEST_F(DeviceServicesTest, ScreenForwardsResolutionChangesAndRefusesEmptyOnes) {
  std::vector<std::string> applied;
  // Stands in for the window layer and records each request as text, such as "720x1280 window".
  qv::Screen::setResolutionHandler([&](int w, int h, bool full) {
    applied.push_back(std::to_string(w) + "x" + std::to_string(h) + (full ? " full" : " window"));
  });
  qv::Screen::setResolution(720, 1280, false);
  // A zero side is refused before the handler is called, so applied keeps its single entry and
  // Screen still reports the earlier size and window mode.
  qv::Screen::setResolution(0, 1280, true);
  EXPECT_EQ(applied, (std::vector<std::string>{"720x1280 window"}));
  EXPECT_EQ(qv::Screen::width(), 720);
  EXPECT_FALSE(qv::Screen::fullScreen());
  EXPECT_TRUE(qv::Log::contains("[Screen] refused resolution 0x1280"));

  EXPECT_EQ(qv::Screen::sleepTimeout(), qv::Screen::SystemSetting);
  qv::Screen::setSleepTimeout(qv::Screen::NeverSleep);
  EXPECT_EQ(qv::Screen::sleepTimeout(), qv::Screen::NeverSleep);
  qv::Screen::reset();
  EXPECT_EQ(qv::Screen::sleepTimeout(), qv::Screen::SystemSetting);
}

TEST_F(DeviceServicesTest, MemorySizeFromMeminfoText) {
  struct Case { const char* text; std::optional<int> mb; };
  // The kB figure is divided by 1024 and rounded down: 16318480 gives 15936 with 16 left over. The
  // field may stand on any line and end in CRLF. Another unit, no digits, an overflow or a result
  // below 1 give no value.
  const Case cases[] = {
      {"MemTotal:       16318480 kB\nMemFree: 1 kB\n", 15936},
      {"MemFree: 1 kB\nMemTotal:\t2097152 kB\n", 2048},
      {"MemTotal: 2097152 kB\r\n", 2048},
      {"MemTotal: 2097152 MB\n", std::nullopt},
      {"MemTotal: lots kB\n", std::nullopt},
      {"MemTotal: 100 kB\n", std::nullopt},  // under one megabyte
      {"MemTotal: 99999999999999999999999 kB\n", std::nullopt},
      {"", std::nullopt},
      {"SwapTotal: 1024 kB", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(qv::SystemInfo::parseMemTotalMb(c.text), c.mb) << c.text;

  // The real machine's size is unknown here, so it only has to be positive; the override then
  // replaces it.
  EXPECT_GT(qv::SystemInfo::systemMemorySize(), 0);
  qv::SystemInfo::overrideSystemMemorySize(512);
  EXPECT_EQ(qv::SystemInfo::systemMemorySize(), 512);
}

TEST_F(DeviceServicesTest, ReachabilityFromRouteTable) {
  const std::string header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
  using R = qv::NetworkReachability;
  struct Case { const char* rows; R expect; };
  // A row counts when its destination is 00000000, the default route, and its flags hold the up
  // bit, 1: 0003 counts and 0002 does not. The loopback device is passed over and wwan means
  // carrier data. With both kinds present the local network wins, even when listed second. Short
  // or non-hex rows are skipped.
  const Case cases[] = {
      {"eth0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n", R::ViaLocalAreaNetwork},
      {"eth0\t0001A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n", R::NotReachable},  // a subnet only
      {"eth0\t00000000\t0101A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n", R::NotReachable},  // not up
      {"lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n", R::NotReachable},
      {"wwan0\t00000000\t0101A8C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n", R::ViaCarrierDataNetwork},
      {"wwan0\t00000000\t01\t0003\t0\t0\t0\t00000000\t0\t0\t0\nwlan0\t00000000\t01\t0003\t0\t0\t0\t00000000\t0\t0\t0\n",
       R::ViaLocalAreaNetwork},
      {"eth0\t00000000\n", R::NotReachable},
      {"eth0\tzzzzzzzz\t0\t0003\t0\t0\t0\t00000000\n", R::NotReachable},
      {"", R::NotReachable},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qv::Reachability::fromRouteTable(header + c.rows), c.expect) << c.rows;
  }
  EXPECT_EQ(qv::Reachability::fromRouteTable("eth0\t00000000\t0\t0003\t0\t0\t0\t00000000\n"), R::NotReachable)
      << "the first line is the header";

  // The override replaces what the route table says, and Application reads through the same
  // service.
  qv::Reachability::setOverride(R::NotReachable);
  EXPECT_EQ(qv::Application::internetReachability(), R::NotReachable);
  qv::Reachability::setOverride(R::ViaCarrierDataNetwork);
  EXPECT_TRUE(qv::Reachability::reachable());
}

// The two text parsers of device files never crash and only accept what they should.
TEST_F(DeviceServicesTest, SeededFuzzOverDeviceFiles) {
  // The fixed seed makes each run try the same texts, so a failure can be repeated.
  std::mt19937 rng(7);
  const std::string alphabet = "MemTotal: kB0123456789abcdefABCDEF\t\n\r-xlowan";
  const std::string seedRoute = "Iface\tDestination\tFlags\n eth0\t00000000\t0\t0003\t0\t0\t0\t00000000\n";
  const std::string seedMem = "MemTotal:  2097152 kB\n";
  for (int round = 0; round < 2000; ++round) {
    std::string text = round % 2 ? seedRoute : seedMem;
    for (int e = 0; e < 3; ++e) {
      // The position may equal the size: that is a valid place to insert but holds nothing to
      // erase, hence the check in the else branch.
      const size_t at = rng() % (text.size() + 1);
      if (rng() % 2) text.insert(at, 1, alphabet[rng() % alphabet.size()]);
      else if (at < text.size()) text.erase(at, 1);
    }
    // Amounts below one megabyte count as absent, so a parsed value can never be 0. The route
    // parser only has to return, whatever its answer.
    if (auto mb = qv::SystemInfo::parseMemTotalMb(text)) {
      EXPECT_GE(*mb, 1);
    }
    (void)qv::Reachability::fromRouteTable(text);
  }
}

TEST_F(DeviceServicesTest, UrlOpenerAcceptsWebAndStoreSchemesOnly) {
  struct Case { const char* url; const char* refusal; };
  // An empty refusal means the URL is accepted. Schemes are compared without regard to case, so
  // HTTP passes. A web address needs the two slashes after the colon, and whitespace or control
  // characters are refused even at the very end.
  const Case cases[] = {
      {"https://example.com/privacy", ""},
      {"HTTP://example.com", ""},
      {"market://details?id=com.example.game", ""},
      {"file:///etc/passwd", "scheme \"file\" is not allowed"},
      {"javascript:alert(1)", "scheme \"javascript\" is not allowed"},
      {"intent://scan/#Intent;end", "scheme \"intent\" is not allowed"},
      {"-help", "no scheme"},
      {"https:example.com", "no \"//\" after the scheme"},
      {"https://a.com/x y", "whitespace or control character"},
      {"https://a.com/\n", "whitespace or control character"},
      {"market:", "nothing after the scheme"},
      {"", "empty URL"},
  };
  for (const Case& c : cases) EXPECT_EQ(qv::UrlOpener::refusal(c.url), c.refusal) << c.url;

  EXPECT_TRUE(qv::Application::headless()) << "nothing is started unless a window turns headless off";
  EXPECT_TRUE(qv::Application::openURL("https://example.com/privacy"));
  EXPECT_FALSE(qv::Application::openURL("file:///etc/passwd"));
  EXPECT_TRUE(qv::Log::contains("[Application] refused to open URL \"file:///etc/passwd\": scheme \"file\""));
  // Headless mode still records an accepted URL, while a refused one is logged and stays off this
  // list.
  EXPECT_EQ(qv::UrlOpener::opened(), (std::vector<std::string>{"https://example.com/privacy"}));
  EXPECT_TRUE(qv::UrlOpener::wasOpened("example.com"));
  EXPECT_FALSE(qv::UrlOpener::wasOpened("passwd"));
}

TEST_F(DeviceServicesTest, UrlOpenerStartsTheProgramWhenNotHeadless) {
  // From here on open really starts a program, so a harmless one must be set before the first
  // call.
  qv::Application::setHeadless(false);
  qv::UrlOpener::setProgram("true");  // found on PATH, exits at once
  EXPECT_TRUE(qv::UrlOpener::open("https://example.com"));
  EXPECT_FALSE(qv::Log::contains("cannot start"));
  qv::UrlOpener::setProgram("qv-no-such-program");
  EXPECT_TRUE(qv::UrlOpener::open("https://example.com/2")) << "accepted and recorded even if no browser starts";
  EXPECT_TRUE(qv::Log::contains("[Application] cannot start qv-no-such-program for https://example.com/2"));
  EXPECT_EQ(qv::UrlOpener::opened().size(), 2u);
}

std::vector<std::string> g_heard;

class AppEvents : public qv::Script<AppEvents> {
 public:
  void onApplicationFocus(bool f) override { g_heard.push_back(f ? "focus" : "blur"); }
  void onApplicationPause(bool p) override { g_heard.push_back(p ? "pause" : "resume"); }
};

TEST_F(DeviceServicesTest, FocusPauseQuitAndLowMemoryEvents) {
  g_heard.clear();
  qv::World world;
  world.makeCurrent();
  world.create("App").addComponent<AppEvents>();
  // The repeated setFocus(false) matches the current state and sends nothing: five calls leave
  // four entries.
  qv::Application::setFocus(false);
  qv::Application::setFocus(false);
  qv::Application::setPaused(true);
  qv::Application::setPaused(false);
  qv::Application::setFocus(true);
  EXPECT_EQ(g_heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"})) << "only changes are sent";

  int quits = 0, lows = 0;
  // Both listeners hold references to locals of this test, so they must not be called after it
  // returns.
  qv::Application::onQuit([&] { ++quits; });
  const int low = qv::Application::onLowMemory([&] { ++lows; });
  qv::Application::quit();
  // The request to quit is sent once; a second call reaches no listener, and quits stays at 1.
  qv::Application::quit();
  EXPECT_TRUE(qv::Application::quitRequested());
  EXPECT_EQ(quits, 1);
  qv::Application::notifyLowMemory();
  // Removal goes by the id from onLowMemory, so the second notice no longer raises lows.
  qv::Application::removeListener(low);
  qv::Application::notifyLowMemory();
  EXPECT_EQ(lows, 1);
  EXPECT_TRUE(qv::Log::contains("[Application] low memory"));
}

TEST_F(DeviceServicesTest, PersistentDataPathFollowsXdgThenHome) {
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  const char* savedHome = std::getenv("HOME");
  // The values are copied before any setenv, which may invalidate what getenv returned. The raw
  // pointers serve afterwards only as null tests, to tell an unset variable from an empty one.
  const std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";
  qv::Application::setProductName("princess");
  ::setenv("XDG_DATA_HOME", "/data/xdg", 1);
  ::setenv("HOME", "/home/player", 1);
  EXPECT_EQ(qv::Application::persistentDataPath(), "/data/xdg/princess/");
  ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
  // XDG paths must be absolute, so a relative one is treated as if it were unset and the folder
  // under HOME is used.
  EXPECT_EQ(qv::Application::persistentDataPath(), "/home/player/.local/share/princess/");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(qv::Application::persistentDataPath(), "/home/player/.local/share/princess/");
  // An explicit path wins over both variables. It gets a closing slash but no product name.
  qv::Application::setPersistentDataPath("/tmp/run1");
  EXPECT_EQ(qv::Application::persistentDataPath(), "/tmp/run1/");
  // The environment belongs to the whole process and must be put back. The checks above are
  // EXPECT, since a failing ASSERT would return before this point.
  savedXdg ? ::setenv("XDG_DATA_HOME", xdg.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
  savedHome ? ::setenv("HOME", home.c_str(), 1) : ::unsetenv("HOME");
}

}  // namespace
