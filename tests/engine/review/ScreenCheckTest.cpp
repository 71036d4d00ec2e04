/*
 * Builds small screens from images, texts and buttons, runs the checker over them and compares the
 * faults it names. The fixture places objects under one canvas in reference pixels, while the
 * checker is also given the half-sized screen. Later objects are drawn over earlier ones, so the
 * order of creation decides what lies behind a text and what hides it. The last test reads such a
 * screen as a list of drawn objects and checks its JSON form.
 */
#include "engine/review/ScreenCheck.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/review/ScreenContents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace {

using namespace qv;

// A 1080 x 1920 canvas drawn on a 540 x 960 screen: two reference pixels to a screen pixel.
class ScreenCheckTest : public ::testing::Test {
 protected:
  // The world is made current before anything is created in it. The canvas comes first because the
  // helpers use it as the default parent.
  void SetUp() override {
    world.makeCurrent();
    canvas = &world.create("Canvas");
    canvas->addComponent<ui::Canvas>();
  }
  // The position is the offset of the object's centre from its parent's centre, with y pointing
  // up. No parent means the canvas.
  GameObject& object(const char* name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
    GameObject& o = world.create(name, parent ? parent : canvas);
    o.transform().setLocalPosition({pos.x, pos.y, 0});
    o.transform().setSize(size);
    return o;
  }
  // raycastTarget is left at its default, so tests switch it off for pictures that should take no
  // presses.
  ui::Image& box(const char* name, Vec2 pos, Vec2 size, Color color, GameObject* parent = nullptr) {
    auto& img = object(name, pos, size, parent).addComponent<ui::Image>();
    img.color = color;
    return img;
  }
  ui::Text& text(const char* name, Vec2 pos, Vec2 size, std::string s, Color color, int font = 40,
                 GameObject* parent = nullptr) {
    auto& t = object(name, pos, size, parent).addComponent<ui::Text>();
    t.text = std::move(s);
    t.color = color;
    t.fontSize = font;
    // Keeps a caption from taking the presses meant for the button under it.
    t.raycastTarget = false;
    return t;
  }
  std::vector<ScreenFault> faults() { return ScreenCheck::run(world, screen); }
  // One line per fault. Comparing this with "" instead of counting makes a failing test print the
  // faults themselves.
  static std::string all(const std::vector<ScreenFault>& fs) {
    std::string out;
    for (const auto& f : fs) out += f.describe() + "\n";
    return out;
  }
  World world;
  GameObject* canvas = nullptr;
  const Vec2 screen{540, 960};
};

TEST(ScreenCheckContrast, FollowsTheRelativeLuminanceFormula) {
  // The formula is (lighter + 0.05) / (darker + 0.05): white on black is 1.05 / 0.05 = 21, and
  // equal colours give 1. The grey lies just under the 4.5 that normal text needs.
  EXPECT_NEAR(ScreenCheck::contrast(Color::white(), Color::black()), 21.f, 0.01f);
  EXPECT_NEAR(ScreenCheck::contrast(Color::white(), Color::white()), 1.f, 0.001f);
  EXPECT_NEAR(ScreenCheck::contrast(Color::rgb(0x777777), Color::white()), 4.48f, 0.02f);
}

TEST_F(ScreenCheckTest, AReadableScreenHasNoFaults) {
  box("Background", {}, {1080, 1920}, Color::rgb(0xFFF3F8)).raycastTarget = false;
  text("Title", {0, 500}, {900, 160}, "Welcome", Color::rgb(0x4A148C), 80);
  auto& play = box("Play", {0, 0}, {400, 160}, Color::rgb(0x4A148C));
  play.gameObject().addComponent<ui::Button>();
  // White must be judged against the button's dark face; against the pale background further down
  // it would fail.
  text("Label", {0, 0}, {400, 160}, "PLAY", Color::white(), 48, &play.gameObject());
  EXPECT_EQ(all(faults()), "");
}

