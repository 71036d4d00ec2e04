// Capture of the finished look: the file name's time stamp, pictures of other moments never
// replaced and one of the same second replaced, the picture read back, and the failures that must lose nothing.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/resource/PngCodec.h"
#include "game/studio/GeneralScript.h"
#include "game/studio/WardrobeFixture.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// Checks how a capture gets its file name, where it is saved and how it is read back. The fixture
// points the persistent data path at a temporary folder, and a replaceable clock fixes the time
// stamp, so exact file names can be expected. A capture is started through the static
// GeneralScript instance, needs a loaded scene, and finishes over the following frames. Its saved
// path is then read from imageFinalPath.
std::tm moment(int y, int mo, int d, int h, int mi, int s) {
  std::tm t{};
  // std::tm counts years from 1900 and months from 0, so 2026 is stored as 126 and December as 11.
  t.tm_year = y - 1900;
  t.tm_mon = mo - 1;
  t.tm_mday = d;
  t.tm_hour = h;
  t.tm_min = mi;
  t.tm_sec = s;
  return t;
}

class CaptureTest : public WardrobeTest {
 protected:
  void SetUp() override {
    WardrobeTest::SetUp();
    folder = fs::temp_directory_path() / ("qv-capture-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    previousPath = Application::persistentDataPath();
    Application::setPersistentDataPath(folder.string());
  }
  void TearDown() override {
    GeneralScript::setLocalTime({});
    Application::setPersistentDataPath(previousPath);
    fs::remove_all(folder);
  }
  // Takes the plain capture at `t` and runs the frames it spans.
  std::string captureAt(const std::tm& t) {
    GeneralScript::setLocalTime([t] { return t; });
    GeneralScript::_instance->TakeScreenShot(nullptr, nullptr);
    h().stepFrames(3);
    return GeneralScript::_instance->imageFinalPath;
  }
  int files() const {
    return int(std::distance(fs::directory_iterator(folder / "Quorvane"), fs::directory_iterator{}));
  }
  static std::string momentIn(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return PngCodec::textOf(bytes, GeneralScript::kMomentKeyword).value_or("<none>");
  }
  fs::path folder;
  std::string previousPath;
};

TEST(CaptureName, TheStampDropsLeadingZeros) {
  struct Case {
    std::tm at;
    const char* stamp;
  };
  // Parts are joined unpadded, so 1:23:45 and 12:34:05 on the same day both give 12345. Midnight
  // still prints one digit per part, giving 000.
  const Case cases[] = {
      {moment(2026, 12, 17, 9, 5, 3), "20261217_953"},
      {moment(2026, 1, 2, 3, 4, 5), "202612_345"},
      {moment(2026, 1, 2, 1, 23, 45), "202612_12345"},
      {moment(2026, 1, 2, 12, 34, 5), "202612_12345"},
      {moment(2026, 10, 10, 0, 0, 0), "20261010_000"},
  };
  for (const Case& c : cases) EXPECT_EQ(GeneralScript::stampOf(c.at), c.stamp);
}

TEST_F(CaptureTest, ALaterCaptureOfTheSameNameKeepsTheEarlierPicture) {
  load("Indian Princess");
  const std::string first = captureAt(moment(2026, 1, 2, 1, 23, 45));
  EXPECT_EQ(first, (folder / "Quorvane" / "TempImages202612_12345.png").string());
  const auto firstSize = fs::file_size(first);
  const std::string second = captureAt(moment(2026, 1, 2, 12, 34, 5));
  EXPECT_EQ(second, (folder / "Quorvane" / "TempImages202612_12345-2.png").string());
  // In the same second as the second picture: it replaces that one, the first stays.
  const std::string third = captureAt(moment(2026, 1, 2, 12, 34, 5));
  EXPECT_EQ(third, second);
  EXPECT_EQ(fs::file_size(first), firstSize);
  const std::string fourth = captureAt(moment(2026, 1, 2, 1, 23, 45));
  EXPECT_EQ(fourth, first);
  SpritePtr picture = GeneralScript::LoadSprite(second);
  ASSERT_NE(picture, nullptr);
  EXPECT_GT(picture->size.x, 0);
  EXPECT_EQ(files(), 2);
}

// What a picture under the capture's name carries decides: the same second is replaced (whoever
// saved it, so also a picture of an earlier launch), another moment or none readable is kept.
TEST_F(CaptureTest, ACaptureInTheSameSecondAsThePictureOfItsNameReplacesIt) {
  load("Indian Princess");
  const std::tm at = moment(2026, 1, 2, 1, 23, 45);
  const fs::path base = folder / "Quorvane" / "TempImages202612_12345.png";
  struct Case {
    const char* carries;  // "": a picture without a moment
    bool replaced;
  };
  const Case cases[] = {{"2026-01-02 01:23:45", true}, {"2026-01-02 12:34:05", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.carries);
    fs::remove_all(folder / "Quorvane");
    fs::create_directories(folder / "Quorvane");
    const std::vector<uint8_t> tiny = PngCodec::encode(Pixmap(2, 2));
    const std::vector<uint8_t> earlier = *c.carries ? PngCodec::withText(tiny, GeneralScript::kMomentKeyword, c.carries) : tiny;
    std::ofstream(base, std::ios::binary).write(reinterpret_cast<const char*>(earlier.data()), std::streamsize(earlier.size()));
    const std::string saved = captureAt(at);
    EXPECT_EQ(saved == base.string(), c.replaced) << saved;
    EXPECT_EQ(fs::file_size(base) == earlier.size(), !c.replaced);
    EXPECT_EQ(files(), c.replaced ? 1 : 2);
    EXPECT_EQ(momentIn(saved), "2026-01-02 01:23:45");
  }
}

TEST_F(CaptureTest, TheAutomaticCaptureShowsThePictureWithTheCameraSound) {
  DressUp& d = loadToWardrobe("Indian Princess");
  d.OkBtnClickCameraOn();
  h().stepSeconds(0.7);
  GeneralScript::setLocalTime([] { return moment(2026, 3, 4, 5, 6, 7); });
  d.GoForSS();
  // Checked before any frame is stepped: the panels must already be hidden when the picture is
  // taken.
  for (const char* o : {"MainGrid", "SemiFinalGrid", "CoinsPanel"}) EXPECT_FALSE(shown(o)) << o;
  h().stepFrames(3);
  EXPECT_TRUE(fs::exists(folder / "Quorvane" / "TempImages202634_567.png"));
  EXPECT_TRUE(shown("PanelForCapture"));
  EXPECT_FALSE(shown("PanelForCapture/Flash"));
  EXPECT_NE(d.panels.CaptureImage->sprite, nullptr);
  EXPECT_EQ(soundsFrom("Camera"), 1);
}

TEST_F(CaptureTest, APictureThatCannotBeReadGivesNoSpriteAndOneLine) {
  const fs::path empty = folder / "empty.png", corrupt = folder / "corrupt.png";
  std::ofstream(empty).close();
  // The hex escape ends at P, which is not a hex digit. The file thus opens with the first four
  // bytes of the PNG signature and fails only further in.
  std::ofstream(corrupt) << "\x89PNG not really";
  for (const std::string& path : {std::string(), (folder / "missing.png").string(), empty.string(), corrupt.string()}) {
    SCOPED_TRACE(path);
    // Cleared for each path, so the count of one belongs to that load alone.
    Log::clearHistory();
    EXPECT_EQ(GeneralScript::LoadSprite(path), nullptr);
    EXPECT_EQ(Log::history().size(), 1u);
  }
}

TEST_F(CaptureTest, AnUnwritableFolderSavesNothingAndLosesNothing) {
  load("Indian Princess");
  const std::string kept = captureAt(moment(2026, 5, 5, 5, 5, 5));
  // Without a first saved path, the later comparison with kept would hold for two empty strings
  // and prove nothing.
  ASSERT_FALSE(kept.empty());
  // The data folder's "Quorvane" replaced by a plain file: the folder cannot be made.
  const fs::path other = fs::temp_directory_path() / ("qv-capture-file-" + std::to_string(::getpid()));
  fs::create_directories(other);
  std::ofstream(other / "Quorvane") << "not a folder";
  Application::setPersistentDataPath(other.string());
  Log::clearHistory();
  GeneralScript::_instance->TakeScreenShot(nullptr, nullptr);
  h().stepFrames(3);
  EXPECT_TRUE(Log::contains("capture: cannot make"));
  EXPECT_EQ(GeneralScript::_instance->imageFinalPath, kept) << "the last saved picture is still named";
  EXPECT_TRUE(fs::exists(kept));
  // This folder lies outside the fixture's own, so TearDown does not remove it.
  fs::remove_all(other);
}

}  // namespace
}  // namespace qv::test
