#pragma once
// The rotating promotion picture of a cross-promotion loading screen: each visit in one run shows
// the next picture (1, 2, 0, 1, ...), 0.01 s after the screen starts. `num` is run-wide; a new
// launch starts it at 0 again, so the first screen of every run shows picture 1.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

class CrossPromotionImages : public Script<CrossPromotionImages> {
 public:
  std::vector<Ref<GameObject>> CPImages;
  static inline int num = 0;

  static constexpr int kPictures = 3;

  void start() override;
  void remapRefs(const CloneMap& map) override {
    for (auto& image : CPImages) image.remap(map);
  }

 private:
  Routine ShowNext();
};

}  // namespace qv
