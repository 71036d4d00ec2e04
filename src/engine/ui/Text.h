#pragma once
// A line or block of text drawn inside its object's rect. Font sizes are reference pixels.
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
};

}  // namespace qv::ui
