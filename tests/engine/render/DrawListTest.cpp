// Recorded frames: what counts as the same frame, where two frames differ, and a recorded frame
// drawn later (whole, or within a rect) giving the pixels of drawing it at once.
#include "engine/render/DrawList.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/render/Painter.h"

namespace {

namespace rd = qv::render;
using DamageKind = rd::DrawList::Damage::Kind;

std::shared_ptr<const qv::Pixmap> plainPicture(qv::Rgba fill) { return std::make_shared<const qv::Pixmap>(4, 4, fill); }

// A small screen: a clear, a picture, a plain rect, a polygon, a text and a clip.
rd::DrawList sampleScreen(const std::shared_ptr<const qv::Pixmap>& image) {
  rd::DrawList list;
  list.add(rd::ClearCommand{qv::Color::black()});
  list.add(rd::RectCommand{image, {10, 10}, {30, 10}, {10, 30}, {0, 0}, {1, 1}, qv::Color::white()});
  list.add(rd::FillRectCommand{{50, 50}, {10, 10}, qv::Color::rgb(0x00ff00)});
  list.add(rd::ClipCommand{rd::PixelRect{0, 0, 80, 80}});
  list.add(rd::PolygonCommand{nullptr, {{{60, 0}, {}}, {{70, 0}, {}}, {{70, 10}, {}}}, qv::Color::rgb(0x0000ff)});
  list.add(rd::ClipCommand{std::nullopt});
  list.add(rd::TextCommand{"Play", 16, false, qv::Color::white(), {{{0, 80}, {40, 80}, {40, 100}, {0, 100}}}, {40, 20},
                       rd::HAlign::Center, rd::VAlign::Middle, false, {5, 2}, {30, 16}});
  return list;
}

using ListChange = std::function<void(rd::DrawList&)>;

// Command `i` of the list replaced by `command`.
ListChange replacing(size_t i, rd::DrawCommand command) {
  return [i, command](rd::DrawList& l) {
    rd::DrawList out;
    for (size_t k = 0; k < l.size(); ++k) out.add(k == i ? command : l.commands()[k]);
    l = out;
  };
}

TEST(DrawList, DamageIsNothingTheChangedBoundsOrTheWholeTarget) {
  struct Case {
    const char* what;
    ListChange change;
    DamageKind kind;
    rd::PixelRect area;  // for Area
  };
  const auto image = plainPicture({255, 0, 0, 255});
  const qv::Color white = qv::Color::white(), green = qv::Color::rgb(0x00ff00);
  const std::array<qv::Vec2, 4> box{{{0, 80}, {40, 80}, {40, 100}, {0, 100}}};
  const Case cases[] = {
      {"the same frame", [](rd::DrawList&) {}, DamageKind::None, {}},
      {"a picture moved (a tween)",
       replacing(1, rd::RectCommand{image, {14, 10}, {34, 10}, {14, 30}, {0, 0}, {1, 1}, white}),
       DamageKind::Area, {8, 8, 28, 24}},
      {"a colour changed", replacing(2, rd::FillRectCommand{{50, 50}, {10, 10}, qv::Color::rgb(0xff0000)}),
       DamageKind::Area, {48, 48, 14, 14}},
      {"another picture of the same pixels",
       replacing(1, rd::RectCommand{plainPicture({255, 0, 0, 255}), {10, 10}, {30, 10}, {10, 30}, {0, 0}, {1, 1},
                                    white}),
       DamageKind::Area, {8, 8, 24, 24}},
      {"a text's words changed",
       replacing(6, rd::TextCommand{"Stop", 16, false, white, box, {40, 20}, rd::HAlign::Center, rd::VAlign::Middle,
                                    false, {5, 2}, {30, 16}}),
       DamageKind::Area, {3, 80, 34, 20}},
      {"two changes far apart",
       [&](rd::DrawList& l) {
         replacing(1, rd::RectCommand{image, {10, 10}, {30, 10}, {10, 30}, {0, 0}, {1, 1}, qv::Color::clear()})(l);
         replacing(2, rd::FillRectCommand{{50, 50}, {12, 10}, green})(l);
       },
       DamageKind::Area, {8, 8, 56, 54}},
      {"a command more (something shown)", [&](rd::DrawList& l) { l.add(rd::FillRectCommand{{0, 0}, {1, 1}, white}); },
       DamageKind::Whole, {}},
      {"a command less (something hidden)",
       [](rd::DrawList& l) {
         rd::DrawList out;
         for (size_t k = 0; k + 1 < l.size(); ++k) out.add(l.commands()[k]);
         l = out;
       },
       DamageKind::Whole, {}},
      {"a command of another kind", replacing(2, rd::ClipCommand{std::nullopt}), DamageKind::Whole, {}},
      {"the background", replacing(0, rd::ClearCommand{white}), DamageKind::Whole, {}},
      {"a clip", replacing(3, rd::ClipCommand{rd::PixelRect{0, 0, 81, 80}}), DamageKind::Whole, {}},
      {"a position that is not a number", replacing(2, rd::FillRectCommand{{NAN, 50}, {10, 10}, green}),
       DamageKind::Whole, {}},
  };
  const rd::DrawList before = sampleScreen(image);
  for (const Case& c : cases) {
    rd::DrawList after = sampleScreen(image);
    c.change(after);
    const rd::DrawList::Damage d = after.damageFrom(before);
    EXPECT_EQ(d.kind, c.kind) << c.what;
    EXPECT_EQ(after == before, c.kind == DamageKind::None) << c.what;
    if (c.kind == DamageKind::Area) {
      EXPECT_EQ(d.area, c.area) << c.what;
    }
  }
}

TEST(DrawList, ChangesApartAreDrawnAgainInPartsOfTheirOwn) {
  const qv::Color white = qv::Color::white();
  const auto dot = [&](float x, float y) { return rd::FillRectCommand{{x, y}, {4, 4}, white}; };
  const auto listOf = [](std::initializer_list<rd::DrawCommand> commands) {
    rd::DrawList l;
    for (const auto& c : commands) l.add(c);
    return l;
  };
  // A dot that jumps far: its old place and its new one, not the screen between them.
  rd::DrawList::Damage d = listOf({dot(300, 10)}).damageFrom(listOf({dot(10, 10)}));
  ASSERT_EQ(d.kind, DamageKind::Area);
  EXPECT_EQ(d.parts, (std::vector<rd::PixelRect>{{8, 8, 8, 8}, {298, 8, 8, 8}}));
  EXPECT_EQ(d.area, (rd::PixelRect{8, 8, 298, 8}));
  // A dot that moves a little: one part.
  d = listOf({dot(12, 10)}).damageFrom(listOf({dot(10, 10)}));
  EXPECT_EQ(d.parts, (std::vector<rd::PixelRect>{{8, 8, 10, 8}}));
  // Six dots that blink apart: the nearest are drawn together, in at most four parts that cover them all.
  const float xs[] = {0, 20, 200, 400, 600, 620};
  rd::DrawList before, after;
  for (float x : xs) {
    before.add(dot(x, 0));
    after.add(rd::FillRectCommand{{x, 0}, {4, 4}, qv::Color::clear()});
  }
  d = after.damageFrom(before);
  ASSERT_EQ(d.parts.size(), rd::DrawList::kMaxParts);
  for (float x : xs) {
    const int px = static_cast<int>(x);
    EXPECT_TRUE(std::any_of(d.parts.begin(), d.parts.end(), [&](const rd::PixelRect& r) {
      return r.x <= px - 2 && px + 6 <= r.x + r.w && r.y <= -2 && 6 <= r.y + r.h;
    })) << "the dot at " << x;
  }
  EXPECT_NE(std::find(d.parts.begin(), d.parts.end(), rd::PixelRect{-2, -2, 28, 8}), d.parts.end())
      << "the two dots 20 apart share a part";
}

TEST(DrawList, ANotANumberMakesEveryFrameAChangedOne) {
  rd::DrawList a, b;
  a.add(rd::FillRectCommand{{NAN, 0}, {1, 1}, qv::Color::white()});
  b.add(rd::FillRectCommand{{NAN, 0}, {1, 1}, qv::Color::white()});
  EXPECT_FALSE(a == b);
  EXPECT_EQ(a.damageFrom(b).kind, DamageKind::Whole);
}

// A software painter over a small surface, read back as RGBA.
struct PainterTarget {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 80, 100, 32, SDL_PIXELFORMAT_ABGR8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  std::unique_ptr<rd::Painter> painter = std::make_unique<rd::Painter>(sdl);
  ~PainterTarget() {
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
void drawScreen(rd::Painter& p, const std::shared_ptr<const qv::Pixmap>& image, qv::Color box) {
  p.clear(qv::Color::black());
  p.rect(image, {10, 10}, {30, 10}, {10, 30}, {0, 0}, {1, 1}, qv::Color::white());
  p.fillRect({20, 20}, {30, 30}, box);
  p.clip(rd::PixelRect{0, 0, 40, 100});
  p.fillRect({30, 60}, {30, 10}, qv::Color::rgb(0xffff00));  // cut at x = 40
  p.clip(std::nullopt);
}

TEST(DrawList, AReplayedListDrawsWhatDrawingAtOnceDraws) {
  const auto image = plainPicture({255, 0, 0, 255});
  PainterTarget direct, replayed;
  drawScreen(*direct.painter, image, qv::Color::rgb(0x0000ff, 0.5f));
  rd::DrawList list;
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
  const auto image = plainPicture({255, 0, 0, 255});
  PainterTarget c;
  rd::DrawList before, after;
  c.painter->record(&before);
  drawScreen(*c.painter, image, qv::Color::rgb(0x0000ff, 0.5f));
  c.painter->record(&after);
  drawScreen(*c.painter, image, qv::Color::rgb(0x00ff00, 0.5f));
  c.painter->record(nullptr);
  c.painter->replay(before);
  const rd::DrawList::Damage d = after.damageFrom(before);
  ASSERT_EQ(d.kind, DamageKind::Area);
  c.painter->replay(after, d.area);
  PainterTarget whole;
  whole.painter->replay(after);
  for (int y = 0; y < 100; y += 3) {
    for (int x = 0; x < 80; x += 3) ASSERT_EQ(c.at(x, y), whole.at(x, y)) << x << "," << y;
  }
  // An area that holds nothing of the list is still cleared to the background, and no more.
  c.painter->replay(before);
  c.painter->replay(after, rd::PixelRect{60, 80, 10, 10});
  EXPECT_NE(c.at(25, 25), whole.at(25, 25)) << "outside the rect the old box stays";
  EXPECT_EQ(c.at(65, 85), (qv::Rgba{0, 0, 0, 255}));
  // An empty area draws nothing at all (SDL would take an empty clip rect for no clip).
  c.painter->replay(after, rd::PixelRect{10, 10, 0, 0});
  EXPECT_NE(c.at(25, 25), whole.at(25, 25));
}

}  // namespace
