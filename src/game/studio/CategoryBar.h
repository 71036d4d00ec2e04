#pragma once
// A plain bar of category tabs over the item grids: ShowGrid(n) shows grid n, hides the others
// and tints tab n. It stands in for the round's category tabs and panels.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace qv {

class CategoryBar : public Script<CategoryBar> {
 public:
  static void describe(OpTable<CategoryBar>& ops) { ops.add("ShowGrid", &CategoryBar::ShowGrid); }

  std::vector<Ref<GameObject>> grids;   // one per tab, in tab order
  std::vector<Ref<ui::Image>> tabs;
  Color selectedColor = Color::white();
  Color normalColor = Color::white();

  // 0-based tab number; any other number only hides every grid.
  void ShowGrid(int n);

  void remapRefs(const CloneMap& map) override {
    for (auto& g : grids) g.remap(map);
    for (auto& t : tabs) t.remap(map);
  }
};

}  // namespace qv
