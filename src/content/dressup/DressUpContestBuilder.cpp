#include "content/dressup/DressUpContestBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "content/AdSpace.h"
#include "content/ContentPalette.h"
#include "content/ContentPictures.h"
#include "content/art/ArtCatalogue.h"
#include "content/scenes/RewardButtons.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneAuthoring.h"
#include "game/ads/AdPlacements.h"
#include "game/contest/FailedPanel.h"
#include "game/contest/TimesUpPanel.h"
#include "game/contest/VersesPanel.h"
#include "game/contest/popupopen.h"
#include "game/studio/DressUp.h"

namespace qv::dressup {
namespace {

using namespace scenes;
using namespace palette;

constexpr Color kGold = Color::rgb(0xFFC107);
constexpr Color kPlate = Color::rgb(0x4A148C, 0.9f);  // white text on it
constexpr int kOpponents = 14;

using content::pic;
using content::num;

// An animator with a default state "Idle" that leaves the object as built.
Animator& animator(GameObject& o, std::vector<AnimationClipPtr> clips, bool enabled = true) {
  auto& a = o.addComponent<Animator>();
  a.addState("Idle", std::make_shared<AnimationClip>("Idle", 0));
  // The clip's own name becomes the state's name, so code that plays a state has to use the name
  // the clip was made with.
  for (auto& c : clips) a.addState(c->name(), c);
  a.setEnabled(enabled);
  return a;
}

// A ring of sparkles turning once a second while its animator runs.
GameObject& spinner(World& world, GameObject& parent, const std::string& name, Vec2 at, float size) {
  ui::Image& ring = box(world, parent, {.name = name, .position = at, .size = {size, size}, .color = kPink,
                                        .sprite = "UI/Sparkle", .raycastTarget = false});
  auto spin = std::make_shared<AnimationClip>("Spin", 1.0f, true);
  // A full turn ends on the angle it began with, so the looping clip starts again without a
  // visible jump.
  spin->addRotation("", {{0, 0}, {1.0f, -360}});
  Animator& a = ring.gameObject().addComponent<Animator>();
  a.addState("Spin", spin);
  // The ring is visible but still until its animator is enabled; hiding it takes a separate
  // setActive on the object.
  a.setEnabled(false);
  return ring.gameObject();
}

// A check mark on a green disc.
GameObject& tick(World& world, GameObject& parent, const std::string& name, Vec2 at, float size) {
  ui::Image& disc = box(world, parent, {.name = name, .position = at, .size = {size, size}, .sprite = "UI/ButtonRound/Green",
                                        .raycastTarget = false});
  box(world, disc.gameObject(), {.name = "Check", .size = {size * 0.6f, size * 0.6f}, .color = kInk, .sprite = "UI/Icon/Check",
                                 .raycastTarget = false});
  // Hidden at the disc, which takes the check mark, its child, with it.
  disc.gameObject().setActive(false);
  return disc.gameObject();
}

// A main action: white caption on the purple face.
ui::Button& mainButton(World& world, GameObject& parent, const std::string& name, Vec2 at, const std::string& caption,
                       Vec2 size = {380, 140}) {
  return button(world, parent, {.name = name, .position = at, .size = size, .sprite = "UI/Button/Purple", .caption = caption,
                                .fontSize = 50});
}

// A second action: ink caption on the green face.
ui::Button& secondButton(World& world, GameObject& parent, const std::string& name, Vec2 at, const std::string& caption,
                         Vec2 size = {380, 140}) {
  return button(world, parent, {.name = name, .position = at, .size = size, .sprite = "UI/Button/Green", .caption = caption,
                                .fontSize = 50, .captionColor = Color::white()});
}

// The method is named by a string that the compiler does not check against DressUp, so renaming
// one there means changing the string here. Bindings on one button run in the order they were
// added, which several callers below depend on.
void bind(ui::Button& b, GameObject& controller, const char* op) { b.onClick.addBinding(controller, "DressUp", op); }

// A pop-up of the contest: the dimmer with its cream window, a heading and a line of text.
GameObject& notice(World& world, GameObject& canvas, const std::string& name, Vec2 size, const char* icon,
                   const std::string& title, const std::string& text) {
  // The dimmer is what gets returned, so that showing or hiding it covers the whole pop-up;
  // callers that add buttons fetch the window through windowOf().
  GameObject& dim = popup(world, canvas, {.name = name, .size = size, .window = kCream});
  GameObject& window = dim.transform().find("Window")->gameObject();
  // Positions count from the window's centre, so half the height is its upper edge. For a height
  // of 860, top is 430, which puts the icon at 280, the title at 130 and the text at 10, with the
  // room below left for buttons.
  const float top = size.y / 2;
  // The white interface icons take the highlight colour; pictures keep their own.
  const Color tint = std::string(icon ? icon : "").rfind("UI/Icon/", 0) == 0 ? kPink : Color::white();
  // A null icon leaves the picture out, while the title and the text keep their places. The tint
  // test above matches only at the start of the path: "UI/Icon/Timer" turns pink, "UI/FaceSad"
  // stays white.
  if (icon) {
    box(world, window, {.name = "Icon", .position = {0, top - 150}, .size = {170, 170}, .color = tint, .sprite = icon,
                        .raycastTarget = false});
  }
  label(world, window, {.name = "Title", .position = {0, top - 300}, .size = {size.x - 80, 100}, .text = title, .fontSize = 64,
                        .color = kInk, .bold = true});
  label(world, window, {.name = "Text", .position = {0, top - 420}, .size = {size.x - 100, 130}, .text = text, .fontSize = 40,
                        .color = kInk});
  return dim;
}

// Works on objects made by popup(), directly or through notice(), because it looks for the child
// named "Window".
GameObject& windowOf(GameObject& popupObject) { return popupObject.transform().find("Window")->gameObject(); }

// Hides `panel` when `b` is pressed (before what else the press does, when bound first).
void hideOnPress(ui::Button& b, GameObject& panel) { setActiveOnClick(b, panel, false); }

// The player's and the opponent's round avatars on the submitted panel.
ui::Image& avatar(World& world, GameObject& parent, const std::string& name, Vec2 at, const char* sprite) {
  return box(world, parent, {.name = name, .position = at, .size = {190, 190}, .sprite = sprite, .raycastTarget = false});
}

void buildClockPanel(World& world, GameObject& c, GameObject& controller, DressUp& d) {
  DressUpContestPanels& k = d.contestPanels;
  ui::Image& panel = box(world, c, {.name = "TimerObj", .position = {40, 860}, .size = {300, 110}, .color = kPlate,
                                    .raycastTarget = false});
  GameObject& p = panel.gameObject();
  box(world, p, {.name = "Clock", .position = {-105, 0}, .size = {76, 76}, .color = kGold, .sprite = "UI/Icon/Timer",
                 .raycastTarget = false});
  k.Min = label(world, p, {.name = "Min", .position = {-5, 0}, .size = {90, 90}, .text = "02", .fontSize = 64,
                           .color = Color::white(), .bold = true});
  label(world, p, {.name = "Colon", .position = {50, 4}, .size = {30, 90}, .text = ":", .fontSize = 64, .color = Color::white(),
                   .bold = true});
  k.sec = label(world, p, {.name = "sec", .position = {105, 0}, .size = {90, 90}, .text = "00", .fontSize = 64,
                           .color = Color::white(), .bold = true});
  // Submit, at the right between the home button (its lower edge at 785) and the wardrobe's OK
  // (its upper edge at 615), 20 from each, clear of the princess.
  bind(secondButton(world, p, "Submitbtn", {350, -160}, "SUBMIT", {280, 130}), controller, "Submitbtnclick");
  p.setActive(false);
  d.panels.TimerObj = p;

  // The opponent in the scene: round avatar, flag, the dressing spinner and the ready mark.
  ui::Image& icon = box(world, c, {.name = "SceneOtherIcon", .position = {-420, 700}, .size = {150, 150},
                                   .sprite = "Opponents/Round/1", .raycastTarget = false});
  GameObject& o = icon.gameObject();
  k.SceneFlagIcon = box(world, o, {.name = "SceneFlagIcon", .position = {0, -95}, .size = {84, 56}, .sprite = "Flags/1",
                                   .raycastTarget = false});
  k.LoadingAnim = spinner(world, o, "LoadingAnim", {60, 60}, 70);
  tick(world, o, "Ready", {60, 60}, 70);
  o.setActive(false);
  d.panels.SceneOtherIcon = o;
  for (int n = 1; n <= kOpponents; ++n) k.Icon_ArrayRound.push_back(pic("Opponents/Round/" + num(n)));
  for (int n = 1; n <= content::kAvatarPictures; ++n) k.MyIcon_ArrayRound.push_back(pic("Avatars/" + num(n)));
}

// The numbers in the comments below are child indices of the panel and follow from the order of
// creation. An object inserted between the others would shift all that come after it, so additions
// belong at the end.
void buildSubmittingPanel(World& world, GameObject& c, GameObject& controller, DressUp& d, const DressUpThemeTable& t) {
  DressUpContestPanels& k = d.contestPanels;
  GameObject& panel = world.create("SubmittingPanel", &c);
  // 0: the backdrop, with the Next and Home result buttons.
  ui::Image& backdrop = box(world, panel, {.name = "Backdrop", .size = {art::kBackgroundWidth, art::kBackgroundHeight}});
  // The same theme picture that the player's card uses in the versus description, so both change
  // together with the theme's folder.
  backdrop.sprite = pic(std::string(t.backgroundFolder) + "0");
  GameObject& b = backdrop.gameObject();
  ui::Button& next = mainButton(world, b, "NextbtnMultiEvent", {0, -600}, "NEXT", {420, 150});
  bind(next, controller, "NextbtnClicked");
  ui::Button& home = button(world, b, {.name = "Home", .position = {-380, -600}, .size = {150, 150}, .sprite = "UI/ButtonRound/Purple"});
  box(world, home.gameObject(), {.name = "Icon", .size = {84, 84}, .sprite = "UI/Icon/Home", .raycastTarget = false});
  bind(home, controller, "GoToMultiEventsSelection");
  // The result buttons are switched off one by one while the backdrop behind them stays visible.
  // Of the three, Next alone gets a field; Home and Share have to be reached through their
  // parents.
  next.gameObject().setActive(false);
  home.gameObject().setActive(false);
  k.NextbtnMultiEvent = next.gameObject();
  // 1: where the contestants stand; the player's copy is put in here.
  GameObject& stage = world.create("Contestants", &panel);
  stage.transform().setLocalPosition({-220, -60, 0});
  // 2..5: the heading and both contestants' avatars.
  ui::Image& plate = box(world, panel, {.name = "TitlePlate", .position = {0, 840}, .size = {620, 110}, .color = kPlate,
                                        .raycastTarget = false});
  label(world, plate.gameObject(), {.name = "Title", .size = {600, 90}, .text = "Judging the looks", .fontSize = 56,
                                    .color = Color::white(), .bold = true});
  k.MyIcon = avatar(world, panel, "MyIcon", {-330, 640}, "Avatars/1");
  k.OtherIcon = avatar(world, panel, "OtherIcon", {330, 640}, "Opponents/Round/1");
  box(world, panel, {.name = "VS", .position = {0, 640}, .size = {210, 140}, .sprite = "UI/Versus", .raycastTarget = false});
  // 6..9: the winner's trophy beside her head, and the line under the score plates.
  for (auto [name, x] : {std::pair{"YouWinningImg", -90.f}, std::pair{"OtherWinnerImg", 90.f}}) {
    ui::Image& cup = box(world, panel, {.name = name, .position = {x, 250}, .size = {150, 150}, .color = kGold,
                                        .sprite = "UI/Icon/Trophy", .raycastTarget = false});
    // The line below picks the field by name. It wraps the name in std::string so that the text is
    // compared; comparing two bare char pointers would compare addresses.
    cup.gameObject().setActive(false);
    (std::string(name) == "YouWinningImg" ? k.YouWinningImg : k.OtherWinnerImg) = cup.gameObject();
  }
  // Both lines take the same place at y 400 and start hidden, so showing one result means keeping
  // the other off.
  for (auto [name, text] : {std::pair{"WinerTextMy", "You win this round!"}, std::pair{"WinerTextOther", "Your rival wins this time"}}) {
    ui::Image& line = box(world, panel, {.name = name, .position = {0, 400}, .size = {820, 100}, .color = kPlate,
                                         .raycastTarget = false});
    label(world, line.gameObject(), {.name = "Text", .size = {800, 90}, .text = text, .fontSize = 56, .color = Color::white(),
                                     .bold = true});
    line.gameObject().setActive(false);
    (std::string(name) == "WinerTextMy" ? k.WinerTextMy : k.WinerTextOther) = line.gameObject();
  }
  // 10: the share button, a result button too.
  GameObject& bar = world.create("ShareBar", &panel);
  ui::Button& share = button(world, bar, {.name = "Share", .position = {380, -600}, .size = {150, 150}, .sprite = "UI/ButtonRound/Purple"});
  box(world, share.gameObject(), {.name = "Icon", .size = {84, 84}, .sprite = "UI/Icon/Share", .raycastTarget = false});
  bind(share, controller, "ShareScreen");
  // The button is hidden and not the bar, so activating the bar alone would show nothing.
  share.gameObject().setActive(false);
  panel.setActive(false);
  // Kept on the controller itself, unlike the panel's parts, which go into contestPanels.
  d.SubmittingPanel = panel;
}

// Repeats the opponent's picture, flag and clock from the scene with objects of its own, so an
// update of the scene's set does not reach this pop-up; both sets have to be filled.
void buildWaitingPanel(World& world, GameObject& c, DressUp& d) {
  DressUpContestPanels& k = d.contestPanels;
  GameObject& dim = popup(world, c, {.name = "PanelForWait", .size = {820, 960}, .window = kCream});
  GameObject& w = windowOf(dim);
  label(world, w, {.name = "Title", .position = {0, 380}, .size = {760, 100}, .text = "Waiting for your rival", .fontSize = 60,
                   .color = kInk, .bold = true});
  ui::Image& icon = box(world, w, {.name = "WaitOtherIcon", .position = {0, 150}, .size = {240, 240},
                                   .sprite = "Opponents/Round/1", .raycastTarget = false});
  k.WaitOtherIcon = icon;
  k.WaitOtherFlag = box(world, w, {.name = "WaitOtherFlag", .position = {-120, 60}, .size = {96, 64}, .sprite = "Flags/1",
                                   .raycastTarget = false});
  k.WaitLoading = spinner(world, w, "WaitLoading", {115, 240}, 90);
  // Placed exactly over the spinner: the tick is hidden while the rival is dressing and takes the
  // spinner's place when she is ready.
  k.WaitTick = tick(world, w, "WaitTick", {115, 240}, 90);
  label(world, w, {.name = "Text", .position = {0, -80}, .size = {740, 130},
                   .text = "She is putting the last touches\nto her look...", .fontSize = 40, .color = kInk});
  ui::Image& clock = box(world, w, {.name = "Clock", .position = {0, -300}, .size = {300, 110}, .color = kPlate,
                                    .raycastTarget = false});
  // A second pair of digits beside Min and sec. A running clock has to write here too, or this one
  // stays at 02:00.
  k.WaitMin = label(world, clock.gameObject(), {.name = "WaitMin", .position = {-55, 0}, .size = {90, 90}, .text = "02",
                                                .fontSize = 64, .color = Color::white(), .bold = true});
  label(world, clock.gameObject(), {.name = "Colon", .position = {0, 4}, .size = {30, 90}, .text = ":", .fontSize = 64,
                                    .color = Color::white(), .bold = true});
  k.WaitSec = label(world, clock.gameObject(), {.name = "WaitSec", .position = {55, 0}, .size = {90, 90}, .text = "00",
                                                .fontSize = 64, .color = Color::white(), .bold = true});
  k.PanelForWait = dim;
}

void buildOffer(World& world, GameObject& c, GameObject& controller, DressUp& d, GameObject& failed, GameObject& question) {
  GameObject& dim = notice(world, c, "TimesUpPanel", {860, 1120}, "UI/Icon/Timer", "Time's up!",
                           "Take 20 more seconds\nto finish your look?");
  GameObject& w = windowOf(dim);
  auto& offer = dim.addComponent<TimesUpPanel>();
  ui::Image& ring = box(world, w, {.name = "Countdown", .position = {0, -110}, .size = {150, 150}, .sprite = "UI/ButtonRound/Purple",
                                   .raycastTarget = false});
  offer.sec = label(world, ring.gameObject(), {.name = "sec", .size = {140, 100}, .text = "10", .fontSize = 72,
                                               .color = Color::white(), .bold = true});
  offer.FailedPanel = failed;
  offer.WantToModifyPanel = question;
  ui::Button& coins = secondButton(world, w, "CoinsBtn", {-200, -320}, "300", {360, 140});
  box(world, coins.gameObject(), {.name = "Coin", .position = {-110, 0}, .size = {70, 70}, .sprite = "UI/Coin", .raycastTarget = false});
  bind(coins, controller, "GetMoreTimes");
  ui::Button& video = videoButton(world, w, {.name = "VideoBtn", .position = {200, -320}, .size = {360, 140}, .sprite = "UI/Button/Purple",
                                             .caption = "FREE", .fontSize = 50, .captionOffset = {40, 0}},
                                  placements::MultiMoreTime);
  // The offer's countdown stops while its video plays, so that the round cannot fail under the ad.
  video.onClick.addBinding(dim, "TimesUpPanel", "StopAll");
  videoReward(video).addBinding(controller, "DressUp", "GetTimeByVideo");
  ui::Button& skip = button(world, w, {.name = "NoThanks", .position = {0, -470}, .size = {300, 130}, .color = kCream,
                                       .caption = "No thanks", .fontSize = 40, .captionColor = kInk});
  hideOnPress(skip, dim);
  setActiveOnClick(skip, failed, true);
  d.contestPanels.TimesUpPanel = dim;
}

// The VS panel's content moves into an animated child whose closing ends by closing the panel.
void addVersesPanelClosing(World& world, DressUp& d) {
  GameObject* panel = d.panels.VersesPanel.get();
  if (!panel) return;
  GameObject& content = world.create("Content", panel);
  std::vector<Transform*> children;
  for (Transform* child : panel->transform().children()) {
    if (&child->gameObject() != &content) children.push_back(child);
  }
  for (Transform* child : children) child->setParent(&content.transform(), false);
  auto closing = std::make_shared<AnimationClip>(VersesPanel::kClosingState, 0.5f);
  closing->addScale("", {{0, Vec3::one()}, {0.15f, {1.06f, 1.06f, 1}}, {0.5f, {0, 0, 1}}});
  closing->addEvent(0.5f, "ActiveFalsePanel");
  animator(content, {closing});
  content.addComponent<VersesPanel>();
  ui::Button& go = mainButton(world, content, "Go", {0, adspace::aboveBanner(150, 25)}, "GO!", {380, 150});  // clear of the banner
  go.onClick.addBinding(content, "VersesPanel", "CloseTheVerses");
}

}  // namespace

void buildContestBoard(World& world, GameObject& c, GameObject& controller, DressUp& d, const DressUpThemeTable& t) {
  buildClockPanel(world, c, controller, d);
  // Built after the clock, as a later sibling on the canvas, so that the judging panel draws over
  // it.
  buildSubmittingPanel(world, c, controller, d, t);
}

void buildContestPopups(World& world, GameObject& c, GameObject& controller, DressUp& d) {
  DressUpContestPanels& k = d.contestPanels;

  GameObject& question = notice(world, c, "WantToSubmitPanelBeforeTime", {860, 860}, "UI/Icon/Timer",
                                "Not ready yet!", "Your rival is still dressing:\nsubmit now and wait for her?");
  question.addComponent<popupopen>();
  GameObject& qw = windowOf(question);
  ui::Button& now = mainButton(world, qw, "SubmitNow", {-200, -300}, "SUBMIT", {360, 140});
  bind(now, controller, "SubmitPanelActive");
  hideOnPress(now, question);  // after the submission, so that closing does not resume the clock
  // There is no hideOnPress here, so closing the pop-up is left to RestyleClicked.
  bind(secondButton(world, qw, "Restyle", {200, -300}, "RESTYLE", {360, 140}), controller, "RestyleClicked");
  k.WantToSubmitPanelBeforeTime = question;

  GameObject& undressed = notice(world, c, "UndressedPanel", {860, 820}, "UI/Icon/Dress", "Dress up first!",
                                 "Wear a dress, a maxi or a frock\nbefore you submit.");
  undressed.addComponent<popupopen>();
  ui::Button& ok = mainButton(world, windowOf(undressed), "Ok", {0, -280}, "OK");
  // The reverse of the submit button above: the pop-up is hidden before the controller is called,
  // so OkaybtnOfFailed runs with it already closed. The failed panel's submit button keeps this
  // order too.
  hideOnPress(ok, undressed);
  bind(ok, controller, "OkaybtnOfFailed");
  k.UndressedPanel = undressed;

  buildWaitingPanel(world, c, d);

  GameObject& failed = notice(world, c, "FailedPanelOfMulti", {860, 860}, "UI/FaceSad", "Time is over",
                              "Show your look as it is,\nor try another event.");
  auto& failedPanel = failed.addComponent<FailedPanel>();
  failedPanel.TimerPanel = d.panels.TimerObj;
  GameObject& fw = windowOf(failed);
  ui::Button& submit = mainButton(world, fw, "Submit", {200, -300}, "SUBMIT", {360, 140});
  hideOnPress(submit, failed);
  bind(submit, controller, "SubmitPanelActive");
  ui::Button& leave = secondButton(world, fw, "Home", {-200, -300}, "HOME", {360, 140});
  bind(leave, controller, "GoToMultiEventsSelection");
  k.FailedPanelOfMulti = failed;

  buildOffer(world, c, controller, d, failed, question);

  GameObject& late = notice(world, c, "FailedPopUpAfterTime", {860, 820}, "UI/FaceSad", "Not dressed in time",
                            "A dress, a maxi or a frock\nis needed to take part.");
  // The sole button of this pop-up, so there is no way back from here to dressing or submitting.
  bind(secondButton(world, windowOf(late), "Home", {0, -280}, "HOME"), controller, "GoToMultiEventsSelection");
  k.FailedPopUpAfterTime = late;

  // Whatever belongs on the VS panel has to be there by now; a child added to the panel later
  // would stay outside "Content" and not shrink with it.
  addVersesPanelClosing(world, d);

  // Created outside the canvas, so hiding a panel does not switch off the sound's object.
  GameObject& sounds = world.create("ContestSounds");
  auto& done = world.create("CompletionSound", &sounds).addComponent<AudioSource>();
  done.clip = Resources::sound("Sounds/Completion");
  // Otherwise the completion sound would play as soon as the scene starts.
  done.playOnAwake = false;
  k.CompletionSound = done;
}

}  // namespace qv::dressup
