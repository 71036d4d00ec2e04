// Recorded frames: what counts as the same frame, where two frames differ, and a recorded frame
// drawn later (whole, or within a rect) giving the pixels of drawing it at once.
#include "engine/render/DrawList.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/render/Painter.h"

namespace {

using namespace qv::render;
using Kind = DrawList::Damage::Kind;

std::shared_ptr<const qv::Pixmap> picture(qv::Rgba fill) { return std::make_shared<const qv::Pixmap>(4, 4, fill); }

// A small screen: a clear, a picture, a plain rect, a polygon, a text and a clip.
DrawList screen(const std::shared_ptr<const qv::Pixmap>& image) {
  DrawList list;
  list.add(ClearCommand{qv::Color::black()});
  list.add(RectCommand{image, {10, 10}, {30, 10}, {10, 30}, {0, 0}, {1, 1}, qv::Color::white()});
  list.add(FillRectCommand{{50, 50}, {10, 10}, qv::Color::rgb(0x00ff00)});
  list.add(ClipCommand{PixelRect{0, 0, 80, 80}});
  list.add(PolygonCommand{nullptr, {{{60, 0}, {}}, {{70, 0}, {}}, {{70, 10}, {}}}, qv::Color::rgb(0x0000ff)});
  list.add(ClipCommand{std::nullopt});
  list.add(TextCommand{"Play", 16, false, qv::Color::white(), {{{0, 80}, {40, 80}, {40, 100}, {0, 100}}}, {40, 20},
                       HAlign::Center, VAlign::Middle, false, {5, 2}, {30, 16}});
  return list;
}

struct DamageCase {
  const char* what;
  std::function<void(DrawList&, const std::shared_ptr<const qv::Pixmap>&)> change;
  Kind kind;
  PixelRect area;  // for Area
};

TEST(DrawList, DamageIsNothingTheChangedBoundsOrTheWholeTarget) {
  const auto image = picture({255, 0, 0, 255});
  auto replace = [](DrawList& l, size_t i, DrawCommand c) {
    DrawList out;
    for (size_t k = 0; k < l.size(); ++k) out.add(k == i ? c : l.commands()[k]);
    l = out;
  };
  const DamageCase cases[] = {
      {"the same frame", [](DrawList&, const auto&) {}, Kind::None, {}},
      {"a picture moved (a tween)",
       [&](DrawList& l, const auto& img) {
         replace(l, 1, RectCommand{img, {14, 10}, {34, 10}, {14, 30}, {0, 0}, {1, 1}, qv::Color::white()});
       },
       Kind::Area, {8, 8, 28, 24}},
      {"a colour changed",
       [&](DrawList& l, const auto&) { replace(l, 2, FillRectCommand{{50, 50}, {10, 10}, qv::Color::rgb(0xff0000)}); },
       Kind::Area, {48, 48, 14, 14}},
      {"another picture of the same pixels",
       [&](DrawList& l, const auto&) {
         replace(l, 1, RectCommand{picture({255, 0, 0, 255}), {10, 10}, {30, 10}, {10, 30}, {0, 0}, {1, 1}, qv::Color::white()});
       },
       Kind::Area, {8, 8, 24, 24}},
      {"a text's words changed",
       [&](DrawList& l, const auto&) {
         replace(l, 6, TextCommand{"Stop", 16, false, qv::Color::white(), {{{0, 80}, {40, 80}, {40, 100}, {0, 100}}},
                                   {40, 20}, HAlign::Center, VAlign::Middle, false, {5, 2}, {30, 16}});
       },
       Kind::Area, {3, 80, 34, 20}},
      {"two changes far apart",
       [&](DrawList& l, const auto& img) {
         replace(l, 1, RectCommand{img, {10, 10}, {30, 10}, {10, 30}, {0, 0}, {1, 1}, qv::Color::clear()});
         replace(l, 2, FillRectCommand{{50, 50}, {12, 10}, qv::Color::rgb(0x00ff00)});
       },
       Kind::Area, {8, 8, 56, 54}},
      {"a command more (something shown)",
       [](DrawList& l, const auto&) { l.add(FillRectCommand{{0, 0}, {1, 1}, qv::Color::white()}); }, Kind::Whole, {}},
      {"a command less (something hidden)",
       [&](DrawList& l, const auto&) {
         DrawList out;
         for (size_t k = 0; k + 1 < l.size(); ++k) out.add(l.commands()[k]);
         l = out;
       },
       Kind::Whole, {}},
      {"a command of another kind",
       [&](DrawList& l, const auto&) { replace(l, 2, ClipCommand{std::nullopt}); }, Kind::Whole, {}},
      {"the background", [&](DrawList& l, const auto&) { replace(l, 0, ClearCommand{qv::Color::white()}); }, Kind::Whole, {}},
      {"a clip", [&](DrawList& l, const auto&) { replace(l, 3, ClipCommand{PixelRect{0, 0, 81, 80}}); }, Kind::Whole, {}},
      {"a position that is not a number",
       [&](DrawList& l, const auto&) { replace(l, 2, FillRectCommand{{NAN, 50}, {10, 10}, qv::Color::rgb(0x00ff00)}); },
       Kind::Whole, {}},
  };
  const DrawList before = screen(image);
  for (const DamageCase& c : cases) {
    DrawList after = screen(image);
    c.change(after, image);
    const DrawList::Damage d = after.damageFrom(before);
    EXPECT_EQ(d.kind, c.kind) << c.what;
    EXPECT_EQ(after == before, c.kind == Kind::None) << c.what;
    if (c.kind == Kind::Area) {
      EXPECT_EQ(d.area, c.area) << c.what;
    }
  }
}

TEST(DrawList, ANotANumberMakesEveryFrameAChangedOne) {
  DrawList a, b;
  a.add(FillRectCommand{{NAN, 0}, {1, 1}, qv::Color::white()});
  b.add(FillRectCommand{{NAN, 0}, {1, 1}, qv::Color::white()});
  EXPECT_FALSE(a == b);
  EXPECT_EQ(a.damageFrom(b).kind, Kind::Whole);
}

// A software painter over a small surface, read back as RGBA.
struct Canvas {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 80, 100, 32, SDL_PIXELFORMAT_ABGR8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  std::unique_ptr<Painter> painter = std::make_unique<Painter>(sdl);
  ~Canvas() {
    painter.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  qv::Rgba at(int x, int y) const {
    const auto* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
};

// What a screen draws through the painter's own calls, at once or into a list.
void drawScreen(Painter& p, const std::shared_ptr<const qv::Pixmap>& image, qv::Color box) {
  p.clear(qv::Color::black());
  p.rect(image, {10, 10}, {30, 10}, {10, 30}, {0, 0}, {1, 1}, qv::Color::white());
  p.fillRect({20, 20}, {30, 30}, box);
  p.clip(PixelRect{0, 0, 40, 100});
  p.fillRect({30, 60}, {30, 10}, qv::Color::rgb(0xffff00));  // cut at x = 40
  p.clip(std::nullopt);
}

TEST(DrawList, AReplayedListDrawsWhatDrawingAtOnceDraws) {
  const auto image = picture({255, 0, 0, 255});
  Canvas direct, replayed;
  drawScreen(*direct.painter, image, qv::Color::rgb(0x0000ff, 0.5f));
  DrawList list;
  replayed.painter->record(&list);
  drawScreen(*replayed.painter, image, qv::Color::rgb(0x0000ff, 0.5f));
  replayed.painter->record(nullptr);
  EXPECT_EQ(replayed.at(15, 15), (qv::Rgba{0, 0, 0, 0})) << "recording draws nothing";
  replayed.painter->replay(list);
  for (const auto& [x, y] : {std::pair{15, 15}, {25, 25}, {45, 45}, {35, 65}, {45, 65}, {5, 5}}) {
    EXPECT_EQ(replayed.at(x, y), direct.at(x, y)) << x << "," << y;
  }
}

TEST(DrawList, AReplayWithinARectChangesThoseOnlyAndAsAWholeDrawWould) {
  const auto image = picture({255, 0, 0, 255});
  Canvas c;
  DrawList before, after;
  c.painter->record(&before);
  drawScreen(*c.painter, image, qv::Color::rgb(0x0000ff, 0.5f));
  c.painter->record(&after);
  drawScreen(*c.painter, image, qv::Color::rgb(0x00ff00, 0.5f));
  c.painter->record(nullptr);
  c.painter->replay(before);
  const DrawList::Damage d = after.damageFrom(before);
  ASSERT_EQ(d.kind, Kind::Area);
  c.painter->replay(after, d.area);
  Canvas whole;
  whole.painter->replay(after);
  for (int y = 0; y < 100; y += 3) {
    for (int x = 0; x < 80; x += 3) ASSERT_EQ(c.at(x, y), whole.at(x, y)) << x << "," << y;
  }
  // An area that holds nothing of the list is still cleared to the background, and no more.
  c.painter->replay(before);
  c.painter->replay(after, PixelRect{60, 80, 10, 10});
  EXPECT_NE(c.at(25, 25), whole.at(25, 25)) << "outside the rect the old box stays";
  EXPECT_EQ(c.at(65, 85), (qv::Rgba{0, 0, 0, 255}));
  // An empty area draws nothing at all (SDL would take an empty clip rect for no clip).
  c.painter->replay(after, PixelRect{10, 10, 0, 0});
  EXPECT_NE(c.at(25, 25), whole.at(25, 25));
}

}  // namespace