TEST_F(ScreenCheckTest, LowContrastTextIsNamedWithItsRatio) {
  box("Background", {}, {1080, 1920}, Color::rgb(0xF7C6D9)).raycastTarget = false;
  text("Hint", {0, 0}, {900, 100}, "Tap to play", Color::white(), 40);
  const auto fs = faults();
  ASSERT_EQ(fs.size(), 1u) << all(fs);
  EXPECT_EQ(fs[0].object, "Canvas/Hint");
  EXPECT_EQ(fs[0].rule, "contrast");
  EXPECT_NE(fs[0].figure.find("contrast 1.5:1, needs 4.5:1"), std::string::npos) << fs[0].figure;
}

// The same white on pink that fails in the test above, so being switched off is what spares it.
TEST_F(ScreenCheckTest, TheCaptionOfAControlSwitchedOffIsExempt) {
  box("Background", {}, {1080, 1920}, Color::rgb(0xF7C6D9)).raycastTarget = false;
  auto& face = box("Off", {0, 0}, {400, 160}, Color::rgb(0xF7C6D9));
  face.gameObject().addComponent<ui::Button>().setInteractable(false);
  text("Label", {}, {400, 160}, "greyed", Color::white(), 40, &face.gameObject());
  EXPECT_EQ(all(faults()), "");
}

TEST_F(ScreenCheckTest, LargeTextNeedsOnlyThreeToOne) {
  // Mid grey on white: about 3.5:1.
  box("Background", {}, {1080, 1920}, Color::white()).raycastTarget = false;
  // Size 65 passes as regular text and 50 passes when bold, while bold 49 is still held to 4.5:1.
  // The three share one colour, so only size and weight can separate them.
  text("Big", {0, 300}, {1000, 200}, "Large", Color::rgb(0x888888), 65);
  text("BoldTitle", {0, 0}, {1000, 200}, "Bold", Color::rgb(0x888888), 50).bold = true;
  text("Small", {0, -300}, {1000, 200}, "Small", Color::rgb(0x888888), 49).bold = true;
  const auto fs = faults();
  ASSERT_EQ(fs.size(), 1u) << all(fs);
  EXPECT_EQ(fs[0].object, "Canvas/Small");
}

TEST_F(ScreenCheckTest, TextCoveredByAPanelIsNotChecked) {
  box("Background", {}, {1080, 1920}, Color::white()).raycastTarget = false;
  text("Hidden", {0, 0}, {900, 100}, "white on white, under the panel", Color::white());
  // Created last, so it is drawn over the text. White on white would otherwise be a contrast
  // fault.
  box("Panel", {}, {1080, 600}, Color::rgb(0x4A148C)).raycastTarget = false;
  EXPECT_EQ(all(faults()), "");
}

TEST_F(ScreenCheckTest, SmallControlsAreNamedButTheirWholePressableAreaCounts) {
  box("Background", {}, {1080, 1920}, Color::white()).raycastTarget = false;
  // Only the width is too small, 100 against 130; the height of 140 would pass.
  auto& tiny = box("Tiny", {-300, 0}, {100, 140}, Color::rgb(0x4A148C));
  tiny.gameObject().addComponent<ui::Button>();
  // A small picture inside a larger transparent hit area passes.
  auto& padded = box("Padded", {300, 0}, {140, 140}, Color::clear());
  padded.gameObject().addComponent<ui::Button>();
  // The 60 x 60 picture takes no presses itself; what counts is the 140 x 140 parent, though it is
  // invisible.
  box("Icon", {}, {60, 60}, Color::rgb(0x4A148C), &padded.gameObject()).raycastTarget = false;
  // A control that is switched off takes no presses: not checked.
  auto& off = box("Off", {0, -500}, {50, 50}, Color::rgb(0x4A148C));
  off.gameObject().addComponent<ui::Button>().setInteractable(false);
  const auto fs = faults();
  ASSERT_EQ(fs.size(), 1u) << all(fs);
  EXPECT_EQ(fs[0].object, "Canvas/Tiny");
  // The figure is in reference pixels; on this screen the same area is 50 x 70.
  EXPECT_EQ(fs[0].figure, "pressable area 100 x 140, needs 130 x 130");
}

