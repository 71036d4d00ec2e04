#include "PictureCheck.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/resource/PngCodec.h"
#include "support/TempDir.h"

namespace {

using qv::kill::PictureCheck;

std::vector<std::uint8_t> picture() {
  qv::Pixmap image(16, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x) image.at(x, y) = {std::uint8_t(x * 16), std::uint8_t(y * 32), 200, 255};
  return qv::PngCodec::withText(qv::PngCodec::encode(image), "Moment", "2026-12-17 09:05:03");
}

// A picture cut short anywhere, or with a changed byte, is found; the whole one is not.
TEST(PictureCheck, FindsPicturesThatAreNotWhole) {
  const std::vector<std::uint8_t> whole = picture();
  EXPECT_EQ(PictureCheck::fault(whole, "whole"), "");
  EXPECT_EQ(PictureCheck::fault({}, "empty"), "empty");
  for (size_t cut : {size_t(4), size_t(8), size_t(20), size_t(40), whole.size() / 2, whole.size() - 12, whole.size() - 1}) {
    SCOPED_TRACE(cut);
    const std::vector<std::uint8_t> part(whole.begin(), whole.begin() + long(cut));
    EXPECT_NE(PictureCheck::fault(part, "part"), "");
  }
  for (size_t at : {size_t(12), size_t(30), whole.size() / 2, whole.size() - 5}) {
    SCOPED_TRACE(at);
    std::vector<std::uint8_t> changed = whole;
    changed[at] ^= 0x40;
    EXPECT_NE(PictureCheck::fault(changed, "changed"), "");
  }
  std::vector<std::uint8_t> longer = whole;
  longer.push_back(0);
  EXPECT_EQ(PictureCheck::fault(longer, "longer"), "1 bytes after the end chunk");
}

// Under a folder: every *.png at any depth is looked at, other files are not.
TEST(PictureCheck, LooksAtEveryPictureUnderAFolder) {
  qv::test::TempDir dir("kill-pictures");
  const std::vector<std::uint8_t> whole = picture();
  auto write = [&](const std::string& name, size_t size) {
    std::filesystem::create_directories((dir.path() / name).parent_path());
    std::ofstream(dir.path() / name, std::ios::binary).write(reinterpret_cast<const char*>(whole.data()), long(size));
  };
  write("shot.png", whole.size());
  write("Quorvane/TempImages1.png", whole.size());
  write("Quorvane/TempImages2.png", whole.size() - 30);
  write("Quorvane/TempImages2.png.part", 10);
  PictureCheck check;
  const auto broken = check.brokenUnder(dir.path());
  ASSERT_EQ(broken.size(), 1u);
  EXPECT_TRUE(broken[0].starts_with((dir.path() / "Quorvane/TempImages2.png").string() + ": ")) << broken[0];
  EXPECT_EQ(check.lastSeen(), 3);
  // Once whole, a picture that changes is read again.
  write("Quorvane/TempImages2.png", whole.size());
  EXPECT_TRUE(check.brokenUnder(dir.path()).empty());
  write("shot.png", 100);
  EXPECT_EQ(check.brokenUnder(dir.path()).size(), 1u);
}

}  // namespace
