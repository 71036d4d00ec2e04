#include "content/dressup/DressUpSceneBuilder.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "content/art/ArtCatalogue.h"
#include "content/art/ArtLibrary.h"
#include "content/AdSpace.h"
#include "content/ContentPictures.h"
#include "content/dressup/DressUpAdPlacement.h"
#include "content/dressup/DressUpContestBuilder.h"
#include "content/dressup/DressUpLocks.h"
#include "content/dressup/DressUpOpponentBuilder.h"
#include "content/dressup/DressUpRoundBuilder.h"
#include "content/dressup/DressUpScoringBuilder.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneAuthoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "game/state/StoredKeys.h"
#include "game/studio/DressAnimCall.h"
#include "game/studio/DressEffect.h"
#include "game/studio/DressUp.h"
#include "game/studio/GridMove.h"
#include "game/studio/Indications.h"
#include "game/studio/KrendleDrag.h"
#include "game/studio/ScrollerMove.h"
#include "game/studio/StillMovingGrid.h"

namespace qv::dressup {
namespace {

using namespace scenes;

constexpr Color kPanel = Color::rgb(0xFFF3F8, 0.92f);
constexpr Color kInk = Color::rgb(0x4A148C);  // captions: 10:1 and more on the white faces they sit on

// The screen from the top: the coins, the clock and home, the princess (the tab bar's top row over
// her feet), the tab bar's two rows, clear of the item grid's four rows, then the bottom banner's strip (content/AdSpace.h),
// which nothing pressable reaches: the grid panel ends 4 reference pixels above it. Tabs and items
// are 130 reference pixels or more each way (48 dp on a 400 dp wide phone).
constexpr Vec3 kCharacterAt{0, 450, 0};  // her hair under the top bar (below 810)
constexpr float kCharacterScale = 0.71f;
constexpr int kTabColumns = 8;
constexpr float kTabSide = 130, kTabPitch = 135, kTabTop = 36;
constexpr int kGridColumns = 7;
constexpr float kCellX = 142, kCellY = 140, kButton = 136, kGridTop = -280;
constexpr float kGridPanelTop = -210, kGridPanelBottom = adspace::kBannerTop + 4;
constexpr float kGridPanelY = (kGridPanelTop + kGridPanelBottom) / 2;

using content::pic;
using content::num;

// A garment's dressing animation: its events; the garment's DressEffect draws it in.
AnimationClipPtr wearClip(std::string name, std::vector<AnimationClip::Event> events = {}) {
  auto clip = std::make_shared<AnimationClip>(std::move(name), 0.5f);
  for (auto& e : events) clip->addEvent(e.time, e.operation, e.arg);
  return clip;
}

// A garment drawn in from the top and grown in from slightly larger each time it is shown.
GameObject& wipeIn(GameObject& o) {
  auto* image = o.getComponent<ui::Image>();
  image->type = ui::Image::Type::Filled;
  image->fillMethod = ui::Image::FillMethod::Vertical;
  image->fillOrigin = ui::Image::FillOrigin::Top;
  o.addComponent<DressEffect>();
  return o;
}

// A jewel or accessory pops in.
AnimationClipPtr popClip() {
  auto clip = std::make_shared<AnimationClip>("Pop", 0.35f);
  clip->addScale("", {{0, {0.85f, 0.85f, 1}}, {0.2f, {1.08f, 1.08f, 1}}, {0.35f, Vec3::one()}});
  return clip;
}

Animator& animate(GameObject& o, std::vector<AnimationClipPtr> states, bool enabled) {
  auto& a = o.addComponent<Animator>();
  for (auto& clip : states) a.addState(clip->name(), clip);
  a.setEnabled(enabled);
  return a;
}

// A garment whose dressing animation calls back at its end (and, for the Velmoran dress, at its start).
void dressAnimated(GameObject& o, std::vector<AnimationClipPtr> states) {
  animate(o, std::move(states), true);
  o.addComponent<DressAnimCall>();
}

std::vector<Ref<GameObject>> collection(World& world, GameObject& character, const char* name,
                                        const GarmentObjects& g, const char* endEvent) {
  std::vector<Ref<GameObject>> out;
  if (g.count == 0) return out;
  GameObject& holder = world.create(name, &character);
  for (int n = 1; n <= g.count; ++n) {
    GameObject& o = wipeIn(content::figureLayer(world, holder, num(n), pic(ArtLibrary::itemPath(g.set, g.category, n)), false));
    dressAnimated(o, {wearClip("Wear", {{0.45f, endEvent, {}}})});
    out.emplace_back(o);
  }
  return out;
}

ParticleSystem& sparkle(World& world, GameObject& parent, const char* name, Color colour) {
  return content::sparkleBurst(world, parent, name,
                               {.count = 28, .seconds = 0.6f, .lifetime = {0.6f, 1.0f}, .speed = {220, 480},
                                .size = {16, 30}, .fall = 260, .radius = 120, .colour = colour});
}

// The character, bottom slot first, with the controller's references set.
void buildCharacter(World& world, GameObject& canvasObject, DressUp& d, const DressUpThemeTable& t) {
  GameObject& ch = buildCharacterHolders(world, canvasObject, d, kCharacterAt, kCharacterScale);
  DressUpSlots& s = d.slots;
  DressUpPieces& l = d.pieces;
  auto piece = [&](Ref<GameObject>& ref, const char* name) { ref = content::figureLayer(world, ch, name, pic(std::string("Parts/") + name), false); };
  auto slot = [&](Ref<GameObject>& ref, const char* name, SpritePtr sprite, bool shown) -> GameObject& {
    GameObject& o = content::figureLayer(world, ch, name, std::move(sprite), shown);
    ref = o;
    return o;
  };
  auto jewel = [&](Ref<GameObject>& ref, const char* name) { animate(slot(ref, name, nullptr, false), {popClip()}, false); };
  using Piece = std::pair<Ref<GameObject>*, const char*>;
  const SpritePtr firstDress = d.pictures.DressesAssign.empty() ? nullptr : d.pictures.DressesAssign.front();

  for (auto [ref, name] : std::initializer_list<Piece>{{&l.DressBack7, "DressBack7"}, {&l.DressBack12, "DressBack12"},
                           {&l.DressBack14, "DressBack14"}, {&l.DressBack16, "DressBack16"},
                           {&l.DressBack19, "DressBack19"}, {&l.DressBack20, "DressBack20"}}) {
    piece(*ref, name);
  }
  slot(s.Char, "Char", pic("Charcters/1"), true);
  slot(s.LeftHand, "LeftHand", pic("handleft/ch1"), true);
  slot(s.HandLeftPart, "HandLeftPart", pic("Arms/LeftPart/1"), t.rules().leftArmPart);
  slot(s.HandLeftFront, "HandLeftFront", pic("handsRightVelmoran/1"), t.rules().frontArm);
  // The right arm, cut from the shoulder by the fill amount the garment sets. Like every body
  // layer it lies under everything the princess wears: sleeves, gloves and dupattas cover it.
  ui::Image* hand = slot(s.HandRightPart, "HandRightPart", pic("Arms/RightPart/1"), true).getComponent<ui::Image>();
  hand->type = ui::Image::Type::Filled;
  hand->fillMethod = ui::Image::FillMethod::Vertical;
  hand->fillOrigin = ui::Image::FillOrigin::Bottom;
  slot(s.RightHandpart3, "RightHandpart3", pic("handFroks/1"), t.rules().frockHand);
  slot(s.Shoes, "Shoes", nullptr, false);
  slot(s.DefaultBlouse, "DefaultBlouse", pic("Princess/DefaultBlouse"), true);
  std::vector<AnimationClipPtr> dressStates = {wearClip("DressIn")};
  if (t.rules().dress == DressKind::Pictures) {  // the dress picture's own animation
    dressStates.push_back(
        wearClip("VelmoranFormalDress", {{0, "VelmoranDressPartInstart", {}}, {0.45f, "VelmoranDressPartCall", {}}}));
  }
  dressAnimated(wipeIn(slot(s.Dress, "Dress", firstDress, false)), dressStates);
  l.Dresses_Obj = collection(world, ch, "Dresses_Obj", t.dresses, "LehngeCall");
  dressAnimated(wipeIn(slot(s.Mexi, "Mexi", nullptr, false)), {wearClip("MexiIn"), wearClip("Velmoranfrok", {{0.45f, "MexiCall", {}}})});
  l.Sari_Collection = collection(world, ch, "Sari_Collection", t.saris, "SariCall");
  animate(wipeIn(slot(s.ShortFroks, "ShortFroks", nullptr, false)), {wearClip("SuitIn"), wearClip("SuitAnim")}, true);
  animate(wipeIn(slot(s.Top, "Top", nullptr, false)), {wearClip("TopIn")}, false);
  for (auto [ref, name] : std::initializer_list<Piece>{{&l.DressPart3, "DressPart3"}, {&l.DressPart5, "DressPart5"},
                           {&l.DressPart7, "DressPart7"}, {&l.DressPart10, "DressPart10"},
                           {&l.DressPart13, "DressPart13"}, {&l.Sari14part, "Sari14part"}, {&l.D1front, "D1front"},
                           {&l.D3front, "D3front"}, {&l.D4Front, "D4Front"}, {&l.D7frontEgypt, "D7frontEgypt"}}) {
    piece(*ref, name);
  }
  slot(s.Gloves, "Gloves", nullptr, false);
  jewel(s.Maglsutr, "Maglsutr");
  jewel(s.Mala, "Mala");
  jewel(s.Necklace, "Necklace");
  for (auto [ref, name] : std::initializer_list<Piece>{{&l.LehngaDopata, "LehngaDopata"}, {&l.SariDopata, "SariDopata"},
                           {&l.Dpta8Part, "Dpta8Part"}, {&l.Dpta9Part, "Dpta9Part"}}) {
    piece(*ref, name);
  }
  l.Lehngy_Doptas = collection(world, ch, "Lehngy_Doptas", t.lehengaDupattas, "SariCall");
  jewel(s.Dopatas, "Dopatas");
  jewel(s.Braclet, "Braclet");
  jewel(s.BangleLatkan, "BangleLatkan");
  slot(s.Bouquet, "Bouquet", nullptr, false);
  slot(s.Bag, "Bag", nullptr, false);
  slot(s.Blush, "Blush", nullptr, false);
  slot(s.eyeShade, "eyeShade", d.pictures.DefaultEye, true);
  slot(s.Lips, "Lips", d.pictures.DefaultLips, true);
  slot(s.OldHair, "OldHair", pic("Princess/OldHair"), true);
  slot(s.HairNew, "HairNew", nullptr, false);
  slot(s.HijabPart, "HijabPart", pic("Princess/Hijab"), false);
  jewel(s.Crown, "Crown");
  // Every hair style and head covering falls over the ear lobes: the earrings hang in front.
  jewel(s.Earings, "Earings");

  GameObject& fx = world.create("Effects", &ch);
  DressUpEffects& e = d.effects;
  e.DressP = sparkle(world, fx, "DressP", Color::rgb(0xFFD54F));
  e.MakeUpP = sparkle(world, fx, "MakeUpP", Color::rgb(0xF48FB1));
  e.BagP = sparkle(world, fx, "BagP", Color::rgb(0xCE93D8));
  e.BangleP = sparkle(world, fx, "BangleP", Color::rgb(0xFFE082));
  e.NeclaceP = sparkle(world, fx, "NeclaceP", Color::rgb(0xFFFFFF));
  e.EaringP = sparkle(world, fx, "EaringP", Color::rgb(0x81D4FA));
  e.ShoesP = sparkle(world, fx, "ShoesP", Color::rgb(0xF06292));
  e.HairsP = sparkle(world, fx, "HairsP", Color::rgb(0xFFCC80));
}

// The category's pictures, placed at number - 1.
void fillPictures(DressUpPictures& p, const OfferedCategory& c) {
  const WardrobeCategoryRow& row = categoryRow(c.category);
  auto put = [&](std::vector<SpritePtr>& v, auto pathOf) {
    const size_t last = size_t(c.firstNumber + c.count - 1);
    if (v.size() < last) v.resize(last);
    for (int n = 1; n <= c.count; ++n) v[size_t(c.firstNumber + n - 2)] = pic(pathOf(n));
  };
  if (c.category == WardrobeCategory::Skin) {  // the body and two of its hand slots per tone
    put(p.SkinAssign, [](int n) { return "Charcters/" + num(n); });
    put(p.HandRightParts, [](int n) { return "Arms/RightPart/" + num(n); });
    put(p.HandLeftParts, [](int n) { return "Arms/LeftPart/" + num(n); });
  } else if (row.pictures) {  // the background has none: it is loaded by path when chosen
    put(p.*row.pictures, [&](int n) { return ArtLibrary::itemPath(c.artSet, row.art, n); });
  }
}

// The thumbnail of item n of a category.
std::string iconOf(const DressUpThemeTable& t, const OfferedCategory& c, int n) {
  using C = WardrobeCategory;
  if (c.category == C::Background) return ArtLibrary::iconPath(std::string(t.backgroundFolder) + num(n));
  if (c.category == C::Skin) return ArtLibrary::iconPath("Charcters/" + num(n));
  return ArtLibrary::iconPath(ArtLibrary::itemPath(c.artSet, categoryRow(c.category).art, n));
}

Vec2 cellAt(int index) {
  const int col = index % kGridColumns, row = index / kGridColumns;
  return {(col - (kGridColumns - 1) / 2.f) * kCellX, kGridTop - row * kCellY};
}

GameObject& gridButton(World& world, GameObject& grid, const std::string& name, Vec2 at, SpritePtr face) {
  GameObject& o = world.create(name, &grid);
  o.transform().setLocalPosition({at.x, at.y, 0});
  o.transform().setSize({kButton, kButton});
  o.addComponent<ui::Image>().sprite = std::move(face);
  o.addComponent<ui::Button>();
  return o;
}

// One category's grid: the remove button, then the item buttons with their markers.
GameObject& buildGrid(World& world, GameObject& grids, GameObject& controller, DressUp& d,
                      const DressUpThemeTable& t, const OfferedCategory& c) {
  const WardrobeCategoryRow& row = categoryRow(c.category);
  GameObject& grid = world.create(std::string(row.name) + "Grid", &grids);
  // Offset by where GridMove brings the grids' holder inside the panel, so that a grid at rest has
  // its cells at cellAt from the scroller.
  grid.transform().setLocalPosition({-GridMove::kTo.x, -GridMove::kTo.y - kGridPanelY, 0});
  GameObject& remove = gridButton(world, grid, "Remove", cellAt(0), pic("UI/ButtonRound/Red"));
  remove.getComponent<ui::Button>()->onClick.addBinding(controller, "DressUp", std::string(row.remove.name));
  box(world, remove, {.name = "Icon", .size = {96, 96}}).sprite = pic("UI/Icon/Remove");
  remove.transform().child(0)->gameObject().getComponent<ui::Image>()->raycastTarget = false;

  MarkerArray& marks = d.markers.*row.markers;
  marks.resize(size_t(c.firstNumber + c.count - 1));
  for (int n = 1; n <= c.count; ++n) {
    const int number = c.firstNumber + n - 1;
    GameObject& item = gridButton(world, grid, "Item" + num(number), cellAt(n), pic("UI/FrameSelected"));
    auto* highlight = item.getComponent<ui::Image>();
    highlight->setEnabled(false);
    item.getComponent<ui::Button>()->onClick.addBinding(controller, "DressUp", std::string(row.select.name), number);
    box(world, item, {.name = "Frame", .size = {kButton, kButton}}).sprite = pic("UI/Frame");
    ui::Image& icon = box(world, item, {.name = "Icon", .size = {kButton - 20, kButton - 20}});
    icon.sprite = pic(iconOf(t, c, n));
    icon.raycastTarget = false;
    icon.preserveAspect = true;
    marks[size_t(number - 1)] = highlight;
  }
  return grid;
}

// The first-time hint over the grid's first item: blinking for a player on the first level until
// that item is first pressed.
void firstTimeHint(World& world, GameObject& grid, const DressUpThemeTable& t, const OfferedCategory& c) {
  GameObject& item = grid.transform().find("Item" + num(c.firstNumber))->gameObject();
  ui::Image& hint = box(world, grid, {.name = "HandHint", .position = {cellAt(1).x + 44, cellAt(1).y - 44},
                                      .size = {84, 84}, .sprite = "UI/Star", .raycastTarget = false});
  hint.gameObject().setActive(false);
  auto& indications = grid.addComponent<Indications>();
  indications.LevelPref = keys::LevelPlayed;
  indications.IndicationPref = std::string(t.name) + "HandHint";
  indications.Indicator = hint.gameObject();
  item.getComponent<ui::Button>()->onClick.addBinding(grid, "Indications", "SetValueOne");
}

bool onMakeUpPanel(WardrobeCategory c) { return categoryRow(c).panel == WardrobePanel::MakeUp; }

// Tab numbers in the theme's category order: the dress panel's first tab is 16, the make-up
// panel's first is 7, the others count from 0 past those two.
std::vector<int> tabNumbers(const DressUpThemeTable& t) {
  std::vector<int> numbers;
  bool dressFirst = true, makeUpFirst = true;
  int next = 0;
  for (const OfferedCategory& c : t.categories) {
    bool& first = onMakeUpPanel(c.category) ? makeUpFirst : dressFirst;
    if (first) {
      numbers.push_back(onMakeUpPanel(c.category) ? 7 : 16);
      first = false;
      continue;
    }
    while (next == 7 || next == 16) ++next;
    numbers.push_back(next++);
  }
  return numbers;
}

// A tab: its face, the selected look as its first child (off), the category's picture and its caption.
GameObject& tabButton(World& world, GameObject& parent, GameObject& controller, const std::string& name, Vec2 at,
                      int number, const std::string& icon, std::string_view caption) {
  ui::Image& tab = box(world, parent, {.name = name + "Tab", .position = at, .size = {kTabSide, kTabSide}, .sprite = "UI/Frame"});
  box(world, tab.gameObject(), {.name = "Selected", .size = {kTabSide, kTabSide}, .sprite = "UI/FrameSelected",
                                .raycastTarget = false})
      .setEnabled(false);
  tab.gameObject().addComponent<ui::Button>().onClick.addBinding(controller, "DressUp", "MainSelectionButton", number);
  ui::Image& picture = box(world, tab.gameObject(), {.name = "Icon", .position = {0, 16}, .size = {84, 84}, .raycastTarget = false});
  picture.sprite = pic(icon);
  picture.preserveAspect = true;
  label(world, tab.gameObject(), {.name = "Label", .position = {0, -42}, .size = {kTabSide - 10, 34},
                                  .text = std::string(caption), .fontSize = 21, .color = kInk, .bold = true});
  return tab.gameObject();
}

// A round button of the tab bar with an icon and a caption on a light plate under it.
void barButton(World& world, GameObject& parent, GameObject& controller, const char* name, Vec2 at, const char* face,
               const char* icon, const char* caption, const char* op) {
  ui::Button& b = button(world, parent, {.name = name, .position = at, .size = {150, 150}, .sprite = face});
  box(world, b.gameObject(), {.name = "Icon", .size = {84, 84}, .sprite = icon, .raycastTarget = false});
  box(world, b.gameObject(), {.name = "CaptionPlate", .position = {0, -98}, .size = {176, 48}, .color = Color::rgb(0xFFFFFF, 0.92f),
                              .raycastTarget = false});
  label(world, b.gameObject(), {.name = "Caption", .position = {0, -98}, .size = {170, 44}, .text = caption,
                                .fontSize = 30, .color = kInk, .bold = true});
  b.onClick.addBinding(controller, "DressUp", op);
}

// The tab bar (MainGrid: the dress panel's and the make-up panel's tab sets, the panel switch and
// OK) over the item grids (Scroller), both hidden until the description closes.
void buildWardrobeUi(World& world, GameObject& canvasObject, GameObject& controller, DressUp& d,
                     const DressUpThemeTable& t) {
  DressUpPanels& p = d.panels;
  GameObject& scroller = world.create("Scroller", &canvasObject);
  auto slideUp = [](const char* name, float from) {
    auto clip = std::make_shared<AnimationClip>(name, 0.35f);
    clip->addPosition("", {{0, {0, from, 0}}, {0.35f, {}}});
    return clip;
  };
  animate(scroller, {slideUp("ScrollerIn", -300)}, true);
  // The grids' content settles 40 units down a second after the wardrobe first opens.
  GameObject& content = world.create("Content", &scroller);
  content.transform().setLocalPosition({0, 40, 0});
  scroller.addComponent<ScrollerMove>().Pos = {};
  GameObject& panel = box(world, content, {.name = "GridPanel", .position = {0, kGridPanelY},
                                           .size = {1080, kGridPanelTop - kGridPanelBottom},
                                           .color = kPanel, .raycastTarget = false})
                          .gameObject();
  panel.addComponent<ui::RectMask>();
  // The grids drop into the panel each time the wardrobe opens.
  GameObject& grids = world.create("Grids", &panel);
  grids.addComponent<GridMove>();
  GameObject& bar = world.create("MainGrid", &canvasObject);
  animate(bar, {slideUp("MainGridIn", -120)}, true);
  GameObject& dressTabs = world.create("DressItem", &bar);
  GameObject& makeUpTabs = world.create("MakeUpItems", &bar);
  makeUpTabs.setActive(false);

  const std::vector<int> numbers = tabNumbers(t);
  const int highest = numbers.empty() ? 0 : *std::max_element(numbers.begin(), numbers.end());
  p.MainGridGlows.resize(size_t(highest + 1));
  p.AllSubScrollers.resize(size_t(highest + 1));
  int dressAt = 0, makeUpAt = 0;
  for (size_t i = 0; i < t.categories.size(); ++i) {
    const OfferedCategory& c = t.categories[i];
    const std::string name(categoryRow(c.category).name);
    const bool makeUp = onMakeUpPanel(c.category);
    const int at = makeUp ? makeUpAt++ : dressAt++;
    const int col = at % kTabColumns, row = at / kTabColumns;
    const Vec2 pos{(col - (kTabColumns - 1) / 2.f) * kTabPitch, kTabTop - row * kTabPitch};
    const int number = numbers[i];
    p.MainGridGlows[size_t(number)] = tabButton(world, makeUp ? makeUpTabs : dressTabs, controller, name, pos, number,
                                                iconOf(t, c, 1), tabLabel(c));
    GameObject& grid = buildGrid(world, grids, controller, d, t, c);
    if (number == 16 && c.count > 0) firstTimeHint(world, grid, t, c);
    grid.setActive(false);
    p.AllSubScrollers[size_t(number)] = grid;
  }
  GameObject& dressBtn = world.create("DressUpPanelBtn", &bar);
  barButton(world, dressBtn, controller, "Switch", {430, 300}, "UI/ButtonRound/Purple", "UI/Icon/Dress", "DRESS",
            "SwitchMaingrid");
  dressBtn.setActive(false);
  GameObject& makeUpBtn = world.create("MakeUpPanelBtn", &bar);
  barButton(world, makeUpBtn, controller, "Switch", {430, 300}, "UI/ButtonRound/Purple", "UI/Icon/Makeup", "MAKE-UP",
            "SwitchMaingrid");
  barButton(world, bar, controller, "OkBtn", {430, 540}, "UI/ButtonRound/Green", "UI/Icon/Check", "OK",
            "OkBtnClickCameraOn");
  // The OK button pulses gently while the wardrobe is open.
  GameObject& ok = bar.transform().find("OkBtn")->gameObject();
  auto pulse = std::make_shared<AnimationClip>("Pulse", 1.2f, true);
  pulse->addScale("Icon", {{0, Vec3::one()}, {0.6f, {1.15f, 1.15f, 1}}, {1.2f, Vec3::one()}});
  ok.addComponent<StillMovingGrid>().animation = animate(ok, {pulse}, false);
  p.Scroller = scroller;
  p.MainGrid = bar;
  p.DressItem = dressTabs;
  p.MakeUpItems = makeUpTabs;
  p.DressUpPanelBtn = dressBtn;
  p.MakeUpPanelBtn = makeUpBtn;
  scroller.setActive(false);
  bar.setActive(false);
}

}  // namespace

void buildDressUpScene(World& world, const DressUpThemeTable& t, bool versus) {
  mainCamera(world);
  GameObject& controller = world.create("DressUp");
  DressUp& d = controller.addComponent<DressUp>();
  for (const OfferedCategory& c : t.categories) fillPictures(d.pictures, c);
  d.pictures.DefaultEye = pic("Princess/DefaultEye");
  d.pictures.DefaultLips = pic("Princess/DefaultLips");

  GameObject& c = canvas(world, "DressUpCanvas");
  ui::Image& bg = box(world, c, {.name = "Bg", .size = {art::kBackgroundWidth, art::kBackgroundHeight}});
  bg.sprite = pic(std::string(t.backgroundFolder) + "0");
  bg.raycastTarget = false;
  d.slots.Bg = bg.gameObject();
  for (int n = 0; n <= 7; ++n) d.panels.BgAssign.push_back(pic(std::string(t.backgroundFolder) + num(n)));
  buildCharacter(world, c, d, t);
  // A heart beside the princess that can be dragged about and springs back when let go.
  ui::Image& heart = box(world, c, {.name = "DragHeart", .position = {-420, 445}, .size = {130, 130}, .sprite = "UI/Heart"});
  heart.gameObject().addComponent<KrendleDrag>();
  buildWardrobeUi(world, c, controller, d, t);
  if (versus) buildContestBoard(world, c, controller, d, t);

  placeItemLocks(world, c, controller, c.transform().find("Scroller/Content/GridPanel/Grids")->gameObject(), t);
  buildRoundPanels(world, c, controller, d, t, versus);
  if (versus) buildOpponentFigure(world, d, t);
  buildScoringPanels(world, c, controller, d, versus);
  if (versus) buildContestPopups(world, c, controller, d);
  placeDressUpAds(world, c);

  GameObject& sounds = world.create("Sounds");
  for (int n = 1; n <= 4; ++n) {
    auto& s = world.create("Click" + num(n), &sounds).addComponent<AudioSource>();
    s.clip = Resources::sound("Sounds/Click" + num(n));
    s.playOnAwake = false;
    d.effects.SoundsArray.emplace_back(s);
  }
  for (int n = 1; n <= 5; ++n) {
    auto& s = world.create("Task" + num(n), &sounds).addComponent<AudioSource>();
    s.clip = Resources::sound("Sounds/Task" + num(n));
    s.playOnAwake = false;
    d.effects.TaskArray.emplace_back(s);
  }
}

}  // namespace qv::dressup
