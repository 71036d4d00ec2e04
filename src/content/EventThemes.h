#pragma once
// The event themes as players meet them, one entry per theme, so that every scene names a theme
// and prices its events alike (docs/content.md, "Events and their lists"):
//
//   word   the theme's word in scene names, stored keys, art sets, analytics and code, spelt as
//          they are ("Egyption", "HighSchool"); never shown to players
//   title  what players read ("Egyptian", "High School")
//   price  the coins a locked event of the theme costs: the hub's mode card ("FormalModeLock" 500,
//          "EgyptionModeLock" 800, "Arabiclock" 1200), and the event lists' locks of the same
//          theme (separate purchases with keys of their own); 300 for a theme without a mode
//          card lock; 0 for the themes that are never locked
//
//   const EventTheme& t = eventTheme("Egyption");   // t.title "Egyptian", t.price 800
#include <string>
#include <string_view>

namespace qv::content {

struct EventTheme {
  std::string_view word;
  std::string_view title;
  int price;
};

inline constexpr EventTheme kEventThemes[] = {
    {"Indian", "Indian", 0},     {"Velmoran", "Velmoran", 0},  {"Formal", "Formal", 500},
    {"Egyption", "Egyptian", 800}, {"Arabic", "Arabic", 1200}, {"HighSchool", "High School", 300},
};

// The theme whose word is `word`; an unknown word is a theme of its own, shown as it is, at 300.
inline EventTheme eventTheme(std::string_view word) {
  for (const EventTheme& t : kEventThemes) {
    if (t.word == word) return t;
  }
  return {word, word, 300};
}

// The theme's card picture, on the hub, the event lists and the round's description: "UI/Card/Egyption".
inline std::string cardPicture(std::string_view word) { return "UI/Card/" + std::string(word); }

// What players read for a theme's princess: "Egyptian Princess".
inline std::string princessTitle(std::string_view word) { return std::string(eventTheme(word).title) + " Princess"; }

}  // namespace qv::content
