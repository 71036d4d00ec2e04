/*
 * Checks dragging, normalized position, pinning of short content, disabling and clipping in a
 * scroll view. The fixture builds the same viewport and list for each test, and the tests then
 * judge the scrolling by the list's local y, which is the height of its top edge.
 */
#include "UiFixture.h"

#include <vector>

#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace qv::ui::test {
namespace {

// A 600 x 400 viewport at the canvas centre holding a list 600 x 1400 whose top is at the
// viewport's top (content pivot at its top edge).
class ScrollRectTest : public UiFixture {
 protected:
  // The base set-up comes first because it makes the world current before objects are created in
  // it.
  void SetUp() override {
    UiFixture::SetUp();
    GameObject& root = canvas("Canvas");
    GameObject& view = image("Viewport", root, {}, {600, 400});
    view.addComponent<RectMask>();
    scroll = &view.addComponent<ScrollRect>();
    list = &world.create("Content", &view);
    list->transform().setSize({600, 1400});
    list->transform().setPivot({0.5f, 1});
    list->transform().setLocalPosition({0, 200, 0});
    scroll->content = *list;
    scroll->horizontal = false;
  }
  // Runs a frame after each event, so that press, move and release are handled one at a time and
  // the list has settled when this returns.
  void drag(Vec2 from, Vec2 by) {
    down(from);
    frame();
    moveTo(from + by);
    frame();
    up(from + by);
    frame();
  }
  float top() const { return list->transform().localPosition().y; }

  ScrollRect* scroll = nullptr;
  GameObject* list = nullptr;
};

TEST_F(ScrollRectTest, DragMovesContentWithinItsBounds) {
  struct Case {
    float dragY;
    float expectedTop;
  };
  // The list's top may go from 200 (top shown) to 200 + 1000 (bottom shown).
  const std::vector<Case> cases = {{300, 500}, {5000, 1200}, {-300, 200}};
  // A drag of 300 gives 200 + 300 = 500. One of 5000 would give 5200 and stops at 1200, and one of
  // -300 would give -100 and stops at 200.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dragY);
    list->transform().setLocalPosition({0, 200, 0});
    drag({0, -100}, {40, c.dragY});
    EXPECT_FLOAT_EQ(top(), c.expectedTop);
    EXPECT_FLOAT_EQ(list->transform().localPosition().x, 0) << "horizontal scrolling is off";
  }
}

TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomToTop) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "the list starts at its top";
  scroll->setVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(top(), 1200);
  // The scale runs against y: 1 is a top of 200 and 0 is 1200, so 0.5 is 1200 - 500 = 700.
  scroll->setVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(top(), 700);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
}

TEST_F(ScrollRectTest, ShortContentStaysWhereItsPivotPutsIt) {
  list->transform().setSize({600, 300});
  // A list of 300 in a viewport of 400 has nothing to scroll; it is put out of place so that the
  // frame has to bring it back.
  list->transform().setLocalPosition({0, -50, 0});
  frame();
  EXPECT_FLOAT_EQ(top(), 200) << "pivot at the top: pinned to the viewport's top";
  drag({0, 0}, {0, 150});
  EXPECT_FLOAT_EQ(top(), 200);
}

TEST_F(ScrollRectTest, DisabledScrollViewDoesNotMove) {
  scroll->setEnabled(false);
  drag({0, -100}, {0, 300});
  EXPECT_FLOAT_EQ(top(), 200);
}

TEST_F(ScrollRectTest, EntriesOutsideTheViewportCannotBePressed) {
  button("Near", *list, {0, -100});
  button("Far", *list, {0, -1000});  // below the viewport's bottom edge
  // Entry positions count from the list's top at 200, so Near is at 100 and Far at -800. Far is
  // still on the screen, but the viewport ends at -200.
  tap({0, 100});
  tap({0, -800});
  EXPECT_EQ(clicks, "Near;");
}

}  // namespace
}  // namespace qv::ui::test
