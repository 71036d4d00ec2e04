#pragma once
// A canvas that renders with the current main camera: every frame it takes the camera of the
// object tagged "MainCamera" as its canvas's world camera. SetOrder / SetOrderAfter set the
// canvas's sorting order to 200 / 5 (bound in scenes).
#include "engine/core/Behaviour.h"
#include "engine/scene/Camera.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace qv {

class Dont_Destroy : public Script<Dont_Destroy> {
 public:
  static void describe(OpTable<Dont_Destroy>& ops) {
    ops.add("SetOrder", &Dont_Destroy::SetOrder);
    ops.add("SetOrderAfter", &Dont_Destroy::SetOrderAfter);
  }

  Ref<Camera> cam;
  Ref<ui::Canvas> canvas;

  void update() override {
    GameObject* main = world().findWithTag("MainCamera");
    cam = main ? main->getComponent<Camera>() : nullptr;
    if (ui::Canvas* c = canvas.get()) c->worldCamera = cam;
  }
  void SetOrder() {
    if (ui::Canvas* c = canvas.get()) c->sortingOrder = 200;
  }
  void SetOrderAfter() {
    if (ui::Canvas* c = canvas.get()) c->sortingOrder = 5;
  }
  void remapRefs(const CloneMap& map) override {
    cam.remap(map);
    canvas.remap(map);
  }
};

}  // namespace qv
