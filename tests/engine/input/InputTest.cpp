/*
 * Feeds raw key and pointer events to qv::Input and checks what its queries answer afterwards.
 * Events go in through the feed calls and become visible with the next world tick, which frame()
 * runs, so a query made between the two still gives the old answer. Down and up answers are tied
 * to a single frame, while the held state lasts from press to release.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

using qv::Input;
using qv::KeyCode;
using qv::TouchPhase;
using qv::Vec2;

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { world.makeCurrent(); }
  void frame() { world.tick(1.f / 60); }
  qv::World world;
};

TEST_F(InputTest, BackKeyIsDownForOneFrameAfterItIsFed) {
  Input::feedKeyDown(KeyCode::Escape);
  EXPECT_FALSE(Input::getKeyDown(KeyCode::Escape));
  frame();
  EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::getKey(KeyCode::Escape));
  frame();
  EXPECT_FALSE(Input::getKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::getKey(KeyCode::Escape));
  Input::feedKeyUp(KeyCode::Escape);
  frame();
  EXPECT_TRUE(Input::getKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::getKey(KeyCode::Escape));
  EXPECT_FALSE(Input::getKeyDown(KeyCode::Return));
}

TEST_F(InputTest, MouseButtonAndTouchesFollowThePointer) {
  Input::feedPointerDown({100, 200});
  frame();
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  EXPECT_TRUE(Input::getMouseButton(0));
  EXPECT_FALSE(Input::getMouseButton(1));
  EXPECT_EQ(Input::mousePosition(), (Vec2{100, 200}));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);

  Input::feedPointerMove({130, 260});
  frame();
  EXPECT_FALSE(Input::getMouseButtonDown(0));
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
  // The delta is taken from the position of the previous frame: 130 - 100 = 30 and 260 - 200 = 60.
  EXPECT_EQ(Input::getTouch(0).deltaPosition, (Vec2{30, 60}));

  Input::feedPointerUp({130, 260});
  frame();
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  EXPECT_FALSE(Input::getMouseButton(0));
  ASSERT_EQ(Input::touchCount(), 1) << "a released finger is reported once, as ended";
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
  frame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::getTouch(3).fingerId, 0) << "out of range: a default touch";
  EXPECT_EQ(Input::mousePosition(), (Vec2{130, 260})) << "the mouse keeps its last position";
}

// Both events fall into the same frame, so the press must not be lost although the button is
// already up when the frame is read.
TEST_F(InputTest, TapWithinOneFrameIsBothDownAndUp) {
  Input::feedPointerDown({10, 10});
  Input::feedPointerUp({10, 10});
  frame();
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  EXPECT_FALSE(Input::getMouseButton(0));
}

TEST_F(InputTest, MultiTouchSwitch) {
  for (bool multi : {true, false}) {
    SCOPED_TRACE(multi);
    Input::setMultiTouchEnabled(multi);
    Input::feedPointerDown({10, 10}, 0);
    Input::feedPointerDown({50, 50}, 1);
    frame();
    EXPECT_EQ(Input::touchCount(), multi ? 2 : 1);
    Input::feedPointerUp({50, 50}, 1);
    Input::feedPointerUp({10, 10}, 0);
    // Two frames are needed: the first still reports the lifted fingers as ended, the second drops
    // them.
    frame();
    frame();
    EXPECT_EQ(Input::touchCount(), 0);
  }
}

TEST_F(InputTest, UnmatchedEventsChangeNothing) {
  // Pointer 4 and Space were never down, so their releases must not show up as an ended touch or a
  // key-up.
  Input::feedPointerUp({10, 10}, 4);
  Input::feedPointerMove({10, 10}, 4);
  Input::feedKeyUp(KeyCode::Space);
  frame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::getKeyUp(KeyCode::Space));
  Input::feedPointerDown({10, 10});
  Input::feedPointerDown({90, 90});
  frame();
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::mousePosition(), (Vec2{10, 10})) << "a second down of a held pointer is ignored";
}

}  // namespace
