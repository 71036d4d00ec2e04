#pragma once
// The event theme and kind of a dress-up scene, read from the scene's name. A name holds at most
// one theme word; a name with none (a high-school scene) takes the no-theme path of every branch.
//
//   theme        word searched    background folder   GameManager counter
//   Velmoran     "Velmoran"       "Velmoranbgs/"      BgCounterVelmoran
//   Formal       "Formal"         "FormalBg/"         BgCounterFormal
//   Indian       "Indian"         "bag/"              BgCounterIndian
//   Egyption     "Egyption"       "egyptionBg/"       BgCounterEgypt
//   Arabic       "Arabic"         "ArabicBg/"         BgCounterArabic
#include <string_view>

namespace qv {

class GameManager;

enum class DressUpTheme { Velmoran, Formal, Indian, Egyption, Arabic, None };

// The first theme word the name contains, in the table's order; None without one.
DressUpTheme themeOfScene(std::string_view sceneName);
// A versus scene's name contains "Multi".
bool isVersusScene(std::string_view sceneName);
// "Velmoranbgs/" ...; "" for None.
std::string_view backgroundFolder(DressUpTheme theme);
// The theme's background counter in the session state; nullptr for None.
int* backgroundCounter(GameManager& session, DressUpTheme theme);

}  // namespace qv
