#include "engine/render/FillGeometry.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/core/World.h"
#include "engine/resource/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Gui.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/core/Behaviour.h"

namespace {

using qv::ui::Image;

// A 1080 x 1920 canvas drawn on a 108 x 192 surface: 10 reference units per pixel, the
// reference origin at pixel (54, 96).
class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.makeCurrent();
    canvas = &world.create("Canvas");
    canvas->addComponent<qv::ui::Canvas>();
    renderer = qv::render::Renderer::offscreen(108, 192);
    ASSERT_TRUE(renderer);
    // Black gives the pixel checks a known value wherever nothing is drawn.
    renderer->background = qv::Color::black();
  }
  // Position and size are in reference units, measured from the canvas centre with y pointing up.
  // Pixels count downwards, so a box at (-300, 500) has its centre at pixel (54 - 30, 96 - 50) =
  // (24, 46).
  Image& box(const char* name, qv::Vec3 pos, qv::Vec2 size, qv::Color color) {
    qv::GameObject& o = world.create(name, canvas);
    o.transform().setLocalPosition(pos);
    o.transform().setSize(size);
    auto& img = o.addComponent<Image>();
    img.color = color;
    return img;
  }
  // Redraws on every call, which is why an older frame never shows a later change.
  qv::Rgba px(int x, int y) {
    renderer->draw(world, {108, 192});
    frame = renderer->capture();
    return frame.at(x, y);
  }
  qv::World world;
  // Owned by the world; the pointer is only borrowed.
  qv::GameObject* canvas = nullptr;
  std::unique_ptr<qv::render::Renderer> renderer;
  qv::Pixmap frame;
};

TEST_F(RendererTest, ImagesLandWhereTheLayoutPutsThem) {
  box("Red", {-300, 500, 0}, {200, 200}, qv::Color::rgb(0xff0000));
  box("Blue", {300, -500, 0}, {200, 200}, qv::Color::rgb(0x0000ff));
  // Red covers reference x -400..-200, y 400..600: pixels x 14..34, y 36..56.
  EXPECT_EQ(px(24, 46), (qv::Rgba{255, 0, 0, 255}));
  EXPECT_EQ(frame.at(84, 146), (qv::Rgba{0, 0, 255, 255}));
  EXPECT_EQ(frame.at(54, 96), (qv::Rgba{0, 0, 0, 255})) << "the background between them";
  // Pixel 10 is reference x -440, just left of the red box, so this catches a box drawn too wide.
  EXPECT_EQ(frame.at(10, 46), (qv::Rgba{0, 0, 0, 255}));
}

TEST_F(RendererTest, LaterSiblingsDrawOnTopAndHiddenOnesNotAtAll) {
  box("Under", {0, 0, 0}, {400, 400}, qv::Color::rgb(0x00ff00));
  Image& over = box("Over", {0, 0, 0}, {200, 200}, qv::Color::rgb(0xff00ff));
  EXPECT_EQ(px(54, 96), (qv::Rgba{255, 0, 255, 255}));
  over.gameObject().setActive(false);
  EXPECT_EQ(px(54, 96), (qv::Rgba{0, 255, 0, 255}));
}

TEST_F(RendererTest, HorizontalFillShowsOnlyTheFilledPart) {
  Image& bar = box("Bar", {0, 0, 0}, {800, 100}, qv::Color::white());
  bar.type = Image::Type::Filled;
  bar.fillMethod = Image::FillMethod::Horizontal;
  bar.fillOrigin = Image::FillOrigin::Left;
  bar.setFillAmount(0.25f);
  // The bar spans pixels x 14..94; a quarter reaches x 34.
  EXPECT_EQ(px(20, 96).r, 255);
  EXPECT_EQ(frame.at(60, 96).r, 0);
}

