// Platform layers above the game take their input first (engine/input/InputOverlay.h): a modal
// layer every event, a banner the presses on its rect; what they take never reaches the game,
// before, during or after they show.
#include "UiFixture.h"

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/input/InputOverlay.h"

namespace qv::ui::test {
namespace {

// A layer that records what it gets; `modal` is whether it owns the input, `closeOnPress` makes
// a press end it (an ad's close button), `rect` is where it takes presses when not modal.
struct TestLayer : InputOverlay {
  bool modal = false;
  bool closeOnPress = false;
  Rect rect{};
  std::vector<std::string> got;

  bool ownsInput() const override { return modal; }
  bool takesPressAt(Vec2 px, Vec2) const override { return rect.contains(px); }
  void onPointer(const PointerRecord& e, Vec2) override {
    got.push_back(e.phase == PointerPhase::Down ? "down" : e.phase == PointerPhase::Up ? "up" : "move");
    if (e.phase == PointerPhase::Down && closeOnPress) modal = false;
  }
  void onKey(KeyCode, bool down) override { got.push_back(down ? "key down" : "key up"); }
};

struct Presses : Script<Presses>, PointerDownHandler, PointerUpHandler, PointerClickHandler, BeginDragHandler,
                 DragHandler, EndDragHandler {
  std::vector<std::string>* log = nullptr;
  void onPointerDown(PointerEvent&) override { log->push_back("down"); }
  void onPointerUp(PointerEvent&) override { log->push_back("up"); }
  void onPointerClick(PointerEvent&) override { log->push_back("click"); }
  void onBeginDrag(PointerEvent&) override { log->push_back("begin"); }
  void onDrag(PointerEvent&) override { log->push_back("drag"); }
  void onEndDrag(PointerEvent&) override { log->push_back("end"); }
};

class InputOverlayTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    InputOverlay::add(&layer);
    GameObject& root = canvas("Canvas");
    image("Home", root, {}, {400, 400}).addComponent<Presses>().log = &game;
  }
  void TearDown() override { InputOverlay::remove(&layer); }

  TestLayer layer;
  std::vector<std::string> game;  // what the game's control under (0, 0) received
};

using Seen = std::vector<std::string>;

TEST_F(InputOverlayTest, ALayerThatClosesOnItsPressKeepsTheReleaseFromTheGame) {
  layer.modal = layer.closeOnPress = true;
  down({0, 0});
  frame();
  EXPECT_FALSE(layer.modal) << "the press closed it";
  EXPECT_FALSE(Input::getMouseButtonDown(0));
  up({0, 0});
  frame();
  EXPECT_FALSE(Input::getMouseButtonUp(0)) << "the release belongs to the press the layer took";
  EXPECT_EQ(layer.got, (Seen{"down", "up"}));
  EXPECT_EQ(game, Seen{});
  EXPECT_EQ(Input::touchCount(), 0);

  // The game has the pointer again for the next press.
  tap({0, 0});
  EXPECT_EQ(game, (Seen{"down", "up", "click"}));
}

TEST_F(InputOverlayTest, APressBeganOnTheGameIsCancelledWhenALayerOpens) {
  struct Case {
    const char* name;
    bool closeBeforeRelease;
    bool drag;
  };
  for (const Case& c : {Case{"released over the layer", false, false}, Case{"released after it closed", true, false},
                        Case{"a drag", true, true}}) {
    SCOPED_TRACE(c.name);
    game.clear();
    layer.got.clear();
    down({0, 0});
    frame();
    if (c.drag) {
      moveTo({0, 60});
      frame();
    }
    layer.modal = true;
    frame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Canceled);
    EXPECT_FALSE(Input::getMouseButton(0));
    EXPECT_FALSE(Input::getMouseButtonUp(0));
    if (c.closeBeforeRelease) layer.modal = false;
    up({0, 0});
    frame();
    layer.modal = false;
    EXPECT_FALSE(Input::getMouseButtonUp(0));
    EXPECT_EQ(game, c.drag ? (Seen{"down", "begin", "drag", "up", "end"}) : (Seen{"down", "up"}))
        << "released without a click";
    EXPECT_EQ(layer.got, Seen{}) << "the layer never had that pointer";
  }
}

TEST_F(InputOverlayTest, KeysGoToTheLayerThatOwnsTheInput) {
  layer.modal = true;
  Input::feedKeyDown(KeyCode::Escape);
  frame();
  EXPECT_FALSE(Input::getKeyDown(KeyCode::Escape));
  layer.modal = false;
  Input::feedKeyUp(KeyCode::Escape);
  frame();
  EXPECT_FALSE(Input::getKeyUp(KeyCode::Escape)) << "its press was the layer's";
  EXPECT_EQ(layer.got, (Seen{"key down"})) << "a layer that has closed gets no more keys";

  // A key held on the game when a layer opens is let go without a release of its own.
  Input::feedKeyDown(KeyCode::Escape);
  frame();
  EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
  layer.modal = true;
  frame();
  EXPECT_FALSE(Input::getKey(KeyCode::Escape));
  layer.modal = false;
  Input::feedKeyUp(KeyCode::Escape);
  frame();
  EXPECT_FALSE(Input::getKeyUp(KeyCode::Escape));
}

TEST_F(InputOverlayTest, ABannerTakesOnlyThePressesOnItsRect) {
  layer.rect = Rect{0, 1700, 1080, 150};  // screen pixels
  Input::feedPointerDown({540, 1750});
  Input::feedPointerMove({540, 960});
  Input::feedPointerUp({540, 960});
  frame();
  EXPECT_EQ(layer.got, (Seen{"down", "move", "up"})) << "a pointer the banner took stays its own";
  EXPECT_EQ(game, Seen{});
  tap({0, 0});
  EXPECT_EQ(game, (Seen{"down", "up", "click"}));
  Input::feedKeyDown(KeyCode::Escape);
  frame();
  EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape)) << "a banner owns no keys";
}

TEST_F(InputOverlayTest, TheTopmostOwnerTakesTheInput) {
  TestLayer above;
  above.modal = layer.modal = true;
  InputOverlay::add(&above);
  tap({0, 0});
  InputOverlay::remove(&above);
  EXPECT_EQ(above.got, (Seen{"down", "up"}));
  EXPECT_EQ(layer.got, Seen{});
  EXPECT_EQ(game, Seen{});
}

}  // namespace
}  // namespace qv::ui::test
