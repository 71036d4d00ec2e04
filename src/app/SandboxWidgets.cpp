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

using namespace scenes;

// Makes two buttons with the same count binding, of which only the interactable one moves the
// counter. The sound and the counter are made first because the bindings refer to their objects.
void buildButtons(World& world, GameObject& body, Vec2 size) {
  auto& click = world.create("Click Sound", &body).addComponent<AudioSource>();
  click.clip = Resources::sound("Sounds/Click1");
  // Keeps the sound for the button's Play binding instead of the start of the scene.
  click.playOnAwake = false;

  auto& counter = body.addComponent<SandboxCounter>();
  counter.prefix = "Clicks: ";
  counter.label = &label(
      world, body,
      {.name = "Clicks", .position = {0, -size.y / 2 + 30}, .size = {size.x, 50}, .fontSize = 30, .color = kInk});
  // Fills the label, which has no text yet, with "Clicks: 0".
  counter.show();

  // Each button is 10 narrower than its half of the body. At a width of 312 the faces are 146 wide
  // with centres at -78 and 78, which leaves 10 between them and 5 at each side.
  const Vec2 face{size.x / 2 - 10, 70};
  ui::Button& normal = button(world, body,
                              {.name = "Normal",
                               .position = {-size.x / 4, 24},
                               .size = face,
                               .sprite = "UI/Button/Pink",
                               .caption = "Normal",
                               .fontSize = 26,
                               .captionOffset = {0, 4}});
  // Bindings by operation name, as scene content makes them.
  normal.onClick.addBinding(click.gameObject(), "AudioSource", "Play");
  // A second binding on the same click; sound and count don't depend on each other.
  normal.onClick.addBinding(body, "SandboxCounter", "Count");

  ui::Button& off = button(world, body,
                           {.name = "Disabled",
                            .position = {size.x / 4, 24},
                            .size = face,
                            .sprite = "UI/Button/Purple",
                            .caption = "Disabled",
                            .fontSize = 26,
                            .captionOffset = {0, 4}});
  off.setInteractable(false);
  off.onClick.addBinding(body, "SandboxCounter", "Count");  // never runs: not interactable
}

// Builds the toggle on the frame image, with the check mark as its child and a text beside it that
// follows the value.
void buildToggle(World& world, GameObject& body, Vec2 size) {
  ui::Image& frame =
      box(world, body, {.name = "Toggle", .position = {-size.x / 4, 16}, .size = {96, 96}, .sprite = "UI/Frame"});
  // The mark lies over the middle of the frame, so it is no raycast target: a press there has to
  // reach the frame, which carries the Toggle.
  ui::Image& check =
      box(world, frame.gameObject(),
          {.name = "Checkmark", .size = {68, 68}, .color = kPink, .sprite = "UI/Icon/Check", .raycastTarget = false});
  // The listener below rewrites this text only when the value changes, so the first "On" has to
  // agree with the value the Toggle starts with.
  ui::Text& state = label(world, body,
                          {.name = "State",
                           .position = {size.x / 4, 16},
                           .size = {size.x / 2, 80},
                           .text = "On",
                           .fontSize = 44,
                           .color = kInk,
                           .bold = true});
  label(world, body,
        {.name = "Hint",
         .position = {0, -size.y / 2 + 22},
         .size = {size.x, 40},
         .text = "tap the box",
         .fontSize = 24,
         .color = kInk});

  auto& toggle = frame.gameObject().addComponent<ui::Toggle>();
  toggle.targetGraphic = &frame;
  toggle.graphic = &check;
  // Captures a Ref and checks it at each call, so a change of value after the text is gone does
  // nothing.
  toggle.onValueChanged.addListener([label = Ref<ui::Text>(state)](bool on) {
    if (ui::Text* t = label.get()) t->text = on ? "On" : "Off";
  });
}

