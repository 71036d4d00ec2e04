#pragma once
// The colours and type sizes the game's scenes share, so that every screen keeps one palette and
// one type scale. A builder reads them with `using namespace palette;`; colours of one screen only
// stay in its own file.
//
// Pairs that meet the screen checks (engine/review/ScreenCheck.h): white text on kPink, kPurple,
// kPlum, kInk and kNight; kPlum or kInk text on kRose, kCream and kLilac.
#include "engine/core/Math.h"

namespace qv::palette {

inline constexpr Color kRose = Color::rgb(0xF7C6D9);    // page backgrounds
inline constexpr Color kCream = Color::rgb(0xFFF3F8);   // windows and cards
inline constexpr Color kLilac = Color::rgb(0xEAD7F3);   // second page background
inline constexpr Color kPlum = Color::rgb(0x7A2E5C);    // headings and body text, top bars
inline constexpr Color kInk = Color::rgb(0x4A148C);     // text on light panels of the dress-up scenes
inline constexpr Color kPink = Color::rgb(0xD81B60);    // main buttons and highlights
inline constexpr Color kPurple = Color::rgb(0x8E24AA);  // second buttons
inline constexpr Color kNight = Color::rgb(0x3B2652);   // dark backdrops (the sandbox's)
inline constexpr Color kGold = Color::rgb(0xFFC107);    // coins, stars and prizes

// Type scale, in reference pixels of the 1080 x 1920 canvas (large text from 65, or 50 bold).
namespace type {
inline constexpr int kDisplay = 96;  // the game's name, a screen's big heading
inline constexpr int kLarge = 76;    // the one big action of a screen (PLAY, SPIN), a prize
inline constexpr int kTitle = 64;    // a screen's or window's title
inline constexpr int kButton = 48;   // captions of buttons
inline constexpr int kBody = 40;     // running text
inline constexpr int kCaption = 32;  // labels under icons, small print
}  // namespace type

}  // namespace qv::palette
