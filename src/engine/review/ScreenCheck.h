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
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace qv {

class World;

struct ScreenFault {
  std::string object;  // the path of the text or control
  std::string rule;    // "contrast", "size", "overflow", "clipped"
  std::string figure;  // "contrast 1.5:1, needs 4.5:1 (text #FFFFFFFF, font 80 bold)"
  std::string describe() const { return object + ": " + rule + ": " + figure; }
};

struct ScreenRules {
  float contrast = 4.5f;
  float largeContrast = 3.f;
  int largeFont = 65;      // reference pixels
  int largeBoldFont = 50;  // reference pixels
  float minControl = 130;  // reference pixels, each side
};

class ScreenCheck {
 public:
  ScreenCheck() = delete;
  // Draws `world` on a screen of `screen` pixels and returns every fault, in draw order.
  static std::vector<ScreenFault> run(const World& world, Vec2 screen, const ScreenRules& rules = {});
  // The contrast ratio of two opaque colours, 1 to 21 (relative luminance as sRGB defines it).
  static float contrast(Color a, Color b);
};

}  // namespace qv
