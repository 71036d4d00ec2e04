#include "engine/review/ScreenCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/review/ScreenContents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/resource/Sprite.h"
#include "engine/ui/Text.h"

namespace {

using namespace qv;

// A 1080 x 1920 canvas drawn on a 540 x 960 screen: two reference pixels to a screen pixel.
class ScreenCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.makeCurrent();
    canvas = &world.create("Canvas");
    canvas->addComponent<ui::Canvas>();
  }
  GameObject& object(const char* name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
    GameObject& o = world.create(name, parent ? parent : canvas);
    o.transform().setLocalPosition({pos.x, pos.y, 0});
    o.transform().setSize(size);
    return o;
  }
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
    t.raycastTarget = false;
    return t;
  }
  // The readability rules alone (the layout rules have fixtures of their own below).
  std::vector<ScreenFault> faults() { return ScreenCheck::run(world, screen, {.checks = ScreenRules::Readability}); }
  std::vector<ScreenFault> layoutFaults(ScreenRules rules = {}) {
    rules.checks = ScreenRules::Layout;
    return ScreenCheck::run(world, screen, rules);
  }
  ui::Button& pressable(const char* name, Vec2 pos, Vec2 size, Color color, GameObject* parent = nullptr) {
    return box(name, pos, size, color, parent).gameObject().addComponent<ui::Button>();
  }
  static std::string rect(const ui::Rect& r) {
    auto n = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
    return "[" + n(r.x) + ", " + n(r.y) + ", " + n(r.width) + ", " + n(r.height) + "]";
  }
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

// Layout ------------------------------------------------------------------------------------------
// Reference rects below are [x, y, width, height] from the top-left of the 1080 x 1920 canvas: an
// object at (px, py) of size (w, h) spans x 540 + px - w/2 and y 960 - py - h/2.

TEST_F(ScreenCheckTest, TwoControlsThatOverlapAreNamedWithTheOverlap) {
  box("Background", {}, {1080, 1920}, Color::white()).raycastTarget = false;
  pressable("Submit", {-100, 0}, {300, 200}, Color::rgb(0x4A148C));
  pressable("Ok", {100, 0}, {300, 200}, Color::rgb(0x1B5E20));
  const auto fs = layoutFaults();
  ASSERT_EQ(fs.size(), 1u) << all(fs);
  EXPECT_EQ(fs[0].rule, "overlap");
  EXPECT_EQ(fs[0].object, "Canvas/Submit");
  EXPECT_EQ(fs[0].other, "Canvas/Ok");
  EXPECT_EQ(rect(fs[0].where), "[490, 860, 100, 200]");
  EXPECT_EQ(fs[0].figure, "its pressable area overlaps that of Canvas/Ok over [490, 860, 100, 200]");
}

TEST_F(ScreenCheckTest, ControlsInsideControlsHitAreasAndViewportsDoNotOverlap) {
  box("Background", {}, {1080, 1920}, Color::white()).raycastTarget = false;
  // A lock on its card: the inner control takes the press by design.
  auto& card = pressable("Card", {0, 500}, {500, 600}, Color::rgb(0x4A148C));
  pressable("Lock", {0, 0}, {300, 300}, Color::rgb(0x1B5E20), &card.gameObject());
  // A transparent hit area over a picture button, and a picture that lets presses through.
  pressable("Play", {0, -100}, {300, 200}, Color::rgb(0x4A148C));
  pressable("HitArea", {100, -100}, {300, 200}, Color::clear());
  auto& through = pressable("Through", {-100, -100}, {300, 200}, Color::rgb(0x1B5E20));
  through.gameObject().getComponent<ui::Image>()->raycastTarget = false;
  // A list's item scrolled out of its viewport lies beside a button outside the list.
  GameObject& viewport = object("Viewport", {-270, -600}, {540, 300});
  viewport.addComponent<ui::RectMask>();
  pressable("Item", {400, 0}, {300, 200}, Color::rgb(0x4A148C), &viewport);
  pressable("Beside", {200, -600}, {300, 200}, Color::rgb(0x1B5E20));
  const auto fs = layoutFaults();
  for (const auto& f : fs) EXPECT_NE(f.rule, "overlap") << f.describe();
}

