#pragma once
// What a frame draws through a Painter, as values, in order: the Painter records its primitives
// into a list instead of drawing them (Painter::record) and draws a list later (Painter::replay).
//
// Two lists that compare equal draw the same pixels on the same target: every command holds all
// that its drawing reads (screen positions, colours, texts and their layout parameters, clip
// rects). Images compare by identity: a Pixmap is immutable once shared, and the list holds it, so
// its address cannot be reused by another picture while the list lives. A float that is NaN makes
// its command unequal to every other, so such a frame always counts as changed.
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resource/Pixmap.h"

namespace qv::render {

// One corner of a drawn polygon: where it lands on the screen and where it samples the image
// (u, v in 0..1 from the image's top-left).
struct Vertex {
  Vec2 screen;
  Vec2 uv;
  friend bool operator==(const Vertex&, const Vertex&) = default;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// A clip rect in whole screen pixels (top-left origin).
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct ClearCommand {
  Color color;
  friend bool operator==(const ClearCommand&, const ClearCommand&) = default;
};
struct PolygonCommand {
  std::shared_ptr<const Pixmap> image;
  std::vector<Vertex> fan;
  Color tint;
  friend bool operator==(const PolygonCommand&, const PolygonCommand&) = default;
};
struct RectCommand {
  std::shared_ptr<const Pixmap> image;
  Vec2 topLeft, topRight, bottomLeft, uvMin, uvMax;
  Color tint;
  friend bool operator==(const RectCommand&, const RectCommand&) = default;
};
struct FillRectCommand {
  Vec2 topLeft, size;
  Color color;
  friend bool operator==(const FillRectCommand&, const FillRectCommand&) = default;
};
struct TextCommand {
  std::string text;
  float pixelSize = 0;
  bool bold = false;
  Color color;
  std::array<Vec2, 4> corners;  // the box on the screen: top-left, top-right, bottom-right, bottom-left
  Vec2 boxPixels;
  HAlign h = HAlign::Left;
  VAlign v = VAlign::Top;
  bool wrap = false;
  Vec2 linesOffset, linesSize;  // where the laid-out lines lie in the box (box pixels)
  friend bool operator==(const TextCommand&, const TextCommand&) = default;
};
// Clips what follows to a rect; nothing: no clip.
struct ClipCommand {
  std::optional<PixelRect> rect;
  friend bool operator==(const ClipCommand&, const ClipCommand&) = default;
};

using DrawCommand =
    std::variant<ClearCommand, PolygonCommand, RectCommand, FillRectCommand, TextCommand, ClipCommand>;

class DrawList {
 public:
  // Where a list can draw differently from another on the same target.
  struct Damage {
    enum class Kind { None, Area, Whole } kind = Kind::None;
    PixelRect area;                // Area: the pixels to draw again, in one rect
    std::vector<PixelRect> parts;  // Area: the same changes in at most kMaxParts rects, apart
                                   // changes apart (a pulse here, a timer there) in rects of their own
    friend bool operator==(const Damage&, const Damage&) = default;
  };
  static constexpr size_t kMaxParts = 4;

  void add(DrawCommand command) { commands_.push_back(std::move(command)); }
  void clear() { commands_.clear(); }
  bool empty() const { return commands_.empty(); }
  size_t size() const { return commands_.size(); }
  const std::vector<DrawCommand>& commands() const { return commands_; }
  friend bool operator==(const DrawList&, const DrawList&) = default;

  // The pixels where this list can draw differently from `before`: None when they are equal; the
  // bounds of the commands that differ (as `before` drew them and as this list draws them) when
  // the two have the same commands but for some of their values; Whole when commands were added,
  // removed or replaced by others, a clear or a clip changed, or a bound is not finite. Drawing
  // this list again within the area alone gives the same pixels as drawing it all (on a target
  // that clips exactly), since every command is drawn there, in order.
  Damage damageFrom(const DrawList& before) const;
  // The screen pixels a command can touch (a pixel of margin for filtering); nothing for a clear
  // or a clip, which act on the whole target, or a bound that is not finite.
  static std::optional<PixelRect> bounds(const DrawCommand& command);

 private:
  std::vector<DrawCommand> commands_;
};

}  // namespace qv::render
