#include "content/dressup/DescriptionPanelsBuilder.h"

#include <string>

#include "content/ContentPalette.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneAuthoring.h"
#include "game/description/AbTestCheck.h"
#include "game/description/DescriptionFreeMode.h"
#include "game/description/MultiDescriptionPanel.h"
#include "game/description/MultiDescriptionPanelABTest.h"
#include "game/studio/DressUp.h"

namespace qv::dressup {
namespace {

using namespace scenes;
using namespace palette;

// Where the cards and their children wait before they slide in: off the card's side.
constexpr float kOffSide = 1100;
// Shared by the card's face and the opponent's backdrop picture, so that the backdrop covers the
// card exactly.
constexpr Vec2 kCardSize{340, 400};

// Plain pointers to the parts a caller wires up; nothing here frees them.
struct Card {
  GameObject* card = nullptr;
  ui::Text* name = nullptr;
  // The fill inside the frame named "Bar", not the frame itself.
  ui::Image* bar = nullptr;
};

// A card with its three children: 0 the picture (filled by `picture`), 1 the name plate, 2 the bar.
template <class Picture>
Card card(World& world, GameObject& layout, const char* name, const char* sprite, float side, Picture picture) {
  // `side` is -1 or 1, so the card waits at x -1100 or 1100. The plate and the bar repeat that
  // offset within the card, so moving the card in does not by itself bring them in.
  ui::Image& face = box(world, layout, {.name = name, .position = {side * kOffSide, -117}, .size = kCardSize,
                                        .sprite = sprite, .raycastTarget = false});
  GameObject& c = face.gameObject();
  // Created before the plate and the bar so that it becomes child 0. The callback fills it at
  // once, while the caller's captured locals are still alive.
  GameObject& pic = world.create("Portrait", &c);
  picture(pic);
  ui::Image& plate = box(world, c, {.name = "NamePlate", .position = {side * kOffSide, -205}, .size = {320, 70},
                                    .color = Color::rgb(0x4A148C, 0.9f), .raycastTarget = false});
  ui::Text& label = scenes::label(world, plate.gameObject(), {.name = "Name", .size = {300, 60}, .text = "", .fontSize = 40,
                                                              .color = Color::white(), .bold = true});
  ui::Image& frame = box(world, c, {.name = "Bar", .position = {side * kOffSide, -295}, .size = {300, 36}, .sprite = "UI/Bar",
                                    .raycastTarget = false});
  ui::Image& fill = fillBar(world, frame.gameObject(), {.name = "Fill", .size = {300, 36}, .sprite = "UI/BarFill"});
  return {&c, &label, &fill};
}

struct Layout {
  GameObject* root = nullptr;
  Card mine, other;
  GameObject* badge = nullptr;
  ui::Image *photo = nullptr, *backdrop = nullptr, *icon = nullptr, *flag = nullptr;
  GameObject* defaultPhoto = nullptr;
};

// Fills `l` by two routes: the cards come back as return values, while the picture parts are
// written into `l` by the lambdas during the card() calls.
Layout layout(World& world, GameObject& parent, const char* name, const DressUpThemeTable& t) {
  Layout l;
  GameObject& root = world.create(name, &parent);
  root.transform().setLocalPosition({0, 120, 0});
  root.setActive(false);
  l.root = &root;
  // Folder and "0" are joined as they are, so the table's value has to bring any separator with
  // it.
  const std::string backdrop = std::string(t.backgroundFolder) + "0";
  l.mine = card(world, root, "MyCard", backdrop.c_str(), -1, [&](GameObject& pic) {
    pic.transform().setLocalPosition({0, 30, 0});
    ui::Image& fallback = box(world, pic, {.name = "MyDefaultPhoto", .size = {230, 230}, .sprite = "UI/Frame",
                                           .raycastTarget = false});
    l.defaultPhoto = &fallback.gameObject();
    ui::Image& photo = box(world, pic, {.name = "MyPhoto", .size = {230, 230}, .sprite = "Avatars/1", .raycastTarget = false});
    // Switches off the image component and leaves the object active; the default photo of the same
    // size shows in the meantime.
    photo.setEnabled(false);
    l.photo = &photo;
  });
  l.other = card(world, root, "OpponentCard", "UI/Frame", 1, [&](GameObject& pic) {
    ui::Image& back = box(world, pic, {.name = "OtherBackbgImage", .size = kCardSize, .sprite = "Backdrops/1",
                                       .raycastTarget = false});
    // Here the whole object is switched off, as with the icon below, so showing it takes setActive
    // and not setEnabled. The flag is left on.
    back.gameObject().setActive(false);
    l.backdrop = &back;
    ui::Image& icon = box(world, pic, {.name = "Icon", .position = {0, 30}, .size = {230, 230}, .sprite = "Opponents/Round/1",
                                       .raycastTarget = false});
    icon.gameObject().setActive(false);
    l.icon = &icon;
    l.flag = &box(world, pic, {.name = "countryIcon", .position = {110, 160}, .size = {96, 64}, .sprite = "Flags/1",
                               .raycastTarget = false});
  });
  ui::Image& badge = box(world, root, {.name = "VS", .position = {0, 700}, .size = {180, 120}, .sprite = "UI/Versus",
                                       .raycastTarget = false});
  badge.gameObject().setActive(false);
  l.badge = &badge.gameObject();
  return l;
}

}  // namespace

void buildVersusLayouts(World& world, GameObject& descriptionPanel, DressUp& d, const DressUpThemeTable& t) {
  DressUpPanels& p = d.panels;
  // Appended after what the panel already holds, so it is the second child only when exactly one
  // child was there before.
  GameObject& versus = world.create("Versus", &descriptionPanel);

  const Layout standard = layout(world, versus, "Standard", t);
  auto& old = standard.root->addComponent<MultiDescriptionPanel>();
  old.MyPanel = *standard.mine.card;
  old.OtherPanel = *standard.other.card;
  old.Vrs = *standard.badge;
  standard.badge->setActive(true);  // the standard badge drops in with the cards
  old.MyBar = *standard.mine.bar;
  old.OtherBar = *standard.other.bar;
  old.OtherBackbgImage = *standard.backdrop;

  const Layout ab = layout(world, versus, "ABTest", t);
  auto& panel = ab.root->addComponent<MultiDescriptionPanelABTest>();
  panel.MyPanel = *ab.mine.card;
  panel.OtherPanel = *ab.other.card;
  panel.Vrs = *ab.badge;
  panel.MyBar = *ab.mine.bar;
  panel.OtherBar = *ab.other.bar;
  panel.OtherBackbgImage = *ab.backdrop;
  GameObject& connecting = world.create("Connecting", ab.root);
  connecting.transform().setLocalPosition({0, -460, 0});
  // The three lines lie on the same spot as children 0 to 2, so two shown together would overlap.
  for (const char* text : {"Searching...", "Finding a rival", "Rival found!"}) {
    label(world, connecting, {.name = text, .size = {500, 60}, .text = text, .fontSize = 40, .color = Color::rgb(0xAD1457), .bold = true})
        .gameObject()
        .setActive(false);
  }
  // Seeing a search line takes two steps: this parent and the line itself both have to be active.
  connecting.setActive(false);
  panel.ConnectingTxt = connecting;

  auto& check = versus.addComponent<AbTestCheck>();
  check.OldPanel = *standard.root;

  p.MyPanel = *ab.mine.card->getComponent<ui::Image>();
  p.MyId = *ab.mine.name;
  p.Id = *ab.other.name;
  p.Icon = *ab.icon;
  p.countryIcon = *ab.flag;
  p.OtherBackbgImage = *ab.backdrop;
  p.Connecting = connecting;
  p.MyPhoto = *ab.photo;
  p.MyDefaultPhoto = *ab.defaultPhoto;
  // Avatar n lands at index n - 1: "Avatars/1" at 0 and "Avatars/12" at 11. The loop appends, so a
  // second build on the same controller would double the list.
  for (int n = 1; n <= 12; ++n) p.MyProfilePhotos.push_back(Resources::sprite("Avatars/" + std::to_string(n)));
}

void buildSimpleDescription(World& world, GameObject& canvas, GameObject& controller, DressUp& d) {
  ui::Image& dim = box(world, canvas, {.name = "SimpleDescription", .size = {1080, 1920}, .color = Color{0, 0, 0, 0.35f}});
  GameObject& panel = dim.gameObject();
  // Each of the tip's lines fits the card on its own, so none wraps and leaves a word alone.
  ui::Image& card = box(world, panel, {.name = "Card", .position = {0, 200}, .size = {920, 420}, .sprite = "UI/Panel"});
  card.gameObject().transform().setLocalScale({0, 0, 1});
  label(world, card.gameObject(), {.name = "Title", .position = {0, 130}, .size = {840, 90}, .text = "Styling tip",
                                   .fontSize = 56, .color = kInk, .bold = true});
  label(world, card.gameObject(), {.name = "Text", .position = {0, -40}, .size = {840, 200},
                                   .text = "Open a tab and tap an item to wear it.\nTap it again to see it sparkle.\nPress OK when the look is done!",
                                   .fontSize = 38, .color = kInk});
  panel.addComponent<DescriptionFreeMode>();
  panel.setActive(false);
  d.panels.SimpleDescription = panel;
  if (GameObject* bar = d.panels.MainGrid.get()) {
    ui::Button& help = button(world, *bar, {.name = "HelpBtn", .position = {-430, 290}, .size = {150, 150},
                                            .sprite = "UI/ButtonRound/Blue", .caption = "?", .fontSize = 72});
    help.onClick.addBinding(controller, "DressUp", "SimpleDescriptionOpen");
  }
}

}  // namespace qv::dressup