TEST_F(ScreenCheckTest, ATextOrControlCoveredByWhatIsDrawnAboveItIsNamedWithItsCover) {
  box("Background", {}, {1080, 1920}, Color::white()).raycastTarget = false;
  text("Count", {0, 500}, {600, 100}, "1000 coins", Color::black(), 60).wrap = false;
  pressable("Rate", {0, -300}, {300, 200}, Color::rgb(0x4A148C));
  box("Chest", {0, 500}, {300, 200}, Color::rgb(0xFFC107)).raycastTarget = false;
  box("Ribbon", {0, -400}, {600, 100}, Color::rgb(0xEC407A)).raycastTarget = false;
  const auto fs = layoutFaults();
  ASSERT_EQ(fs.size(), 2u) << all(fs);
  EXPECT_EQ(fs[0].rule, "covered");
  EXPECT_EQ(fs[0].object, "Canvas/Count");
  EXPECT_EQ(fs[0].other, "Canvas/Chest");
  EXPECT_NE(fs[0].figure.find("(\"1000 coins\")"), std::string::npos) << fs[0].figure;
  // Only the glyphs count: the cover's bounds on them lie inside the chest's.
  EXPECT_GE(fs[0].where.x, 390);
  EXPECT_LE(fs[0].where.x + fs[0].where.width, 690);
  EXPECT_EQ(fs[1].object, "Canvas/Rate");
  EXPECT_EQ(fs[1].other, "Canvas/Ribbon");
  EXPECT_EQ(rect(fs[1].where), "[390, 1310, 300, 50]");
}

TEST_F(ScreenCheckTest, TextsCollideWhereTheirGlyphsMeetNotWhereTheirBoxesDo) {
  box("Background", {}, {1080, 1920}, Color::white()).raycastTarget = false;
  // Two wide boxes, one above the other's line: the short words lie far apart.
  text("Title", {0, 600}, {1000, 100}, "My Profile", Color::black(), 60);
  text("Coins", {0, 600}, {1000, 100}, "0", Color::black(), 40).alignment = ui::TextAnchor::MiddleRight;
  // Two words set on one spot.
  text("Question", {0, 0}, {600, 100}, "Do you like it?", Color::black(), 50);
  text("Mark", {150, 0}, {200, 100}, "Yes!", Color::black(), 50);
  const auto fs = layoutFaults();
  ASSERT_EQ(fs.size(), 1u) << all(fs);
  EXPECT_EQ(fs[0].rule, "covered");
  EXPECT_EQ(fs[0].object, "Canvas/Question");
  EXPECT_EQ(fs[0].other, "Canvas/Mark");
}

TEST_F(ScreenCheckTest, ACoverThatCannotBeSeenOrBelongsToTheControlIsExempt) {
  box("Background", {}, {1080, 1920}, Color::white()).raycastTarget = false;
  // A button's face, icon and caption cover one another: one control.
  auto& sound = pressable("Sound", {0, 600}, {300, 300}, Color::rgb(0x4A148C));
  box("Icon", {}, {150, 150}, Color::white(), &sound.gameObject()).raycastTarget = false;
  text("Caption", {0, -100}, {300, 80}, "Sound", Color::white(), 40, &sound.gameObject());
  // A text with a child of its own drawn over it.
  auto& price = text("Price", {0, 300}, {400, 100}, "500", Color::black(), 60);
  box("Coin", {-60, 0}, {60, 60}, Color::rgb(0xFFC107), &price.gameObject()).raycastTarget = false;
  // Over a text: a faint glow, a transparent hit area, and a picture whose transparent half lies
  // on it (the sprite's left half opaque, its right half clear).
  text("Hint", {0, 0}, {500, 100}, "Tap to play", Color::black(), 50).wrap = false;
  box("Glow", {0, 0}, {600, 120}, {1, 1, 1, 0.3f}).raycastTarget = false;
  box("Hit", {0, 0}, {600, 120}, Color::clear());
  auto pixels = std::make_shared<Pixmap>(2, 1);
  pixels->at(0, 0) = {0, 0, 0, 255};
  auto half = std::make_shared<Sprite>();
  half->name = "half";
  half->pixmap = pixels;
  half->size = {200, 100};
  auto& sparkle = box("Sparkle", {-400, 0}, {1000, 120}, Color::white());  // its clear right half on the text
  sparkle.sprite = half;
  sparkle.raycastTarget = false;
  const auto fs = layoutFaults();
  EXPECT_EQ(all(fs), "");
  // The same picture moved so that its opaque half lies on the text is a cover.
  sparkle.transform().setLocalPosition({300, 0, 0});
  const auto moved = layoutFaults();
  ASSERT_EQ(moved.size(), 1u) << all(moved);
  EXPECT_EQ(moved[0].object, "Canvas/Hint");
  EXPECT_EQ(moved[0].other, "Canvas/Sparkle");
}

