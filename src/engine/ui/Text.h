#pragma once
// A line or block of text drawn inside its object's rect. Font sizes are reference pixels.
#include <charconv>
#include <string>

#include "engine/ui/Graphic.h"

namespace qv::ui {

enum class TextAnchor : unsigned char {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class Text : public ComponentOf<Text, Graphic> {
 public:
  std::string text;
  int fontSize = 40;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;
  bool wrap = true;  // break lines at the rect's width

  Text() { color = Color::black(); }

  // Shows `value` in decimal, zero-padded to `width` characters as printf's "%0*d" does ("07",
  // "-7", "120" for width 2). Made without a format parser, for texts set every frame (clocks,
  // counters).
  void setNumber(int value, int width = 1) {
    char digits[16];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    (void)ec;  // an int always fits in 16 characters
    const size_t length = static_cast<size_t>(end - digits);
    const size_t sign = value < 0 ? 1 : 0;
    const size_t pad = width > 0 && length < static_cast<size_t>(width) ? static_cast<size_t>(width) - length : 0;
    char shown[48];
    if (length + pad > sizeof shown) {  // a width beyond any clock's
      text.assign(digits, sign);
      text.append(pad, '0');
      text.append(digits + sign, length - sign);
      return;
    }
    char* out = shown;
    if (sign) *out++ = '-';
    for (size_t i = 0; i < pad; ++i) *out++ = '0';
    for (size_t i = sign; i < length; ++i) *out++ = digits[i];
    text.assign(shown, static_cast<size_t>(out - shown));
  }
};

}  // namespace qv::ui
