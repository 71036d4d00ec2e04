#include "content/dressup/DressUpScoringBuilder.h"

#include <memory>
#include <string>
#include <utility>

#include "content/ContentPalette.h"
#include "content/ContentPictures.h"
#include "content/scenes/GiftBoxPanel.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneAuthoring.h"
#include "game/state/StoredKeys.h"
#include "game/studio/BoardScore.h"
#include "game/studio/DressUp.h"
#include "game/studio/ScoringScene.h"

namespace qv::dressup {
namespace {

using namespace scenes;
using namespace palette;

constexpr Color kBoardPlate = Color::rgb(0x4A148C, 0.88f);  // white text on it
constexpr Color kBoardGold = Color::rgb(0xFFC107);
constexpr Color kHeading = Color::rgb(0x2A0A4A);  // dark enough over the board's pink header

constexpr float kTopY = 620;  // under the contest clock
constexpr Vec2 kTagStart{-1100, 160};  // off screen to the left; MovingTags brings a tag to (0, 160)
// The 520 high board centred here reaches up to y = 60, while a 120 high tag resting at y = 160
// reaches down to 100. That leaves 40 units between them, so moving either needs a look at the
// other.
constexpr float kBoardY = -200;
// Serves as the flip clip's length, its last key and its event time, so the three stay in step. It
// must stay above 0.3, the time of the clip's middle key.
constexpr float kFlip = 0.5f;

// Adds an Animator with one state per clip, each state named after its clip. With enabled false
// the animator rests until other code switches it on, as the tags and the board need.
Animator& animated(GameObject& o, std::vector<AnimationClipPtr> clips, bool enabled) {
  auto& a = o.addComponent<Animator>();
  for (auto& c : clips) a.addState(c->name(), c);
  a.setEnabled(enabled);
  return a;
}

// One side's plate along the top: caption, bar, latest score and the three section stars.
GameObject& sidePlate(World& world, GameObject& parent, const char* name, const char* caption, float x,
                      Ref<ui::Image>& bar, Ref<ui::Text>& score, Ref<GameObject>& stars) {
  GameObject& plate = box(world, parent, {.name = name, .position = {x, kTopY}, .size = {400, 280}, .color = kBoardPlate,
                                          .raycastTarget = false})
                          .gameObject();
  label(world, plate, {.name = "Caption", .position = {0, 100}, .size = {360, 60}, .text = caption, .fontSize = 44,
                       .color = Color::white(), .bold = true});
  box(world, plate, {.name = "BarFrame", .position = {0, 45}, .size = {340, 44}, .sprite = "UI/Bar", .raycastTarget = false});
  bar = fillBar(world, plate, {.name = std::string(name) + "Bar", .position = {0, 45}, .size = {324, 30}, .color = kBoardGold,
                               .sprite = "UI/BarFill"});
  score = label(world, plate, {.name = std::string(name) + "Score", .position = {0, -25}, .size = {200, 80}, .text = "0",
                               .fontSize = 68, .color = Color::white(), .bold = true});
  GameObject& row = world.create(std::string(name) + "Stars", &plate);
  row.transform().setLocalPosition({0, -95, 0});
  for (auto [section, at] : {std::pair{"Dress", -110.f}, {"MakeUp", 0.f}, {"Jewellery", 110.f}}) {
    GameObject& slot = box(world, row, {.name = section, .position = {at, 0}, .size = {84, 84}, .sprite = "UI/StarEmpty",
                                        .raycastTarget = false})
                           .gameObject();
    box(world, slot, {.name = "Star", .size = {84, 84}, .color = kBoardGold, .sprite = "UI/Star", .raycastTarget = false})
        .gameObject()
        .setActive(false);
  }
  stars = row;
  return plate;
}

// Makes one section tag, parked off screen and inactive. Its glow changes scale alone, so it can
// run while the tag's position is being moved.
GameObject& sectionTag(World& world, GameObject& parent, const char* name, const char* caption) {
  GameObject& tag = box(world, parent, {.name = name, .position = kTagStart, .size = {560, 120}, .color = kPlum,
                                        .raycastTarget = false})
                        .gameObject();
  label(world, tag, {.name = "Caption", .size = {520, 100}, .text = caption, .fontSize = 60, .color = Color::white(), .bold = true});
  auto glow = std::make_shared<AnimationClip>("Glow", 1.f, true);
  // Begins and ends at scale one, so a repeat joins the last pass without a jump.
  glow->addScale("", {{0, Vec3::one()}, {0.5f, {1.06f, 1.06f, 1}}, {1.f, Vec3::one()}});
  animated(tag, {glow}, false);
  tag.setActive(false);
  return tag;
}

ParticleSystem& sparkles(World& world, GameObject& parent) {
  ParticleSystem& p = content::sparkleBurst(world, parent, "Sparkles",
                                            {.count = 40, .seconds = 0.8f, .lifetime = {0.6f, 1.1f}, .speed = {200, 520},
                                             .size = {18, 34}, .fall = 300, .radius = 200, .colour = kBoardGold});
  p.gameObject().setActive(false);
  return p;
}

// The reveal board; BoardScore answers its flip.
void buildBoard(World& world, GameObject& results, DressUpScoring& s) {
  // Children are created in a fixed order: five come before the sparkles, which puts those at
  // index 5. A new child belongs after them if that index is to hold.
  GameObject& board = box(world, results, {.name = "Board", .position = {0, kBoardY}, .size = {820, 520},
                                           .sprite = "UI/Panel", .raycastTarget = false})
                          .gameObject();
  label(world, board, {.name = "Heading", .position = {0, 195}, .size = {760, 70}, .text = "Judges' scores", .fontSize = 52,
                       .color = kHeading, .bold = true});
  label(world, board, {.name = "YouCaption", .position = {-200, 110}, .size = {300, 60}, .text = "You", .fontSize = 44, .color = kInk});
  label(world, board, {.name = "RivalCaption", .position = {200, 110}, .size = {300, 60}, .text = "Rival", .fontSize = 44, .color = kInk});
  box(world, board, {.name = "Divider", .position = {0, -50}, .size = {6, 240}, .color = kPink, .raycastTarget = false});
  GameObject& types = world.create("ScoreTypes", &board);
  // Creates one hidden score text and stores it through ref. The three texts of a side share one
  // spot, x = -200 for the player and 200 for the rival, so at most one per side can be shown
  // without overlap.
  auto text = [&](Ref<ui::Text>& ref, const char* name, float x) {
    ui::Text& t = label(world, types, {.name = name, .position = {x, -50}, .size = {260, 180}, .text = "0", .fontSize = 140,
                                       .color = kInk, .bold = true});
    t.gameObject().setActive(false);
    ref = t;
  };
  text(s.DressScoreYou, "DressScoreYou", -200);
  text(s.MakeUpScoreYou, "MakeUpScoreYou", -200);
  text(s.JewllaryScoreYou, "JewllaryScoreYou", -200);
  text(s.DressScoreOther, "DressScoreOther", 200);
  text(s.MakeUpScoreOther, "MakeUpScoreOther", 200);
  text(s.JewllaryScoreOther, "JewllaryScoreOther", 200);
  sparkles(world, board);

  auto flip = std::make_shared<AnimationClip>("Flip", kFlip);
  // Width grows from 0 to 1.06 at 0.3 seconds and settles at 1 at 0.5, so the board seems to turn
  // from its edge to its face.
  flip->addScale("", {{0, {0, 1, 1}}, {0.3f, {1.06f, 1.06f, 1}}, {kFlip, Vec3::one()}});
  // Fires as the last key is reached, when the board is at full size. The handler is named by a
  // string, so renaming it in BoardScore means changing it here too.
  flip->addEvent(kFlip, "AfterFlip");
  animated(board, {flip}, false);
  board.addComponent<BoardScore>();
  board.setActive(false);
  s.Board = board;
  s.ScoreTypes = types;
}

// Fills "Results" with the two plates, the banner, the tags and the board. The plates take the
// references they must fill as arguments, which lets one function wire both the player's and the
// rival's side.
void buildReveal(World& world, GameObject& submitting, DressUp& d) {
  DressUpScoring& s = d.scoring;
  GameObject& results = world.create("Results", &submitting);
  sidePlate(world, results, "YouPanel", "YOU", -300, s.MyBar, s.MyScore, d.panels.YourStars);
  sidePlate(world, results, "RivalPanel", "RIVAL", 300, s.OtherBar, s.OtherScore, d.panels.OtherStars);
  GameObject& vrs = box(world, results, {.name = "Vrs", .position = {0, kTopY}, .size = {180, 130}, .sprite = "UI/Versus",
                                         .raycastTarget = false})
                        .gameObject();
  // A zero-length clip without keys, listed ahead of "VrsBack". This animator starts enabled,
  // unlike the others, and needs a state that leaves the banner as it is.
  auto idle = std::make_shared<AnimationClip>("Idle", 0);
  auto back = std::make_shared<AnimationClip>("VrsBack", 0.6f);
  back->addScale("", {{0, Vec3::one()}, {0.3f, {1.3f, 1.3f, 1}}, {0.6f, Vec3::one()}});
  animated(vrs, {idle, back}, true);
  s.Vrs = vrs;

  GameObject& tags = world.create("ResultsTag", &results);
  // Dress, make-up, jewellery: the same order as the star slots. A braced list is evaluated left
  // to right, so the tags also become children of "ResultsTag" in this order.
  s.ResultsTag = {sectionTag(world, tags, "DressTag", "DRESS"), sectionTag(world, tags, "MakeUpTag", "MAKE-UP"),
                  sectionTag(world, tags, "JewelleryTag", "JEWELLERY")};
  buildBoard(world, results, s);
}

// The free round's failed panel.
void buildFailedPanel(World& world, GameObject& canvas, GameObject& controller, DressUp& d) {
  GameObject& dim = popup(world, canvas, {.name = "FailedPanel", .size = {860, 1020}, .window = kCream});
  // The content goes into the popup's "Window" child, while the controller receives the outer
  // object, so showing or hiding that one covers the whole panel.
  GameObject& window = dim.transform().find("Window")->gameObject();
  label(world, window, {.name = "Title", .position = {0, 400}, .size = {760, 110}, .text = "Oops!", .fontSize = 92,
                        .color = kPlum, .bold = true});
  box(world, window, {.name = "Face", .position = {0, 200}, .size = {220, 220}, .sprite = "UI/FaceSad", .raycastTarget = false});
  label(world, window, {.name = "Text", .position = {0, 10}, .size = {760, 130},
                        .text = "The judges need a dress, a top\nor a frock on your princess!", .fontSize = 42, .color = kInk});
  label(world, window, {.name = "BestCaption", .position = {-60, -110}, .size = {400, 60}, .text = "Best style score:",
                        .fontSize = 38, .color = kPlum});
  ui::Text& best = label(world, window, {.name = "BestScore", .position = {190, -110}, .size = {120, 60}, .text = "0",
                                         .fontSize = 44, .color = kPlum, .bold = true});
  auto& stored = best.gameObject().addComponent<ScoringScene>();
  // This key is used for every free scene, whatever its theme, so the themes share one best score.
  stored.SceneName = keys::HighSchoolDressScore;
  stored.LevelPlayed = keys::LevelPlayed;
  ui::Button& again = button(world, window, {.name = "TryAgain", .position = {0, -260}, .size = {520, 140},
                                             .sprite = "UI/Button/Green", .caption = "TRY AGAIN", .fontSize = 52});
  // Handlers are bound by component and method name, which the compiler does not check. Two go on
  // this button, the hiding of the panel ahead of the controller's answer to the failure.
  again.onClick.addBinding(controller, "DressUp", "HideFailedPanel");
  again.onClick.addBinding(controller, "DressUp", "OkaybtnOfFailed");
  ui::Button& home = button(world, window, {.name = "Home", .position = {0, -430}, .size = {400, 130},
                                            .sprite = "UI/Button/Purple", .caption = "HOME", .fontSize = 48});
  home.onClick.addBinding(controller, "DressUp", "MainSelectionGo");
  d.scoring.FailedPanel = dim;
}

}  // namespace

// Call it once the controller's SubmittingPanel is set, because the versus reveal is built inside
// that object. Each mode leaves the other's references untouched: a versus scene gets no
// FailedPanel here, a free scene no Board, bars or tags.
void buildScoringPanels(World& world, GameObject& canvas, GameObject& controller, DressUp& d, bool versus) {
  if (versus) {
    // With no submitting panel the reveal is skipped without a message and its references stay as
    // they were; the gift box is still built.
    if (GameObject* submitting = d.SubmittingPanel.get()) buildReveal(world, *submitting, d);
  } else {
    buildFailedPanel(world, canvas, controller, d);
  }
  d.panels.Congo = addGiftBoxPanel(world, canvas);
}

}  // namespace qv::dressup