TEST_F(ScreenCheckTest, TextLargerThanItsBoxOverflows) {
  box("Background", {}, {1080, 1920}, Color::white()).raycastTarget = false;
  // Wrapped text runs out of height and unwrapped text out of width, and both come under the same
  // rule. The faults are expected in the order of creation.
  text("Wrapped", {0, 300}, {300, 60}, "far too many words for this small box", Color::black(), 40);
  text("Long", {0, -300}, {200, 80}, "unwrapped line", Color::black(), 40).wrap = false;
  const auto fs = faults();
  ASSERT_EQ(fs.size(), 2u) << all(fs);
  EXPECT_EQ(fs[0].object, "Canvas/Wrapped");
  EXPECT_EQ(fs[0].rule, "overflow");
  EXPECT_EQ(fs[1].object, "Canvas/Long");
  EXPECT_EQ(fs[1].rule, "overflow");
}

TEST_F(ScreenCheckTest, TextCutByAMaskOrTheScreenEdgeIsClipped) {
  box("Background", {}, {1080, 1920}, Color::white()).raycastTarget = false;
  // The window spans x from -200 to 200, while the text's box inside it runs from 150 - 250 = -100
  // to 400, past the right edge.
  GameObject& window = object("Window", {0, 300}, {400, 200});
  window.addComponent<ui::RectMask>();
  text("Cut", {150, 0}, {500, 100}, "half outside the window", Color::black(), 40, &window).wrap = false;
  // No mask here: the box runs from 350 to 650, and the canvas ends at 540.
  text("Edge", {500, -300}, {300, 100}, "past the edge", Color::black(), 40).wrap = false;
  const auto fs = faults();
  ASSERT_EQ(fs.size(), 2u) << all(fs);
  EXPECT_EQ(fs[0].object, "Canvas/Window/Cut");
  EXPECT_EQ(fs[0].rule, "clipped");
  EXPECT_EQ(fs[1].object, "Canvas/Edge");
  EXPECT_EQ(fs[1].rule, "clipped");
}

TEST_F(ScreenCheckTest, ContentsListEveryDrawnGraphicWithItsPlaceAndWhetherItTakesPresses) {
  box("Background", {}, {1080, 1920}, Color::white()).raycastTarget = false;
  auto& play = box("Play", {0, -200}, {400, 160}, Color::rgb(0xEC407A));
  play.gameObject().addComponent<ui::Button>();
  text("Label", {}, {400, 160}, "PLAY", Color::white(), 48, &play.gameObject()).bold = true;
  // Has no graphic, so it must not be listed; three objects are expected below, and the canvas is
  // not among them either.
  world.create("Empty", canvas);
  const auto doc = nlohmann::json::parse(ScreenContents::toJson(ScreenContents::read(world, screen), screen, "Menu"));
  EXPECT_EQ(doc["scene"], "Menu");
  EXPECT_EQ(doc["screen"], nlohmann::json::array({540, 960}));
  ASSERT_EQ(doc["objects"].size(), 3u) << doc.dump(1);
  const auto& button = doc["objects"][1];
  EXPECT_EQ(button["path"], "Canvas/Play");
  // Screen pixels from the top left corner: half of 400 x 160 is 200 x 80. The centre is at x =
  // 270 and, 200 reference pixels below the middle, at y = 480 + 100 = 580, so the corner is (170,
  // 540).
  EXPECT_EQ(button["rect"], nlohmann::json::array({170, 540, 200, 80}));
  // Alpha is written as the last two digits.
  EXPECT_EQ(button["color"], "#EC407AFF");
  EXPECT_EQ(button["sprite"], "");
  EXPECT_EQ(button["pressable"], true);
  EXPECT_EQ(button["control"], "Canvas/Play");
  const auto& label = doc["objects"][2];
  EXPECT_EQ(label["text"], "PLAY");
  EXPECT_EQ(label["fontSize"], 48);
  EXPECT_EQ(label["bold"], true);
  EXPECT_EQ(label["pressable"], false);
  // The key is left out, not empty, although the label sits inside a button.
  EXPECT_FALSE(label.contains("control"));
  EXPECT_EQ(doc["objects"][0]["pressable"], false);
}

}  // namespace