TEST_F(RendererTest, TrimmedSpriteDrawsOnlyWhereItsContentLies) {
  auto sprite = std::make_shared<qv::Sprite>();
  sprite->pixmap = std::make_shared<const qv::Pixmap>(2, 2, qv::Rgba{255, 0, 0, 255});
  sprite->size = {400, 400};
  // The content covers pixels x 54 to 74. The pixmap is only 2 x 2 and solid, so the test depends
  // on where it is stretched to, not on its detail.
  sprite->contentOffset = {200, 0};  // the right half of the rect
  sprite->contentSize = {200, 400};
  Image& img = box("Layer", {0, 0, 0}, {400, 400}, qv::Color::white());
  img.sprite = sprite;
  // The rect spans pixels x 34..74, y 76..116.
  EXPECT_EQ(px(64, 96), (qv::Rgba{255, 0, 0, 255}));
  EXPECT_EQ(frame.at(44, 96), (qv::Rgba{0, 0, 0, 255}));
  // A horizontal fill of 60% from the left reaches just into the content.
  img.type = Image::Type::Filled;
  img.fillMethod = Image::FillMethod::Horizontal;
  // The amount counts over the whole rect, not the content: 34 + 0.6 * 40 = 58. Pixels 54 to 58
  // are lit, so 56 is red and 66 is not. Counted over the content alone, 66 would still be lit.
  img.setFillAmount(0.6f);
  EXPECT_EQ(px(56, 96).r, 255);
  EXPECT_EQ(frame.at(66, 96).r, 0);
}

TEST_F(RendererTest, MasksClipTheirChildrenAndDisabledControlsAreTinted) {
  qv::GameObject& viewport = world.create("Viewport", canvas);
  viewport.transform().setSize({200, 200});
  viewport.addComponent<qv::ui::RectMask>();
  qv::GameObject& entry = world.create("Entry", &viewport);
  entry.transform().setSize({600, 600});
  entry.addComponent<Image>().color = qv::Color::rgb(0xff0000);
  EXPECT_EQ(px(54, 96), (qv::Rgba{255, 0, 0, 255})) << "inside the mask";
  // The mask covers pixels y 86 to 106 and the entry y 66 to 126, so y = 70 belongs to the entry
  // only.
  EXPECT_EQ(frame.at(54, 70), (qv::Rgba{0, 0, 0, 255})) << "inside the entry but outside the mask";

  // A child of the canvas, not of the viewport, so the mask does not clip it. Its centre is pixel
  // (84, 36).
  Image& face = box("Face", {300, 600, 0}, {200, 200}, qv::Color::white());
  auto& button = face.gameObject().addComponent<qv::ui::Button>();
  EXPECT_EQ(px(84, 36).r, 255);
  button.setInteractable(false);
  const qv::Rgba dim = px(84, 36);
  // The range leaves the exact tint open but demands that the face is visibly darker and has not
  // vanished.
  EXPECT_LT(dim.r, 200) << "a control that cannot be pressed shows its disabled colour";
  EXPECT_GT(dim.r, 50);
}

TEST_F(RendererTest, TextIsDrawnInsideItsRect) {
  qv::GameObject& o = world.create("Label", canvas);
  o.transform().setSize({1000, 400});
  auto& text = o.addComponent<qv::ui::Text>();
  text.text = "HELLO";
  text.fontSize = 200;
  text.color = qv::Color::white();
  // Called only to draw and capture; the loops below read the whole picture from frame.
  px(0, 0);
  int lit = 0, outside = 0;
  for (int y = 0; y < 192; ++y) {
    for (int x = 0; x < 108; ++x) {
      const bool bright = frame.at(x, y).r > 128;
      // The rect of 1000 x 400 units, centred on pixel (54, 96), in pixels.
      const bool inRect = x >= 4 && x <= 104 && y >= 76 && y <= 116;
      lit += bright && inRect;
      outside += bright && !inRect;
    }
  }
  // A low bar, so that the test does not depend on the shape of the glyphs.
  EXPECT_GT(lit, 20);
  EXPECT_EQ(outside, 0);
}

