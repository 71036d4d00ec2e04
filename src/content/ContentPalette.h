#pragma once
// The colours the game's scenes share, so that every screen keeps one palette. A builder reads
// them with `using namespace palette;`; colours of one screen only stay in its own file.
#include "engine/core/Math.h"

namespace qv::palette {

inline const Color kRose = Color::rgb(0xF7C6D9);    // page backgrounds
inline const Color kCream = Color::rgb(0xFFF3F8);   // windows and cards
inline const Color kPlum = Color::rgb(0x7A2E5C);    // headings and body text
inline const Color kInk = Color::rgb(0x4A148C);     // text on light panels of the dress-up scenes
inline const Color kPink = Color::rgb(0xEC407A);    // main buttons and highlights
inline const Color kPurple = Color::rgb(0x8E5BC4);  // second buttons

}  // namespace qv::palette