// Connects a slider to a separate filled bar and a number. One function updates both, for the
// first display as well as for later changes.
void buildSlider(World& world, GameObject& body, Vec2 size) {
  const float width = size.x - 50;
  // Presses anywhere on the track set the value.
  ui::Image& track = box(world, body, {.name = "Slider", .position = {0, 44}, .size = {width, 30}, .sprite = "UI/Bar"});
  ui::Image& knob =
      box(world, track.gameObject(), {.name = "Handle", .size = {56, 56}, .sprite = "UI/ButtonRound/Pink"});

  // The empty bar is made before the filled one of the same place and size, which covers it as the
  // value grows.
  box(world, body,
      {.name = "Bar Back", .position = {0, -18}, .size = {width, 30}, .sprite = "UI/Bar", .raycastTarget = false});
  ui::Image& bar =
      fillBar(world, body, {.name = "Bar", .position = {0, -18}, .size = {width, 30}, .sprite = "UI/BarFill"});
  ui::Text& value =
      label(world, body,
            {.name = "Value", .position = {0, -size.y / 2 + 22}, .size = {size.x, 40}, .fontSize = 28, .color = kInk});

  auto& slider = track.gameObject().addComponent<ui::Slider>();
  slider.targetGraphic = &track;
  slider.knobRect = &knob.gameObject();
  // The value drives the filled bar and the text below it.
  auto show = [bar = Ref<ui::Image>(bar), label = Ref<ui::Text>(value)](float v) {
    if (ui::Image* b = bar.get()) b->setFillAmount(v);
    // A value from 0 to 1 needs 11 characters, as in "Value: 0.50"; snprintf cuts off anything
    // that would pass the end of the buffer.
    char digits[32];
    std::snprintf(digits, sizeof digits, "Value: %.2f", static_cast<double>(v));
    if (ui::Text* t = label.get()) t->text = digits;
  };
  slider.onValueChanged.addListener(show);
  // Setting the value this way doesn't call the listener, so the bar and the text are brought up
  // to date by hand on the next line, from the value the slider holds. updateVisuals then does the
  // same for the slider's own knob.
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

// The order here is the order on screen, and the item numbers come from the position, so entries
// can be added or moved without other changes. The content's height follows the count.
const ListEntry kListEntries[] = {
    {"Coin", "UI/Coin", false},          {"Star", "UI/Star", false},         {"Heart", "UI/Heart", false},
    {"Gift", "UI/Gift", false},          {"Lock", "UI/Lock", false},         {"Trophy", "UI/Icon/Trophy", true},
    {"Camera", "UI/Icon/Camera", true},  {"Timer", "UI/Icon/Timer", true},   {"Dress", "UI/Icon/Dress", true},
    {"Makeup", "UI/Icon/Makeup", true},  {"Share", "UI/Icon/Share", true},   {"Settings", "UI/Icon/Settings", true},
};

}  // namespace

// Nests the list as viewport, content and rows: the viewport has the body's size and stays still,
// while the taller content moves inside it. Twelve rows of 53 make 636, against a viewport about
// 221 high.
void buildScrollView(World& world, GameObject& body, Vec2 size) {
  // Drags start anywhere on the viewport.
  ui::Image& view = box(world, body, {.name = "Scroll View", .size = size});
  GameObject& viewport = view.gameObject();
  viewport.addComponent<ui::RectMask>();

  // The pitch is the distance from row to row; the 5 it has over the row's height is the gap.
  constexpr float kPitch = 53, kRow = 48;
  const int count = static_cast<int>(std::size(kListEntries));
  GameObject& content = world.create("Content", &viewport);
  content.transform().setSize({size.x, kPitch * count});
  // With the pivot on the top edge the rows count down from 0, and placing that edge at size.y / 2
  // lines it up with the top of the viewport, whose origin is its centre. The list so opens at its
  // first item.
  content.transform().setPivot({0.5f, 1});
  content.transform().setLocalPosition({0, size.y / 2, 0});
  for (int i = 0; i < count; ++i) {
    const ListEntry& e = kListEntries[i];
    const Color shade = i % 2 ? Color::rgb(0xFCE4EC) : kTrack;
    // Row i is centred in its pitch: the first at -26.5, spanning -2.5 to -50.5, the second at
    // -79.5. In a viewport 221 high the first four rows lie wholly inside at the start and the
    // fifth does not.
    ui::Image& row = box(world, content,
                         {.name = "Item " + std::to_string(i + 1),
                          .position = {0, -kPitch * i - kPitch / 2},
                          .size = {size.x - 8, kRow},
                          .color = shade});
    // Placed from the body's width, not the row's, which is 8 narrower: at 312 the icon starts 11
    // inside the row's left edge.
    box(world, row.gameObject(),
        {.name = "Icon",
         .position = {-size.x / 2 + 34, 0},
         .size = {38, 38},
         .color = e.tinted ? kPink : Color::white(),
         .sprite = e.sprite,
         .raycastTarget = false});
    label(world, row.gameObject(),
          {.name = "Label",
           .position = {30, 0},
           .size = {size.x - 100, kRow},
           .text = std::to_string(i + 1) + ". " + e.label,
           .fontSize = 26,
           .color = kInk,
           .alignment = ui::TextAnchor::MiddleLeft});
  }

  // No viewport is assigned here, so SandboxListCulling falls back to the object it sits on, which
  // is the viewport.
  auto& scroll = viewport.addComponent<ui::ScrollRect>();
  scroll.content = &content;
  scroll.horizontal = false;
  viewport.addComponent<SandboxListCulling>();
}

}  // namespace qv::app::sandbox