TEST_F(RendererTest, ImmediateModeButtonsDrawAboveTheCanvasesUnlessInvisible) {
  struct Panel : qv::Script<Panel> {
    qv::Color colour = qv::Color::white();
    void onGUI() override {
      qv::ui::Gui::setColor(colour);
      // The rect is read back in surface pixels, without the canvas scale of ten: (30, 20) lies in
      // it and (80, 100) does not.
      qv::ui::Gui::button({10, 10, 40, 20}, "");
    }
  };
  // Fills the whole surface, so a pixel that is not blue must come from the button.
  box("Under", {0, 0, 0}, {1080, 1920}, qv::Color::rgb(0x0000ff));
  auto& panel = world.create("Panel").addComponent<Panel>();
  world.tick(1 / 60.f);
  const qv::Rgba inside = px(30, 20);
  EXPECT_NE(inside, (qv::Rgba{0, 0, 255, 255})) << "the button covers the canvas";
  EXPECT_EQ(frame.at(80, 100), (qv::Rgba{0, 0, 255, 255}));
  panel.colour = qv::Color::clear();
  world.tick(1 / 60.f);
  EXPECT_EQ(px(30, 20), (qv::Rgba{0, 0, 255, 255})) << "a transparent GUI colour hides the button";
}

TEST_F(RendererTest, OverlaysShowOnTheDisplayedFrameAndNeverInTheGamesFrame) {
  // An SDK's view (a banner) over the lower part of the screen, drawn above the game's picture.
  struct Banner : qv::render::OverlayLayer {
    void drawOverlay(qv::render::Painter& painter, qv::Vec2 screen) override {
      painter.fillRect({0, screen.y - 20}, {screen.x, 20}, qv::Color::rgb(0x00897b));
    }
  } banner;
  struct Panel : qv::Script<Panel> {
    void onGUI() override { qv::ui::Gui::button({10, 10, 40, 20}, ""); }
  };
  box("Under", {0, 0, 0}, {1080, 1920}, qv::Color::rgb(0x0000ff));
  world.create("Panel").addComponent<Panel>();
  world.tick(1 / 60.f);
  qv::render::Renderer::addOverlay(&banner);
  renderer->draw(world, {108, 192});
  const qv::Pixmap shown = renderer->capture();
  const qv::Pixmap game = renderer->captureGame();
  qv::render::Renderer::removeOverlay(&banner);
  EXPECT_EQ(shown.at(54, 185), (qv::Rgba{0x00, 0x89, 0x7b, 255})) << "the player sees the banner";
  EXPECT_EQ(game.at(54, 185), (qv::Rgba{0, 0, 255, 255})) << "the game's frame has its own picture there";
  EXPECT_EQ(game.at(54, 96), shown.at(54, 96)) << "elsewhere the two are the same";
  EXPECT_NE(game.at(30, 20), (qv::Rgba{0, 0, 255, 255})) << "the immediate-mode GUI is the game's own";
  EXPECT_EQ(game.at(30, 20), shown.at(30, 20));
  // The next frame without the overlay: both frames are the game's picture again.
  renderer->draw(world, {108, 192});
  EXPECT_EQ(renderer->capture().at(54, 185), (qv::Rgba{0, 0, 255, 255}));
}

// One fill and two sample points, in a unit square with y pointing up: inside must be covered by
// the polygon, outside must not.
struct FillCase {
  Image::FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  qv::Vec2 inside;
  qv::Vec2 outside;
};

