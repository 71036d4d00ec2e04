#pragma once
// A piece that follows the pointer while dragged and springs back when dropped: to 6 units right
// of where it was when last shown (LocalTransform), over 1 s with an out-bounce ease, unless
// IsTriger holds (then it stays where it is dropped). Positions are the canvas's reference units.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvent.h"

namespace qv {

class KrendleDrag : public Script<KrendleDrag>,
                    public ui::PointerDownHandler,
                    public ui::DragHandler,
                    public ui::PointerUpHandler {
 public:
  Vec3 screenPoint{};    // its z is the depth the pointer is read at
  Vec3 offset{};         // the piece's position minus the pointer's, taken at the press
  Vec3 LocalTransform{};  // the position remembered when shown
  bool IsTriger = false;

  void awake() override;
  void onEnable() override;
  void onPointerDown(ui::PointerEvent& e) override;
  void onDrag(ui::PointerEvent& e) override;
  void onPointerUp(ui::PointerEvent& e) override;

 private:
  Vec3 pointerAt(const ui::PointerEvent& e) const;
};

}  // namespace qv