TEST_F(ScreenCheckTest, TextsAndControlsInsideTheBannersStripAreNamed) {
  box("Background", {}, {1080, 1920}, Color::white()).raycastTarget = false;
  box("Floor", {0, -900}, {1080, 120}, Color::rgb(0xF7C6D9)).raycastTarget = false;  // a backdrop: no fault
  auto& sound = pressable("Sound", {-300, -820}, {150, 150}, Color::rgb(0x4A148C));
  text("Caption", {0, -100}, {200, 50}, "Sound", Color::black(), 40, &sound.gameObject());
  text("Timer", {200, -880}, {300, 60}, "Free spin", Color::black(), 40);
  ScreenRules rules;
  EXPECT_EQ(all(layoutFaults(rules)), "") << "no banner, no strip";
  rules.strips = {{"banner", {0, 885, 540, 75}}};  // 150 reference pixels at the bottom
  const auto fs = layoutFaults(rules);
  ASSERT_EQ(fs.size(), 2u) << all(fs);
  EXPECT_EQ(fs[0].rule, "strip");
  EXPECT_EQ(fs[0].object, "Canvas/Sound");
  EXPECT_EQ(fs[0].other, "banner");
  // The face from the strip's top down, and its caption's glyphs below it.
  EXPECT_NEAR(fs[0].where.x, 165, 1);
  EXPECT_NEAR(fs[0].where.y, 1770, 1);
  EXPECT_NEAR(fs[0].where.width, 150, 2);
  EXPECT_GT(fs[0].where.y + fs[0].where.height, 1870);
  EXPECT_LT(fs[0].where.y + fs[0].where.height, 1905);
  EXPECT_EQ(fs[1].object, "Canvas/Timer");
  EXPECT_NE(fs[1].figure.find("inside the banner's strip [0, 1770, 1080, 150]"), std::string::npos) << fs[1].figure;
}

TEST_F(ScreenCheckTest, APopupDrawnUnderAnObjectOfItsSceneIsNamedWithThatObject) {
  box("Background", {}, {1080, 1920}, Color::white()).raycastTarget = false;
  pressable("Home", {400, 800}, {150, 150}, Color::rgb(0xEC407A));  // behind the popup: dimmed on purpose
  auto& dim = box("ExitPopup", {}, {1080, 1920}, {0, 0, 0, 0.6f});
  box("Window", {}, {800, 600}, Color::white(), &dim.gameObject());
  pressable("Close", {350, 250}, {150, 150}, Color::rgb(0xEC407A), &dim.gameObject());
  box("Chest", {350, 250}, {200, 200}, Color::rgb(0xFFC107)).raycastTarget = false;  // drawn after the popup
  pressable("Profile", {-400, 800}, {200, 200}, Color::clear());  // a hit area, after the popup too
  ScreenRules rules;
  rules.popups = {"Canvas/ExitPopup"};
  const auto fs = layoutFaults(rules);
  ASSERT_EQ(fs.size(), 2u) << all(fs);
  EXPECT_EQ(fs[0].rule, "popup");
  EXPECT_EQ(fs[0].object, "Canvas/ExitPopup");
  EXPECT_EQ(fs[0].other, "Canvas/Chest");
  EXPECT_EQ(rect(fs[0].where), "[790, 610, 200, 200]");
  EXPECT_EQ(fs[1].other, "Canvas/Profile");
  EXPECT_NE(fs[1].figure.find("which catches the presses"), std::string::npos) << fs[1].figure;
  // Closed, the popup draws nothing: the chest covers nothing, the hit area lies on the home button's side.
  dim.gameObject().setActive(false);
  EXPECT_EQ(all(layoutFaults(rules)), "");
}

TEST_F(ScreenCheckTest, APopupOpenedAboveAnotherIsNotAFaultOfTheOneBelow) {
  box("Background", {}, {1080, 1920}, Color::white()).raycastTarget = false;
  auto& profile = box("ProfilePopup", {}, {1080, 1920}, {0, 0, 0, 0.6f});
  box("Window", {}, {900, 1200}, Color::white(), &profile.gameObject());
  pressable("Avatar", {0, 300}, {300, 300}, Color::rgb(0x4A148C), &profile.gameObject());
  auto& list = box("AvatarsPopup", {}, {1080, 1920}, {0, 0, 0, 0.6f});
  box("Window", {}, {800, 800}, Color::white(), &list.gameObject());
  pressable("Close", {300, 300}, {150, 150}, Color::rgb(0xEC407A), &list.gameObject());
  ScreenRules rules;
  rules.popups = {"Canvas/ProfilePopup", "Canvas/AvatarsPopup"};
  EXPECT_EQ(all(layoutFaults(rules)), "");
}

}  // namespace
