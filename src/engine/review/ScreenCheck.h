#pragma once
// Checks that a screen can be read and used, on the frame as drawn:
//
//   contrast  every visible text against the pixels drawn behind it: 4.5:1, or 3:1 for large
//             text. Large follows the usual web rule (24 px, or 18.5 px bold, on a screen of
//             about 400 px) scaled to the 1080-wide reference canvas: a font size of at least
//             65 reference pixels, or 50 when bold. Texts on a control that is switched off
//             (greyed out on purpose) are exempt, as the web's rule exempts inactive controls.
//   size      every control that takes presses covers at least 130 x 130 reference pixels (48 dp
//             on a 400 dp phone); its pressable area is the bounds of every graphic whose press
//             reaches it, so the area may be larger than its picture.
//   overflow  a text's laid-out lines fit its box (wider, or taller by more than a quarter of the
//             font size, the room a last line's descenders need, is a fault).
//   clipped   a visible text is not cut by a mask or by the screen's edge (texts in scroll views,
//             whose lists are cut at the viewport by design, are left out).
//
// How the text pixels are found: the world is drawn three times on an offscreen renderer of the
// screen's size: as it is, without texts, and with every text in a marker colour. A pixel of a
// text's lines where the marker frame shows the marker is a pixel of that text left visible (not
// covered by anything drawn above it); its contrast is that of the first frame's pixel against
// the text-less frame's. A text passes when 90% of its visible pixels meet the ratio (the rest
// allows for the edges of a picture behind the glyphs); a text with no visible pixels (covered,
// transparent, scaled to nothing) is not checked. A text under a translucent cover (a popup's
// dimmer, a lock's shade) counts as covered: what lies behind a dimmer is not meant to be read.
//
// Layout, on the same screen; the caller says which objects are popups and where the platform
// draws above the game (rects in the figures are [x, y, width, height] in reference pixels from
// the screen's top-left, y down; the faults carry them in `where`, the second object in `other`):
//
//   overlap   no two controls that take presses overlap. A control's pressable area is the rect
//             of each graphic whose press reaches it (presses hit rects) that can be seen (alpha
//             above 0), cut by its masks and the screen's edges (a scroll view's items outside
//             its viewport take no presses); two areas meeting over at least minOverlap reference
//             pixels each way are a fault. Exempt: a control inside another (a lock on its card,
//             the buttons of a popup whose dimmer closes it), as the inner one takes the press by
//             design; transparent hit areas (alpha 0) and graphics that let presses through.
//   covered   no text or control is covered by something drawn above it: pixels of a text's
//             glyphs or of a control's pictures (a button's face, icon and caption) under a pixel
//             that a later graphic draws opaquely, over at least minOverlap x minOverlap reference
//             pixels in all. Opaque: at least coverAlpha, the picture's own pixel times its
//             colour's alpha (a glyph's coverage times the text's); two texts collide where the
//             bounds of their glyphs meet with glyphs of both inside. Exempt: what belongs to the
//             same control or lies below the covered object in the hierarchy (its own children);
//             what cannot be seen (alpha under coverAlpha: a faint glow, a transparent hit area,
//             a picture's clear pixels); two controls the overlap rule names already (or one of
//             them a control inside such a control: an item under its lock). The cover is
//             named by its control, else by the branch of the hierarchy holding it (a coin pill
//             with its coin and count is one cover). Decorations are never covered, only covers.
//             A control switched off (greyed out until it opens, as a timer's button) is a control
//             here and for the strip rule; taking no presses, it overlaps nothing.
//   strip     no text or control lies where the platform draws above the game (ScreenRules::
//             strips: a banner's strip while a banner shows, an MRec's rect): a text's glyphs or
//             a control's pictures inside a strip over minOverlap x minOverlap reference pixels in
//             all is a fault; nothing else (a backdrop, a bar's decoration) is.
//   popup     an open popup (ScreenRules::popups: an object holding a dimmer and its window, open
//             when it draws something) draws above every other object of its scene: a graphic
//             outside it drawn after its first one (its dimmer), over its area, is a fault when it
//             shows there (opaque pixels, as above, over minOverlap x minOverlap in all) or
//             catches presses there (a hit area under coverAlpha, minOverlap each way). The fault
//             names the branch of the hierarchy drawn above (the chest box, the timer panel
//             holding the graphic). Popups opened after it (later in the list) may lie above it,
//             with what is drawn above them (their own rule judges that).
//
// What lies behind an open popup (drawn before the popup's first graphic, meeting the popup's
// area) is checked by none of the layout rules: the dimmer covers it on purpose and takes its
// presses. A fault between a popup's contents and something outside it is the popup rule's.
// The layout rules draw nothing more: a text's glyph pixels are its own rendering by the painter
// (Painter::textCoverage) where the renderer places it, a picture's pixels its sprite's where the
// renderer maps them; they are sampled every two reference pixels.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace qv {

class World;

struct ScreenFault {
  std::string object;  // the path of the text or control (a control's part: the control's path)
  std::string rule;    // "contrast", "size", "overflow", "clipped", "overlap", "covered", "strip", "popup"
  std::string figure;  // "contrast 1.5:1, needs 4.5:1 (text #FFFFFFFF, font 80 bold)"
  std::string other{};   // layout rules: the second object (the cover, the other control, the
                         // strip's name, the object drawn above the popup)
  ui::Rect where{};      // layout rules: where the two meet, reference pixels (see above)
  std::string describe() const { return object + ": " + rule + ": " + figure; }
};

// Something the platform draws above the game, in screen pixels of the checked screen.
struct ScreenStrip {
  std::string name;  // "banner", "MRec"
  ui::Rect rect;
};

struct ScreenRules {
  enum Set : unsigned { Readability = 1, Layout = 2, All = 3 };
  unsigned checks = All;   // which rules run: contrast, size, overflow, clipped; the layout rules
  float contrast = 4.5f;
  float largeContrast = 3.f;
  int largeFont = 65;      // reference pixels
  int largeBoldFont = 50;  // reference pixels
  float minControl = 130;  // reference pixels, each side
  float coverAlpha = 0.5f;  // a pixel drawn at least this opaque hides what lies below it
  float minOverlap = 6;     // reference pixels: each way (overlap, hit areas) or squared (an area)
  std::vector<ScreenStrip> strips{};   // where the platform draws above the game now
  // Paths of the objects that are popups (open or not), in the order they were opened: a popup
  // may lie above those before it in the list.
  std::vector<std::string> popups{};
};

class ScreenCheck {
 public:
  ScreenCheck() = delete;
  // Draws `world` on a screen of `screen` pixels and returns every fault of the rules asked for:
  // the readability rules in draw order, then the layout rules rule by rule, each in draw order.
  static std::vector<ScreenFault> run(const World& world, Vec2 screen, const ScreenRules& rules = {});
  // The contrast ratio of two opaque colours, 1 to 21 (relative luminance as sRGB defines it).
  static float contrast(Color a, Color b);
};

}  // namespace qv
