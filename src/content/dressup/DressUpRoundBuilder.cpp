#include "content/dressup/DressUpRoundBuilder.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/ContentPalette.h"
#include "content/ContentPictures.h"
#include "content/EventThemes.h"
#include "content/dressup/DescriptionPanelsBuilder.h"
#include "content/scenes/LooksGalleryPanel.h"
#include "content/scenes/RewardButtons.h"
#include "content/scenes/SceneServices.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneAuthoring.h"
#include "game/effects/startanim.h"
#include "game/studio/DressUp.h"
#include "game/studio/GeneralScript.h"
#include "game/studio/MainGridMove.h"
#include "game/studio/ShareScreenScript_ZK.h"
#include "game/studio/TakeImg.h"

namespace qv::dressup {
namespace {

using namespace scenes;

using namespace palette;
constexpr Color kDim{0, 0, 0, 0.55f};

using content::pic;
using content::num;

const char* const kPlayerNames[] = {"Aria",  "Bella", "Chloe", "Daisy", "Ella",  "Fiona", "Grace", "Hazel",
                                    "Isla",  "Jade",  "Kiara", "Luna",  "Maya",  "Nora",  "Olivia"};
// Fourteen names, matching the loop in buildVersusDescription that indexes this array; shortening
// the list without lowering that bound reads past its end.
const char* const kOpponentNames[] = {"Priya", "Sofia",  "Amira", "Yasmin", "Lena",  "Mei",   "Zara",
                                      "Leila", "Ananya", "Elena", "Nadia",  "Rosa",  "Hana",  "Ivy"};

// An empty key list adds no track, so the clip leaves that property alone: a clip given only scale
// keys can play without moving its object.
AnimationClipPtr clip(std::string name, float length, std::vector<AnimationClip::Key<Vec3>> scale,
                      std::vector<AnimationClip::Key<Vec3>> position = {}) {
  auto c = std::make_shared<AnimationClip>(std::move(name), length);
  if (!scale.empty()) c->addScale("", std::move(scale));
  if (!position.empty()) c->addPosition("", std::move(position));
  return c;
}

// An animator whose default state "Idle" leaves the object as built.
Animator& states(GameObject& o, std::vector<AnimationClipPtr> clips, bool enabled = true) {
  auto& a = o.addComponent<Animator>();
  a.addState("Idle", std::make_shared<AnimationClip>("Idle", 0));
  // Each clip is registered under its own name, so the name given to clip() is also the state name
  // to play.
  for (auto& c : clips) a.addState(c->name(), c);
  a.setEnabled(enabled);
  return a;
}

AudioSource& sound(World& world, GameObject& parent, const char* name, bool loop = false) {
  auto& s = world.create(name, &parent).addComponent<AudioSource>();
  // The name serves both the object and the resource: "Close" loads "Sounds/Close". Renaming the
  // object therefore also changes which sound is loaded.
  s.clip = Resources::sound(std::string("Sounds/") + name);
  s.playOnAwake = false;
  s.loop = loop;
  return s;
}

// Makes a square button with one controller method bound to it. The button is returned so that
// callers can bind further actions after that one.
ui::Button& iconButton(World& world, GameObject& parent, const std::string& name, Vec2 at, const char* face,
                       const char* icon, GameObject& controller, const char* op) {
  ui::Button& b = button(world, parent, {.name = name, .position = at, .size = {150, 150}, .sprite = face});
  // The icon takes no raycasts, leaving the tap to the button face beneath it.
  ui::Image& i = box(world, b.gameObject(), {.name = "Icon", .size = {84, 84}, .sprite = icon, .raycastTarget = false});
  (void)i;
  b.onClick.addBinding(controller, "DressUp", op);
  return b;
}

// A wide button with a caption and, under it, what it does.
ui::Button& wideButton(World& world, GameObject& parent, const std::string& name, Vec2 at, const char* face,
                       const std::string& caption, GameObject& controller, const char* op) {
  ui::Button& b = button(world, parent,
                         {.name = name, .position = at, .size = {360, 130}, .sprite = face, .caption = caption, .fontSize = 46});
  b.onClick.addBinding(controller, "DressUp", op);
  return b;
}

void buildFreeDescription(World& world, GameObject& card, GameObject& controller, const DressUpThemeTable& t) {
  label(world, card, {.name = "Title", .position = {0, 420}, .size = {860, 110}, .text = content::princessTitle(t.name),
                      .fontSize = 64, .color = kInk, .bold = true});
  box(world, card, {.name = "Picture", .position = {0, 80}, .size = {400, 560},
                    .sprite = content::cardPicture(t.name).c_str(), .raycastTarget = false});
  label(world, card, {.name = "Text", .position = {0, -290}, .size = {760, 130},
                      .text = "Pick a dress, jewels and make-up,\nthen press OK to see the look!", .fontSize = 40,
                      .color = kInk});
  wideButton(world, card, "Start", {0, -440}, "UI/Button/Pink", "START", controller, "DescriptionCross");
}

// The versus card: the player beside the opponent being searched for.
void buildVersusDescription(World& world, GameObject& panel, GameObject& card, GameObject& controller, DressUp& d,
                            const DressUpThemeTable& t) {
  DressUpPanels& p = d.panels;
  // The title on the card's pink header takes a deeper ink than the body to read at 4.5:1; the
  // line under it sits on the card's cream.
  label(world, card, {.name = "Title", .position = {0, 440}, .size = {800, 100}, .text = "Versus: " + std::string(content::eventTheme(t.name).title),
                      .fontSize = 66, .color = Color::rgb(0x2E0854), .bold = true});
  label(world, card, {.name = "Text", .position = {0, 315}, .size = {800, 70},
                      .text = "Two minutes to style the better look!", .fontSize = 36, .color = kInk});
  // The panel's second child: the two layouts of the contestants' cards, the A/B one shown once
  // the card is in.
  buildVersusLayouts(world, panel, d, t);
  wideButton(world, card, "Play", {0, -440}, "UI/Button/Purple", "PLAY", controller, "VersesPanelOpen");
  for (const char* name : kPlayerNames) p.MyId_Array.emplace_back(name);
  for (int n = 1; n <= 14; ++n) {
    p.Id_Array.emplace_back(kOpponentNames[n - 1]);
    p.CountryIcon_Array.push_back(pic("Flags/" + num(n)));
    p.Icons_Array.push_back(pic("Opponents/Round/" + num(n)));
    p.versesOtherPics.push_back(pic("Opponents/Portrait/" + num(n)));
    p.OtherBackbg.push_back(pic("Backdrops/" + num(n)));
  }
  for (int n = 1; n <= 12; ++n) p.MyVersesPhotos.push_back(pic("Avatars/" + num(n)));
}

void buildVersesPanel(World& world, GameObject& canvas, DressUp& d) {
  DressUpPanels& p = d.panels;
  ui::Image& panel = box(world, canvas, {.name = "VersesPanel", .size = {1080, 1920}, .color = Color::rgb(0x311B92)});
  GameObject& v = panel.gameObject();
  // The two backdrops split the 1080-wide panel: each is 540 wide and centred 270 from the middle,
  // so they meet at x = 0.
  p.versesMyBackImg = box(world, v, {.name = "versesMyBackImg", .position = {-270, 0}, .size = {540, 1920}});
  p.versesOtherBackImg = box(world, v, {.name = "versesOtherBackImg", .position = {270, 0}, .size = {540, 1920}});
  ui::Image& frame = box(world, v, {.name = "MyFrame", .position = {-270, 120}, .size = {360, 480}, .sprite = "UI/Frame"});
  ui::Image& mine = box(world, frame.gameObject(), {.name = "versesMyImg", .size = {320, 320}, .sprite = "Avatars/1"});
  // Only the picture is disabled, so the frame around it stays visible. The image has to be
  // enabled again before an avatar shows, even after a new sprite is set.
  mine.setEnabled(false);
  p.versesMyImg = mine;
  p.versesOtherImg = box(world, v, {.name = "versesOtherImg", .position = {270, 120}, .size = {300, 400}});
  // The plates are made before the name labels so that they lie behind the text.
  for (float x : {-270.f, 270.f}) {
    box(world, v, {.name = "NamePlate", .position = {x, -220}, .size = {460, 100}, .color = Color::rgb(0x4A148C, 0.85f),
                   .raycastTarget = false});
  }
  // Both name labels start without text and are filled through these references.
  p.MyversesID = label(world, v, {.name = "MyversesID", .position = {-270, -220}, .size = {480, 90}, .fontSize = 56,
                                  .color = Color::white(), .bold = true});
  p.OtherversesID = label(world, v, {.name = "OtherversesID", .position = {270, -220}, .size = {480, 90}, .fontSize = 56,
                                     .color = Color::white(), .bold = true});
  box(world, v, {.name = "VS", .position = {0, 120}, .size = {300, 200}, .sprite = "UI/Versus", .raycastTarget = false});
  box(world, v, {.name = "HintPlate", .position = {0, -520}, .size = {600, 100}, .color = Color::rgb(0xAD1457, 0.9f),
                 .raycastTarget = false});
  label(world, v, {.name = "Hint", .position = {0, -520}, .size = {600, 80}, .text = "Get ready...", .fontSize = 52,
                   .color = Color::white(), .bold = true});
  v.setActive(false);
  p.VersesPanel = v;
}

// The finished look's buttons along the bottom.
void buildSemiFinalGrid(World& world, GameObject& canvas, GameObject& controller, DressUp& d) {
  GameObject& grid = world.create("SemiFinalGrid", &canvas);
  // The buttons rise into place a second after the look is shown.
  auto& rise = grid.addComponent<MainGridMove>();
  rise.EndPos = {0, -420, 0};
  GameObject& g = world.create("Buttons", &grid);
  iconButton(world, g, "BackBtn", {-440, -660}, "UI/ButtonRound/Purple", "UI/Icon/Back", controller, "BackBtnClicked");
  iconButton(world, g, "PictureBtn", {-275, -660}, "UI/ButtonRound/Blue", "UI/Icon/Camera", controller, "GoForSS");
  iconButton(world, g, "ShareBtn", {-110, -660}, "UI/ButtonRound/Orange", "UI/Icon/Share", controller, "ShareScreen");
  iconButton(world, g, "LooksBtn", {55, -660}, "UI/ButtonRound/Pink", "UI/Icon/More", controller, "SoundsPlay")
      .onClick.addBinding(controller, "LooksGallery", "Open");
  // DONE also leaves a frozen copy of the look on the congratulation panel.
  wideButton(world, g, "DoneBtn", {330, -660}, "UI/Button/Green", "DONE", controller, "DoneBtn")
      .onClick.addBinding(controller, "DressUp", "ShowChar");
  grid.setActive(false);
  d.panels.SemiFinalGrid = grid;
}

// The capture panel's question before a picture goes to the phone's own pictures: either answer
// returns to the preview; declining is remembered.
void buildSaveToPhoneQuestion(World& world, GameObject& panel, GameObject& controller, GameObject& preview) {
  auto& pictures = panel.addComponent<TakeImg>();
  GameObject& question = panelPopup(world, panel, {.name = "PicPanel", .size = {860, 720}, .window = kCream});
  GameObject& window = question.transform().find("Window")->gameObject();
  label(world, window, {.name = "Title", .position = {0, 230}, .size = {760, 100}, .text = "Save to your phone?",
                        .fontSize = 64, .color = kInk, .bold = true});
  label(world, window, {.name = "Text", .position = {0, 80}, .size = {740, 130},
                        .text = "Keep this look in your phone's pictures too", .fontSize = 46, .color = kInk});
  ui::Button& allow = button(world, window, {.name = "Allow", .position = {0, -90}, .size = {460, 140}, .sprite = "UI/Button/Green",
                                             .caption = "Allow", .fontSize = 52});
  allow.onClick.addBinding(controller, "DressUp", "SoundsPlay");
  allow.onClick.addBinding(panel, "TakeImg", "GetPermission");
  allow.onClick.addBinding(panel, "TakeImg", "PicPanelOff");
  ui::Button& later = button(world, window, {.name = "NotNow", .position = {0, -260}, .size = {460, 130}, .sprite = "UI/Button/Purple",
                                             .caption = "Not now", .fontSize = 48});
  later.onClick.addBinding(controller, "DressUp", "SoundsPlay");
  later.onClick.addBinding(panel, "TakeImg", "CancelPermission");
  later.onClick.addBinding(panel, "TakeImg", "PicPanelOff");
  pictures.PicPanel = question;
  pictures.previewPanel = preview;
  pictures.timer = panel.transform().find("Saved")->gameObject();
  pictures.OtherImg = panel.transform().find("SavedPlate")->gameObject();
  ui::Button& save = iconButton(world, panel, "SaveToPhone", {0, 700}, "UI/ButtonRound/Blue", "UI/Icon/Next", controller, "SoundsPlay");
  save.transform().find("Icon")->setLocalRotation(-90);  // the arrow points down, into the phone
  setActiveOnClick(save, question, true);
}

void buildCapturePanel(World& world, GameObject& canvas, GameObject& controller, DressUp& d) {
  ui::Image& dim = box(world, canvas, {.name = "PanelForCapture", .size = {1080, 1920}, .color = kDim});
  GameObject& panel = dim.gameObject();
  box(world, panel, {.name = "Flash", .size = {1080, 1920}, .color = Color::white(), .raycastTarget = false});
  ui::Image& frame = box(world, panel, {.name = "Frame", .position = {0, 80}, .size = {700, 1240}, .color = kCream});
  d.panels.CaptureImage = box(world, frame.gameObject(), {.name = "CaptureImage", .size = {640, 1138}});
  box(world, panel, {.name = "SavedPlate", .position = {0, -640}, .size = {700, 100}, .color = Color::rgb(0x4A148C, 0.85f),
                     .raycastTarget = false});
  label(world, panel, {.name = "Saved", .position = {0, -640}, .size = {800, 70}, .text = "Saved to your looks",
                       .fontSize = 44, .color = Color::white(), .bold = true});
  iconButton(world, panel, "Close", {350, 700}, "UI/ButtonRound/Red", "UI/Icon/Close", controller, "CrossScreenShot");
  ui::Button& share =
      iconButton(world, panel, "Share", {-350, 700}, "UI/ButtonRound/Orange", "UI/Icon/Share", controller, "SoundsPlay");
  share.gameObject().addComponent<ShareScreenScript_ZK>();
  share.onClick.addBinding(share.gameObject(), "ShareScreenScript_ZK", "ShareScreenShot");
  buildSaveToPhoneQuestion(world, panel, controller, frame.gameObject());
  panel.setActive(false);
  d.panels.PanelForCapture = panel;
  d.panels.PanelForImage = panel;
}

}  // namespace

// Nests three objects, each with its own animator: MainObj pulses, MainCharacter moves aside for
// the score, and Character zooms. Keeping them apart lets the movements combine instead of
// overwriting one transform; a face zoom of 1.7 inside the score's 0.8 gives 1.36 before the outer
// scale. The innermost object is returned as the parent for the figure's layers.
GameObject& buildCharacterHolders(World& world, GameObject& canvas, DressUp& d, Vec3 at, float scale) {
  DressUpPanels& p = d.panels;
  GameObject& mainObj = world.create("MainObj", &canvas);
  mainObj.transform().setLocalPosition(at);
  mainObj.transform().setLocalScale({scale, scale, 1});
  // Scale keys replace the object's scale rather than multiply it, so the pulse is worked out from
  // the given scale: 0.9 rises to 0.954 and returns to 0.9. Keys around 1 would make the figure
  // jump in size.
  const Vec3 rest{scale, scale, 1}, big{scale * 1.06f, scale * 1.06f, 1};
  // This animator starts disabled and has to be enabled before the pulse can play; the other two
  // are enabled from the start.
  states(mainObj, {clip("FullCharShow", 0.6f, {{0, rest}, {0.3f, big}, {0.6f, rest}})}, false);
  GameObject& mainCharacter = world.create("MainCharacter", &mainObj);
  // The figure ends smaller and to the left, and no clip here brings it back, so returning to the
  // starting place needs the transform reset some other way.
  states(mainCharacter, {clip("CharacterAnimScore", 0.6f, {{0, Vec3::one()}, {0.6f, {0.8f, 0.8f, 1}}},
                              {{0, {}}, {0.6f, {-220, -60, 0}}})});
  GameObject& character = world.create("Character", &mainCharacter);
  // Scaling enlarges the figure around its origin, so it must also move down to bring the face to
  // the middle. At 1.7 with a shift of -560, the point about 329 above the origin ends up at the
  // centre (329 * 1.7 is about 560).
  const Vec3 face{1.7f, 1.7f, 1}, faceAt{0, -560, 0}, outAt{0, -420, 0}, out{1.12f, 1.12f, 1};
  // The zoom back starts from exactly the values where the zoom in ends. Change the shared
  // constants rather than one clip, or the figure jumps between them.
  states(character, {clip("CharFaceZoom", 0.5f, {{0, Vec3::one()}, {0.5f, face}}, {{0, {}}, {0.5f, faceAt}}),
                     clip("CharFaceZoomBack", 0.5f, {{0, face}, {0.5f, Vec3::one()}}, {{0, faceAt}, {0.5f, {}}}),
                     clip("CharacterZoomOut", 0.6f, {{0, Vec3::one()}, {0.6f, out}}, {{0, {}}, {0.6f, outAt}})});
  p.MainObj = mainObj;
  p.MainCharacter = mainCharacter;
  p.character = character;
  // MyChar and character are two references to the same object.
  p.MyChar = character;
  return character;
}

void buildRoundPanels(World& world, GameObject& c, GameObject& controller, DressUp& d, const DressUpThemeTable& t,
                      bool versus) {
  DressUpPanels& p = d.panels;
  // Coins and home along the top (the contest's clock panel lies between them in versus rounds).
  ui::Image& coins = box(world, c, {.name = "CoinsPanel", .position = {-350, 860}, .size = {320, 100},
                                    .color = Color::rgb(0x4A148C, 0.8f), .raycastTarget = false});
  box(world, coins.gameObject(), {.name = "Coin", .position = {-110, 0}, .size = {80, 80}, .sprite = "UI/Coin",
                                  .raycastTarget = false});
  p.CoinsAre = label(world, coins.gameObject(), {.name = "CoinsAre", .position = {40, 0}, .size = {200, 80}, .text = "00",
                                                 .fontSize = 52, .color = Color::white(), .bold = true});
  coins.gameObject().setActive(false);
  p.CoinsPanel = coins.gameObject();
  ui::Button& home =
      iconButton(world, c, "Homebtn", {440, 860}, "UI/ButtonRound/Pink", "UI/Icon/Home", controller, "MainSelectionGo");
  home.gameObject().setActive(false);
  p.Homebtn = home.gameObject();

  buildSemiFinalGrid(world, c, controller, d);

  // The description panel: a dimmer whose first child is the card.
  ui::Image& dim = box(world, c, {.name = "DescriptionPanel", .size = {1080, 1920}, .color = kDim});
  GameObject& panel = dim.gameObject();
  popupLayer(panel);
  ui::Image& card = box(world, panel, {.name = "Card", .size = {900, 1100}, .sprite = "UI/Window"});
  card.gameObject().transform().setLocalScale({0, 0, 1});
  ui::Button& cross = iconButton(world, card.gameObject(), "Cross", {390, 490}, "UI/ButtonRound/Red", "UI/Icon/Close",
                                 controller, "DescriptionCross");
  cross.gameObject().addComponent<startanim>();
  cross.onClick.addBinding(cross.gameObject(), "startanim", "CallDescriptionPanelCross");
  if (versus) {
    buildVersusDescription(world, panel, card.gameObject(), controller, d, t);
  } else {
    buildFreeDescription(world, card.gameObject(), controller, t);
  }
  panel.setActive(false);
  p.DescriptionPanel = panel;
  if (!versus) buildSimpleDescription(world, c, controller, d);
  p.PanelScale = Vec3::one();
  if (versus) buildVersesPanel(world, c, d);
  buildCapturePanel(world, c, controller, d);
  buildLooksGalleryPanel(world, c, controller,
                         [&](ui::Button& b) { b.onClick.addBinding(controller, "DressUp", "SoundsPlay"); });

  // Confetti over everything for the versus finish.
  p.confettiParticle = content::confettiBurst(world, c, "UI/Confetti/2");

  GameObject& sounds = world.create("RoundSounds");
  p.CloseSound = sound(world, sounds, "Close");
  p.SelectionMusic = sound(world, sounds, "SelectionMusic", true);
  p.GameMusic = sound(world, sounds, "GameMusic", true);
  p.GameMusic->playOnAwake = true;  // the wardrobe's music, until the finish celebrates
  p.ConfettiSound = sound(world, sounds, "Confetti");
  p.CelebrationSound = sound(world, sounds, "Celebration");
  p.Camerasound = sound(world, sounds, "Camera");
  world.create("GeneralScript").addComponent<GeneralScript>();
}

}  // namespace qv::dressup
