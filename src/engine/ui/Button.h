#pragma once
// A control that runs its onClick when pressed and released over it while interactable.
//
//   auto& play = world.create("Play", panel).addComponent<qv::ui::Button>();
//   play.onClick.addBinding(menu, "MainMenu", "StartGame");      // scene content, by name
//   play.onClick.addListener([&] { audio.click(); });             // code, at run time
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace qv::ui {

class Button : public ComponentOf<Button, Selectable>, public PointerClickHandler, public BindsOperations {
 public:
  UiEvent<> onClick;

  void onPointerClick(PointerEvent& e) override;
  // What a click does, without a pointer (keyboard or code): onClick when interactable.
  void press();
  void remapRefs(const CloneMap& map) override {
    Selectable::remapRefs(map);
    onClick.remap(map);
  }
  void boundOperations(std::vector<Binding>& out) const override { onClick.boundOperations("onClick", out); }
};

}  // namespace qv::ui
