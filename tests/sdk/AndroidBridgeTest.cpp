/*
 * Exercises the Android layer through its public calls and then reads the results back from where
 * they land: log history, files under the data folder, the overlay queue and the vibrator's call
 * list. That state is process-wide, so the AndroidBridge fixture points the data folder at a
 * temporary directory and empties the caches around each test that touches files or the overlay.
 * The tests of pure string functions run without the fixture, and the vibrator test clears its own
 * call list.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "sdk/SdkEnvironment.h"
#include "sdk/android/Activity.h"
#include "sdk/android/DeviceInfo.h"
#include "sdk/android/Logger.h"
#include "sdk/android/PlatformOverlay.h"
#include "sdk/android/Toast.h"
#include "sdk/android/Vibrator.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace qv;
using namespace qv::android;

// A file that cannot be opened gives an empty vector, so a missing log shows up as a failed size
// check. getline strips the newline, which is why the expected lines carry none.
std::vector<std::string> readLines(const std::string& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class AndroidBridge : public ::testing::Test {
 protected:
  // The cached advertising id is forgotten as well as the folder changed; an id kept from an
  // earlier test would otherwise be returned without touching this test's directory.
  void SetUp() override {
    sdk::SdkEnvironment::setDataFolder(dir.path().string());
    DeviceInfo::forget();
    PlatformOverlay::clear();
    Log::clearHistory();
  }
  void TearDown() override {
    sdk::SdkEnvironment::setDataFolder("");
    DeviceInfo::forget();
    PlatformOverlay::clear();
  }
  test::TempDir dir{"android-bridge"};
};

TEST_F(AndroidBridge, LoggerWritesEachLineToTheSystemLogAndOneFileRecord) {
  Logger::logMessage("[Consent] GatherConsent");
  // The space after \x01 matters: b is a hex digit, so without the space the compiler would read
  // it as part of the escape.
  Logger::logWarning("[SDK] two\nlines\tand\x01 bell");
  Logger::logError("[Dispatcher] failed");

  EXPECT_TRUE(Log::contains("[Consent] GatherConsent"));
  EXPECT_TRUE(Log::contains("[SDK] two\nlines"));  // the system log keeps the message unchanged
  // Three calls must give exactly three lines even though the second message holds a newline,
  // because the file copy is escaped while the system log is not.
  const auto lines = readLines(dir.file("logs/system.log"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "I [Consent] GatherConsent");
  EXPECT_EQ(lines[1], "W [SDK] two\\nlines\\tand\\x01 bell");
  EXPECT_EQ(lines[2], "E [Dispatcher] failed");
}

// The zero-byte case passes an explicit length of 5, since building the string from the literal
// alone would stop after "nul". Backslashes pass through unchanged, so the escaping cannot be
// reversed: a real newline and a typed backslash followed by n look the same in the file.
TEST(AndroidLogger, EscapesOnlyControlCharacters) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"plain text", "plain text"},
      {"a\nb", "a\\nb"},
      {"a\r\nb", "a\\r\\nb"},
      {"tab\there", "tab\\there"},
      {std::string("nul\0x", 5), "nul\\x00x"},
      {"del\x7f", "del\\x7F"},
      {"back\\slash \"quoted\" ünïcode", "back\\slash \"quoted\" ünïcode"},
  };
  for (const auto& c : cases) EXPECT_EQ(Logger::escapeForFile(c.in), c.out) << c.in;
}

TEST_F(AndroidBridge, AdvertisingIdIsStableAcrossLaunchesAndNeverLogged) {
  const std::string id = DeviceInfo::getAdvertisingId(Activity::current());
  EXPECT_TRUE(DeviceInfo::isAdvertisingId(id)) << id;
  DeviceInfo::forget();  // a new launch reads it back from the device's preferences
  EXPECT_EQ(DeviceInfo::getAdvertisingId(Activity::current()), id);

  {
    // The inner block closes the stream, which puts the bad text on disk before the next read.
    // Clearing the cache afterwards forces that read, and an invalid stored value must be replaced
    // by a new id.
    std::ofstream out(dir.file("device/advertising_id"), std::ios::trunc);
    out << "not-an-id; rm -rf /\n";
  }
  DeviceInfo::forget();
  const std::string replaced = DeviceInfo::getAdvertisingId(Activity::current());
  EXPECT_TRUE(DeviceInfo::isAdvertisingId(replaced));
  EXPECT_NE(replaced, id);
  EXPECT_TRUE(Log::contains("stored advertising id"));
  // History was cleared in SetUp and covers both launches, so neither the first id nor its
  // replacement may appear, even in the message about the rejected value.
  for (const auto& line : Log::history()) {
    EXPECT_EQ(line.find(id), std::string::npos);
    EXPECT_EQ(line.find(replaced), std::string::npos);
  }
}

TEST(AndroidDeviceInfo, RecognisesAdvertisingIds) {
  EXPECT_TRUE(DeviceInfo::isAdvertisingId("0f1e2d3c-4b5a-4978-8796-a5b4c3d2e1f0"));
  EXPECT_FALSE(DeviceInfo::isAdvertisingId("0F1E2D3C-4B5A-4978-8796-A5B4C3D2E1F0"));  // upper case
  EXPECT_FALSE(DeviceInfo::isAdvertisingId("0f1e2d3c-4b5a-3978-8796-a5b4c3d2e1f0"));  // not version 4
  EXPECT_FALSE(DeviceInfo::isAdvertisingId("0f1e2d3c-4b5a-4978-c796-a5b4c3d2e1f0"));  // bad variant
  EXPECT_FALSE(DeviceInfo::isAdvertisingId("0f1e2d3c4b5a49788796a5b4c3d2e1f0"));
  EXPECT_FALSE(DeviceInfo::isAdvertisingId(""));
}

TEST_F(AndroidBridge, ToastsQueueOnTheOverlayForTheirDuration) {
  World world;
  world.makeCurrent();
  Toast::makeText(Activity::current(), "Logs Enabled", Toast::LENGTH_SHORT).show();
  Toast::makeText(Activity::current(), "Sorry, No Internet Connection!", Toast::LENGTH_LONG).show();
  Toast::makeText(Activity::current(), "odd duration", 7).show();  // anything but long is short

  ASSERT_EQ(PlatformOverlay::shown().size(), 3u);
  EXPECT_TRUE(PlatformOverlay::wasShown("Logs Enabled"));
  const struct {
    double at;
    const char* text;
  } timeline[] = {{0.0, "Logs Enabled"}, {1.99, "Logs Enabled"}, {2.0, "Sorry, No Internet Connection!"},
                  {5.49, "Sorry, No Internet Connection!"}, {5.5, "odd duration"}, {7.49, "odd duration"}};
  // Toasts run one after another: short lasts 2.0 s and long 3.5 s, giving 0 to 2.0, 2.0 to 5.5
  // and 5.5 to 7.5. Each start is inclusive and each end exclusive, so at 2.0 the second toast is
  // already showing.
  for (const auto& t : timeline) {
    auto current = PlatformOverlay::current(t.at);
    ASSERT_TRUE(current) << t.at;
    EXPECT_EQ(current->text, t.text) << t.at;
  }
  EXPECT_FALSE(PlatformOverlay::current(7.5));
}

TEST(AndroidVibrator, RecordsCallsThroughTheActivitysService) {
  Vibrator* vibrator = Activity::current().getSystemService("vibrator");
  ASSERT_NE(vibrator, nullptr);
  EXPECT_EQ(Activity::current().getSystemService("camera"), nullptr);
  // No fixture resets the vibrator, so the list is emptied before use and again at the end to
  // leave nothing for other tests.
  vibrator->clearCalls();
  vibrator->vibrate(50);
  vibrator->vibrate(-1);
  vibrator->cancel();
  // The negative duration leaves no record, so the cancel call sits at index 1 directly after the
  // 50 ms vibration.
  ASSERT_EQ(vibrator->calls().size(), 2u);
  EXPECT_EQ(vibrator->calls()[0].milliseconds, 50);
  EXPECT_FALSE(vibrator->calls()[0].cancel);
  EXPECT_TRUE(vibrator->calls()[1].cancel);
  vibrator->clearCalls();
}

}  // namespace
