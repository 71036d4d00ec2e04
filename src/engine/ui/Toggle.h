#pragma once
// An on/off control: a click flips it. Its graphic (a check mark) is enabled while it is on.
//
//   auto& music = obj.addComponent<qv::ui::Toggle>();
//   music.graphic = checkMark;
//   music.onValueChanged.addBinding(settings, "", "SetMusic");   // gets the new state
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace qv::ui {

class Toggle : public ComponentOf<Toggle, Selectable>, public PointerClickHandler, public BindsOperations {
 public:
  Ref<Graphic> graphic;
  UiEvent<bool> onValueChanged;  // after each change, with the new state

  bool isOn() const { return on_; }
  // Notifies only when the state changes.
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);

  void onPointerClick(PointerEvent& e) override;
  void remapRefs(const CloneMap& map) override {
    Selectable::remapRefs(map);
    graphic.remap(map);
    onValueChanged.remap(map);
  }
  void boundOperations(std::vector<Binding>& out) const override { onValueChanged.boundOperations("onValueChanged", out); }

 private:
  void set(bool on, bool notify);
  bool on_ = true;
};

}  // namespace qv::ui
