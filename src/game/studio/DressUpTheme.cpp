/*
 * Turns a scene name into its theme, and a theme into its background folder and session counter,
 * all from one table. Lookups by theme go through rowOf, whose null result becomes an empty folder
 * or a null counter.
 */
#include "game/studio/DressUpTheme.h"

#include "game/state/GameManager.h"

namespace qv {
namespace {

struct ThemeRow {
  DressUpTheme theme;
  std::string_view word;
  std::string_view folder;
  // A pointer to member, so the constant table names a field without holding a GameManager;
  // backgroundCounter applies it to the session it is given.
  int GameManager::*counter;
};

constexpr ThemeRow kThemes[] = {
    {DressUpTheme::Velmoran, "Velmoran", "Velmoranbgs/", &GameManager::BgCounterVelmoran},
    {DressUpTheme::Formal, "Formal", "FormalBg/", &GameManager::BgCounterFormal},
    {DressUpTheme::Indian, "Indian", "bag/", &GameManager::BgCounterIndian},
    {DressUpTheme::Egyption, "Egyption", "egyptionBg/", &GameManager::BgCounterEgypt},
    {DressUpTheme::Arabic, "Arabic", "ArabicBg/", &GameManager::BgCounterArabic},
};

const ThemeRow* rowOf(DressUpTheme theme) {
  for (const auto& row : kThemes) if (row.theme == theme) return &row;
  return nullptr;
}

}  // namespace

DressUpTheme themeOfScene(std::string_view sceneName) {
  // The search is case-sensitive and matches anywhere in the name; the first matching row wins.
  for (const auto& row : kThemes) {
    if (sceneName.find(row.word) != std::string_view::npos) return row.theme;
  }
  return DressUpTheme::None;
}

bool isVersusScene(std::string_view sceneName) { return sceneName.find("Multi") != std::string_view::npos; }

std::string_view backgroundFolder(DressUpTheme theme) {
  const ThemeRow* row = rowOf(theme);
  return row ? row->folder : std::string_view();
}

int* backgroundCounter(GameManager& session, DressUpTheme theme) {
  const ThemeRow* row = rowOf(theme);
  return row ? &(session.*(row->counter)) : nullptr;
}

}  // namespace qv