TEST(FillGeometry, PolygonsCoverTheFilledPartOnly) {
  using M = Image::FillMethod;
  const FillCase cases[] = {
      {M::Horizontal, 0, true, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
      {M::Horizontal, 1, true, 0.5f, {0.8f, 0.5f}, {0.2f, 0.5f}},
      {M::Vertical, 0, true, 0.3f, {0.5f, 0.1f}, {0.5f, 0.6f}},
      {M::Vertical, 1, true, 0.3f, {0.5f, 0.9f}, {0.5f, 0.4f}},
      // Full circle from the bottom, clockwise: a quarter covers the lower-left quadrant.
      {M::Radial360, 0, true, 0.25f, {0.3f, 0.2f}, {0.7f, 0.2f}},
      {M::Radial360, 0, false, 0.25f, {0.7f, 0.2f}, {0.3f, 0.2f}},
      {M::Radial360, 2, true, 0.5f, {0.8f, 0.5f}, {0.2f, 0.5f}},
      // Half sweep about the bottom middle, clockwise from the left.
      {M::Radial180, 0, true, 0.5f, {0.2f, 0.6f}, {0.8f, 0.6f}},
      {M::Radial90, 0, true, 0.5f, {0.3f, 0.8f}, {0.8f, 0.3f}},
  };
  // Treats the points as a triangle fan around the first one. Fewer than three points form no
  // triangle, so the answer is then false.
  auto insidePolygon = [](const std::vector<qv::Vec2>& fan, qv::Vec2 p) {
    // Point in any fan triangle.
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
      const qv::Vec2 a = fan[0], b = fan[i], c = fan[i + 1];
      auto cross = [](qv::Vec2 o, qv::Vec2 u, qv::Vec2 v) { return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x); };
      const float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
      // A point is inside when the three cross products do not have mixed signs, whichever way the
      // triangle winds; a point on an edge counts as inside. For (0,0), (1,0), (0,1) and the point
      // (0.2, 0.2) they are 0.2, 0.6 and 0.2.
      const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
      if (!(neg && pos)) return true;
    }
    return false;
  };
  for (const FillCase& c : cases) {
    const auto fan = qv::render::fillPolygon(c.method, c.origin, c.clockwise, c.amount);
    SCOPED_TRACE(testing::Message() << "method " << int(c.method) << " origin " << c.origin << " cw " << c.clockwise);
    EXPECT_TRUE(insidePolygon(fan, c.inside));
    EXPECT_FALSE(insidePolygon(fan, c.outside));
  }
  // Nothing filled must give no points at all, not a polygon without area.
  EXPECT_TRUE(qv::render::fillPolygon(M::Radial360, 0, true, 0).empty());
}

}  // namespace

bool samePicture(const qv::Pixmap& a, const qv::Pixmap& b) {
  return a.width() == b.width() && a.height() == b.height() &&
         std::equal(a.data(), a.data() + static_cast<size_t>(a.width()) * a.height(), b.data());
}

// A small screen for the redraw decisions: a box, a label, a badge and an SDK's view above them.
struct RedrawScene {
  struct View : qv::render::OverlayLayer {
    qv::Color colour = qv::Color::rgb(0x00897b);
    void drawOverlay(qv::render::Painter& painter, qv::Vec2 screen) override {
      painter.fillRect({0, screen.y - 20}, {screen.x, 20}, colour);
    }
  };
  qv::World world;
  std::unique_ptr<qv::render::Renderer> renderer = qv::render::Renderer::offscreen(108, 192);
  qv::GameObject* canvas = nullptr;
  Image* box = nullptr;
  Image* badge = nullptr;
  qv::ui::Text* label = nullptr;
  View view;
  RedrawScene() {
    world.makeCurrent();
    canvas = &world.create("Canvas");
    canvas->addComponent<qv::ui::Canvas>();
    qv::GameObject& b = world.create("Box", canvas);
    b.transform().setSize({400, 400});
    box = &b.addComponent<Image>();
    box->color = qv::Color::rgb(0xff0000);
    qv::GameObject& g = world.create("Badge", &b);
    g.transform().setSize({100, 100});
    badge = &g.addComponent<Image>();
    qv::GameObject& l = world.create("Label", canvas);
    l.transform().setLocalPosition({0, -600, 0});
    l.transform().setSize({1000, 200});
    label = &l.addComponent<qv::ui::Text>();
    label->text = "Play";
    label->fontSize = 80;
    qv::render::Renderer::addOverlay(&view);
  }
  ~RedrawScene() { qv::render::Renderer::removeOverlay(&view); }
  // Ticks and records one frame: whether drawing it would change the output; then draws it.
  bool frameChanges() {
    world.tick(1 / 60.f);
    renderer->drawScene(world, {108, 192});
    renderer->drawTop(world);
    const bool changed = renderer->outputChanged();
    renderer->composite();
    return changed;
  }
};

