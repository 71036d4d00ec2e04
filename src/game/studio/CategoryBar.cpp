/*
 * Compares each index with n, so an unmatched n also gives each tab normalColor; empty references
 * are skipped.
 */
#include "game/studio/CategoryBar.h"

namespace qv {

void CategoryBar::ShowGrid(int n) {
  for (size_t i = 0; i < grids.size(); ++i) {
    if (GameObject* g = grids[i].get()) g->setActive(int(i) == n);
  }
  for (size_t i = 0; i < tabs.size(); ++i) {
    if (ui::Image* t = tabs[i].get()) t->color = int(i) == n ? selectedColor : normalColor;
  }
}

}  // namespace qv
