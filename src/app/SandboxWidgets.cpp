// The sandbox's widget panels: buttons, toggle, slider, scroll view.
#include <cstdio>

#include "app/SandboxCounter.h"
#include "app/SandboxListCulling.h"
#include "app/SandboxPanels.h"
#include "engine/audio/AudioSource.h"
#include "engine/resource/Resources.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace qv::app::sandbox {

void buildButtons(World& world, GameObject& body, Vec2 size) {
  auto& click = world.create("Click Sound", &body).addComponent<AudioSource>();
  click.clip = Resources::sound("Sounds/Click1");
  click.playOnAwake = false;

  auto& counter = body.addComponent<SandboxCounter>();
  counter.prefix = "Clicks: ";
  counter.label = &text(world, body, "Clicks", {0, -size.y / 2 + 30}, {size.x, 50}, "", 30);
  counter.show();

  const Vec2 face{size.x / 2 - 10, 70};
  ui::Button& normal = button(world, body, "Normal", {-size.x / 4, 24}, face, "UI/Button/Pink", "Normal", 26);
  // Bindings by operation name, as scene content makes them.
  normal.onClick.addBinding(click.gameObject(), "AudioSource", "Play");
  normal.onClick.addBinding(body, "SandboxCounter", "Count");

  ui::Button& off = button(world, body, "Disabled", {size.x / 4, 24}, face, "UI/Button/Purple", "Disabled", 26);
  off.setInteractable(false);
  off.onClick.addBinding(body, "SandboxCounter", "Count");  // never runs: not interactable
}

void buildToggle(World& world, GameObject& body, Vec2 size) {
  ui::Image& box = image(world, body, "Toggle", {-size.x / 4, 16}, {96, 96}, "UI/Frame");
  box.raycastTarget = true;
  ui::Image& check = image(world, box.gameObject(), "Checkmark", {0, 0}, {68, 68}, "UI/Icon/Check", kPink);
  ui::Text& state = text(world, body, "State", {size.x / 4, 16}, {size.x / 2, 80}, "On", 44);
  state.bold = true;
  text(world, body, "Hint", {0, -size.y / 2 + 22}, {size.x, 40}, "tap the box", 24);

  auto& toggle = box.gameObject().addComponent<ui::Toggle>();
  toggle.targetGraphic = &box;
  toggle.graphic = &check;
  toggle.onValueChanged.addListener([label = Ref<ui::Text>(state)](bool on) {
    if (ui::Text* t = label.get()) t->text = on ? "On" : "Off";
  });
}

void buildSlider(World& world, GameObject& body, Vec2 size) {
  const float width = size.x - 50;
  ui::Image& track = image(world, body, "Slider", {0, 44}, {width, 30}, "UI/Bar");
  track.raycastTarget = true;  // presses anywhere on the track set the value
  ui::Image& knob = image(world, track.gameObject(), "Handle", {0, 0}, {56, 56}, "UI/ButtonRound/Pink");
  knob.raycastTarget = true;

  image(world, body, "Bar Back", {0, -18}, {width, 30}, "UI/Bar");
  ui::Image& bar = image(world, body, "Bar", {0, -18}, {width, 30}, "UI/BarFill");
  bar.type = ui::Image::Type::Filled;
  bar.fillMethod = ui::Image::FillMethod::Horizontal;
  bar.fillOrigin = ui::Image::FillOrigin::Left;
  ui::Text& value = text(world, body, "Value", {0, -size.y / 2 + 22}, {size.x, 40}, "", 28);

  auto& slider = track.gameObject().addComponent<ui::Slider>();
  slider.targetGraphic = &track;
  slider.knobRect = &knob.gameObject();
  // The value drives the filled bar and the text below it.
  auto show = [bar = Ref<ui::Image>(bar), label = Ref<ui::Text>(value)](float v) {
    if (ui::Image* b = bar.get()) b->setFillAmount(v);
    char digits[32];
    std::snprintf(digits, sizeof digits, "Value: %.2f", static_cast<double>(v));
    if (ui::Text* t = label.get()) t->text = digits;
  };
  slider.onValueChanged.addListener(show);
  slider.setValueWithoutNotify(0.5f);
  show(slider.value());
  slider.updateVisuals();
}

namespace {

struct ListEntry {
  const char* label;
  const char* sprite;
  bool tinted;  // white icons take the accent colour
};

const ListEntry kListEntries[] = {
    {"Coin", "UI/Coin", false},          {"Star", "UI/Star", false},         {"Heart", "UI/Heart", false},
    {"Gift", "UI/Gift", false},          {"Lock", "UI/Lock", false},         {"Trophy", "UI/Icon/Trophy", true},
    {"Camera", "UI/Icon/Camera", true},  {"Timer", "UI/Icon/Timer", true},   {"Dress", "UI/Icon/Dress", true},
    {"Makeup", "UI/Icon/Makeup", true},  {"Share", "UI/Icon/Share", true},   {"Settings", "UI/Icon/Settings", true},
};

}  // namespace

void buildScrollView(World& world, GameObject& body, Vec2 size) {
  ui::Image& view = image(world, body, "Scroll View", {0, 0}, size, nullptr, Color::white());
  view.raycastTarget = true;  // drags start anywhere on the viewport
  GameObject& viewport = view.gameObject();
  viewport.addComponent<ui::RectMask>();

  constexpr float kPitch = 53, kRow = 48;
  const int count = static_cast<int>(std::size(kListEntries));
  GameObject& content = world.create("Content", &viewport);
  content.transform().setSize({size.x, kPitch * count});
  content.transform().setPivot({0.5f, 1});
  content.transform().setLocalPosition({0, size.y / 2, 0});
  for (int i = 0; i < count; ++i) {
    const ListEntry& e = kListEntries[i];
    const Color shade = i % 2 ? Color::rgb(0xFCE4EC) : kTrack;
    ui::Image& row = image(world, content, "Item " + std::to_string(i + 1), {0, -kPitch * i - kPitch / 2},
                           {size.x - 8, kRow}, nullptr, shade);
    row.raycastTarget = true;
    image(world, row.gameObject(), "Icon", {-size.x / 2 + 34, 0}, {38, 38}, e.sprite,
          e.tinted ? kPink : Color::white());
    text(world, row.gameObject(), "Label", {30, 0}, {size.x - 100, kRow}, std::to_string(i + 1) + ". " + e.label, 26,
         kInk, ui::TextAnchor::MiddleLeft);
  }

  auto& scroll = viewport.addComponent<ui::ScrollRect>();
  scroll.content = &content;
  scroll.horizontal = false;
  viewport.addComponent<SandboxListCulling>();
}

}  // namespace qv::app::sandbox