TEST(RendererRedraw, AStillFrameIsNotDrawnAgainAndEveryVisibleChangeIs) {
  struct Case {
    const char* what;
    std::function<void(RedrawScene&)> change;
    bool draws;
  };
  auto otherSprite = std::make_shared<qv::Sprite>();
  otherSprite->pixmap = std::make_shared<const qv::Pixmap>(2, 2, qv::Rgba{0, 255, 0, 255});
  otherSprite->size = {2, 2};
  const Case cases[] = {
      {"nothing", [](RedrawScene&) {}, false},
      {"a tween moves the box", [](RedrawScene& s) { s.box->transform().setLocalPosition({10, 0, 0}); }, true},
      {"a pulse scales it", [](RedrawScene& s) { s.box->transform().setLocalScale({1.1f, 1.1f, 1}); }, true},
      {"a spin turns it", [](RedrawScene& s) { s.box->transform().setLocalRotation(5); }, true},
      {"its colour fades", [](RedrawScene& s) { s.box->color.a = 0.9f; }, true},
      {"its sprite is swapped", [&](RedrawScene& s) { s.box->sprite = otherSprite; }, true},
      {"a routine writes the label", [](RedrawScene& s) { s.label->text = "Stop"; }, true},
      {"the label grows", [](RedrawScene& s) { s.label->fontSize = 90; }, true},
      {"the badge is hidden", [](RedrawScene& s) { s.badge->gameObject().setActive(false); }, true},
      {"the badge is disabled", [](RedrawScene& s) { s.badge->setEnabled(false); }, true},
      {"a new object shows", [](RedrawScene& s) {
         qv::GameObject& o = s.world.create("New", s.canvas);
         o.transform().setSize({10, 10});
         o.addComponent<Image>();
       }, true},
      {"the SDK's view changes colour", [](RedrawScene& s) { s.view.colour = qv::Color::rgb(0xffffff); }, true},
      {"the SDK's view goes", [](RedrawScene& s) { qv::render::Renderer::removeOverlay(&s.view); }, true},
      {"the screen checks hide the texts", [](RedrawScene& s) { s.renderer->textOverride = qv::Color::clear(); }, true},
      {"a hidden object changes", [](RedrawScene& s) {
         s.badge->gameObject().setActive(false);
         s.frameChanges();
         s.badge->color = qv::Color::rgb(0x0000ff);
         s.badge->transform().setLocalPosition({100, 100, 0});
       }, false},
      {"an object is renamed", [](RedrawScene& s) { s.box->gameObject().setName("Renamed"); }, false},
      {"the pixels were lost", [](RedrawScene& s) { s.renderer->invalidate(); }, true},
  };
  for (const Case& c : cases) {
    RedrawScene s;
    ASSERT_TRUE(s.renderer);
    EXPECT_TRUE(s.frameChanges()) << "the first frame is drawn";
    EXPECT_FALSE(s.frameChanges()) << "a still frame is not: " << c.what;
    c.change(s);
    EXPECT_EQ(s.frameChanges(), c.draws) << c.what;
    EXPECT_FALSE(s.frameChanges()) << "still again after: " << c.what;
  }
}

TEST(RendererRedraw, SkippedFramesLeaveTheRightPictureAndARunningAnimationDrawsEveryFrame) {
  struct Spin : qv::Script<Spin> {
    void update() override { transform().setLocalRotation(transform().localRotation() + 3); }
  };
  RedrawScene s;
  ASSERT_TRUE(s.renderer);
  s.frameChanges();
  for (int i = 0; i < 3; ++i) s.frameChanges();
  // A fresh renderer draws the same world: the game's frame kept through still frames is the same.
  auto fresh = qv::render::Renderer::offscreen(108, 192);
  fresh->draw(s.world, {108, 192});
  EXPECT_TRUE(samePicture(s.renderer->captureGame(), fresh->captureGame()));
  EXPECT_TRUE(samePicture(s.renderer->capture(), fresh->capture()));

  s.box->gameObject().addComponent<Spin>();
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(s.frameChanges()) << "frame " << i << " of the spin";
  fresh->draw(s.world, {108, 192});
  EXPECT_TRUE(samePicture(s.renderer->captureGame(), fresh->captureGame()));
}
