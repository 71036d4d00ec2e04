#include "game/studio/DressUpTheme.h"

namespace qv {

const DressUpThemeRow& themeRowOfScene(std::string_view sceneName) {
  for (const DressUpThemeRow& r : kDressUpThemes) {
    if (sceneName.find(r.word) != std::string_view::npos) return r;
  }
  return kNoThemeWord;
}

DressUpTheme themeOfScene(std::string_view sceneName) { return themeRowOfScene(sceneName).theme; }

const DressUpThemeRow* versusThemeOfScene(std::string_view sceneName) {
  constexpr std::string_view kSuffix = "-AB1";
  for (const DressUpThemeRow& r : kDressUpThemes) {
    const std::string_view versus = r.versusScene;
    if (sceneName == versus || sceneName == versus.substr(0, versus.size() - kSuffix.size())) return &r;
  }
  return nullptr;
}

bool isVersusScene(std::string_view sceneName) { return sceneName.find("Multi") != std::string_view::npos; }

std::string_view backgroundFolder(DressUpTheme theme) { return themeRow(theme).backgroundFolder; }

int* backgroundCounter(GameManager& session, DressUpTheme theme) {
  const DressUpThemeRow& r = themeRow(theme);
  return r.backgroundCounter ? &(session.*(r.backgroundCounter)) : nullptr;
}

}  // namespace qv
