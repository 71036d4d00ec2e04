// The looks gallery: newest first, paged, one opened, deleted only that one.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/resource/PngCodec.h"
#include "game/studio/LooksGallery.h"
#include "game/studio/WardrobeFixture.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// Fills a temporary data folder with small pictures of known age and drives the gallery component
// through its own methods. Pictures are saved before Open, and the thumbnails are then read slot
// by slot to check order, paging and what is left after a deletion. The data path is static, so
// the fixture restores it before removing the folder.
class GalleryTest : public WardrobeTest {
 protected:
  void SetUp() override {
    WardrobeTest::SetUp();
    root = fs::temp_directory_path() / ("qv-gallery-" + std::to_string(::getpid()));
    fs::remove_all(root);
    // The picture subfolder is made here because save() writes through an ofstream, which does not
    // create directories.
    fs::create_directories(root / "Quorvane");
    previous = Application::persistentDataPath();
    Application::setPersistentDataPath(root.string());
  }
  void TearDown() override {
    Application::setPersistentDataPath(previous);
    fs::remove_all(root);
  }
  // A small picture saved `age` seconds ago.
  void save(const std::string& name, int age) {
    const std::vector<uint8_t> rgb(4 * 4 * 3, 200);
    const auto png = PngCodec::encodeRgb(rgb, 4, 4);
    const fs::path p = root / "Quorvane" / name;
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // The stream above is a temporary, closed at the end of its statement. The time must be set
    // after that, or writing the data would replace it with the current time.
    fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::seconds(age));
  }
  std::string shownLook(LooksGallery& g, size_t slot) {
    ui::Image* i = g.thumbnails[slot].get();
    // A slot counts as empty when its object is hidden or has no sprite. Otherwise the sprite's
    // name is taken as the picture's path.
    if (!i->gameObject().activeSelf() || !i->sprite) return "-";
    return fs::path(i->sprite->name).filename().string();
  }
  fs::path root;
  std::string previous;
};

TEST_F(GalleryTest, NewestFirstSixAPageAndOnlyPictures) {
  // Ages run from 99 s for picture 1 down to 92 s for picture 8.
  for (int n = 1; n <= 8; ++n) save("TempImages2026_" + std::to_string(n) + ".png", 100 - n);  // 8 is the newest
  // Both extra files have age 0, so if either were listed it would take slot 0 from picture 8.
  save("notes.txt", 0);
  save("Other.png", 0);
  load("Indian Princess");
  LooksGallery& g = *find("DressUp")->getComponent<LooksGallery>();
  g.Open();
  EXPECT_TRUE(shown("LooksGallery"));
  EXPECT_EQ(shownLook(g, 0), "TempImages2026_8.png");
  EXPECT_EQ(shownLook(g, 5), "TempImages2026_3.png");
  EXPECT_EQ(h().text("LooksGallery/Page").value_or(""), "1 / 2");
  g.NextPage();
  // Eight pictures at six a page leave 2 and 1 for the second page. Slot 2 must be cleared and not
  // keep its picture from the first page.
  EXPECT_EQ(shownLook(g, 0), "TempImages2026_2.png");
  EXPECT_EQ(shownLook(g, 1), "TempImages2026_1.png");
  EXPECT_EQ(shownLook(g, 2), "-");
  g.NextPage();
  // page() counts from 0 while the label counts from 1, so 1 here is the page labelled 2 / 2.
  EXPECT_EQ(g.page(), 1) << "no page past the last";
  g.PrevPage();
  EXPECT_EQ(shownLook(g, 0), "TempImages2026_8.png");
}

TEST_F(GalleryTest, DeletingRemovesOnlyTheOpenedPictureAfterTheQuestion) {
  save("TempImages2026_1.png", 20);
  save("TempImages2026_2.png", 10);
  load("Indian Princess");
  LooksGallery& g = *find("DressUp")->getComponent<LooksGallery>();
  g.Open();
  // Slot 1 holds the older picture. Opening it, and not the first slot, shows that deletion
  // follows the opened look.
  g.OpenLook(1);
  EXPECT_EQ(fs::path(g.openedLook()).filename(), "TempImages2026_1.png");
  EXPECT_TRUE(shown("Viewer"));
  g.AskDelete();
  EXPECT_TRUE(shown("DeleteQuestion"));
  g.CancelDelete();
  EXPECT_TRUE(fs::exists(root / "Quorvane" / "TempImages2026_1.png"));
  // Cancelling drops the question but leaves the look open, so it can be asked again without
  // another OpenLook.
  g.AskDelete();
  g.ConfirmDelete();
  EXPECT_FALSE(fs::exists(root / "Quorvane" / "TempImages2026_1.png"));
  EXPECT_TRUE(fs::exists(root / "Quorvane" / "TempImages2026_2.png"));
  EXPECT_FALSE(shown("Viewer"));
  EXPECT_EQ(shownLook(g, 0), "TempImages2026_2.png");
  EXPECT_EQ(shownLook(g, 1), "-");

  Log::clearHistory();
  // One picture is left, so slot 3 is empty: the viewer must stay closed and the slot be named in
  // the log.
  g.OpenLook(3);
  EXPECT_FALSE(shown("Viewer"));
  EXPECT_TRUE(Log::contains("LooksGallery: no picture in slot 3"));
}

TEST_F(GalleryTest, AnEmptyOrMissingFolderShowsTheEmptyText) {
  // SetUp made this folder, so it is removed to make Open meet a missing one.
  fs::remove_all(root / "Quorvane");
  load("Indian Princess");
  LooksGallery& g = *find("DressUp")->getComponent<LooksGallery>();
  g.Open();
  EXPECT_TRUE(shown("LooksGallery/Empty"));
  for (size_t k = 0; k < g.thumbnails.size(); ++k) EXPECT_EQ(shownLook(g, k), "-");
}

}  // namespace
}  // namespace qv::test
