/*
 * Checks how pointer input finds its way to UI objects: which control is hit, which handlers are
 * called and in what order, and what becomes selected or hovered. Pointer changes are fed in first
 * and take effect when the next frame runs, so several of them can fall into one frame. Clicks
 * show up in the fixture's clicks string, while Recorder and Hover write events to a log owned by
 * the test. Tests that loop over cases build a new canvas each time and destroy it immediately, so
 * that old controls do not cover new ones.
 */
#include "UiFixture.h"

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/Camera.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace qv::ui::test {
namespace {

// Records the pointer events it receives, in order.
struct Recorder : Script<Recorder>, PointerDownHandler, PointerUpHandler, PointerClickHandler,
                  BeginDragHandler, DragHandler, EndDragHandler {
  // Set by the test after the component is added; until then note drops the event.
  std::vector<std::string>* log = nullptr;
  // Overwritten by each drag, so after several drags it holds the last step and not the total.
  Vec2 lastReferenceDelta{};
  void note(const char* what) { if (log) log->push_back(gameObject().name() + "." + what); }
  void onPointerDown(PointerEvent&) override { note("down"); }
  void onPointerUp(PointerEvent&) override { note("up"); }
  void onPointerClick(PointerEvent&) override { note("click"); }
  void onBeginDrag(PointerEvent&) override { note("begin"); }
  void onDrag(PointerEvent& e) override { note("drag"); lastReferenceDelta = e.referenceDelta; }
  void onEndDrag(PointerEvent&) override { note("end"); }
};

using EventSystemTest = UiFixture;

TEST_F(EventSystemTest, PressReachesTheTopmostLiveControl) {
  // Button A, then a panel holding button B over the same point; each case changes what covers A.
  struct Case {
    const char* name;
    std::function<void(GameObject& a, GameObject& b)> setup;
    std::string clicked;
  };
  // B is the later sibling and covers A at the tapped point. "A;" means B let the press through,
  // and an empty string means B's image still took it although the button could not act: switching
  // off a control does not open the way to what lies beneath.
  const std::vector<Case> cases = {
      {"later sibling draws on top", [](GameObject&, GameObject&) {}, "B;"},
      {"top control inactive", [](GameObject&, GameObject& b) { b.setActive(false); }, "A;"},
      {"top control's parent inactive",
       [](GameObject&, GameObject& b) { b.transform().parent()->gameObject().setActive(false); }, "A;"},
      {"top graphic not a raycast target",
       [](GameObject&, GameObject& b) { b.getComponent<Image>()->raycastTarget = false; }, "A;"},
      {"top graphic disabled", [](GameObject&, GameObject& b) { b.getComponent<Image>()->setEnabled(false); }, "A;"},
      {"lower control moved last", [](GameObject& a, GameObject&) { a.transform().setAsLastSibling(); }, "A;"},
      {"top control not interactable ignores the press and covers",
       [](GameObject&, GameObject& b) { b.getComponent<Button>()->setInteractable(false); }, ""},
      {"top button disabled still covers with its image",
       [](GameObject&, GameObject& b) { b.getComponent<Button>()->setEnabled(false); }, ""},
      {"top control scaled to nothing covers nothing",
       [](GameObject&, GameObject& b) { b.transform().setLocalScale({0, 0, 1}); }, "A;"},
      {"top panel scaled to nothing covers nothing",
       [](GameObject&, GameObject& b) { b.transform().parent()->setLocalScale({0, 0, 1}); }, "A;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clicks.clear();
    GameObject& root = canvas("Canvas");
    GameObject& a = button("A", root).gameObject();
    GameObject& panel = world.create("Panel", &root);
    GameObject& b = button("B", panel, {50, 0}).gameObject();
    c.setup(a, b);
    // A point inside both buttons, although B is shifted 50 units to the right.
    tap({10, 10});
    EXPECT_EQ(clicks, c.clicked);
    world.destroyImmediate(root);
  }
}

TEST_F(EventSystemTest, CanvasesStackBySortingOrderThenCreation) {
  struct Case {
    const char* name;
    int firstOrder, secondOrder;
    bool nestedOverride;  // the first canvas's button sits in a nested canvas with order 10
    std::string clicked;
  };
  const std::vector<Case> cases = {
      {"same order: the later canvas is on top", 0, 0, false, "Second;"},
      {"higher order wins over creation", 5, 0, false, "First;"},
      {"nested canvas draws with its parent", 0, 5, false, "Second;"},
      {"nested canvas overriding sorting forms its own layer", 0, 5, true, "First;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clicks.clear();
    GameObject& first = canvas("FirstCanvas", c.firstOrder);
    // The nested order of 10 counts only with overrideSorting. Without it the button sorts with
    // its parent at 0 and loses to 5; with it, 10 beats 5.
    GameObject& nested = canvas("Nested", 10, &first);
    nested.getComponent<Canvas>()->overrideSorting = c.nestedOverride;
    button("First", nested);
    GameObject& second = canvas("SecondCanvas", c.secondOrder);
    button("Second", second);
    tap({0, 0});
    EXPECT_EQ(clicks, c.clicked);
    world.destroyImmediate(first);
    world.destroyImmediate(second);
  }
}

TEST_F(EventSystemTest, DisabledCanvasHidesItsControls) {
  GameObject& low = canvas("Low", 0);
  button("Below", low);
  GameObject& high = canvas("High", 1);
  button("Above", high);
  high.getComponent<Canvas>()->setEnabled(false);
  // The higher canvas would win by its order, so "Below" proves that a disabled canvas is left out
  // of the hit test.
  tap({0, 0});
  EXPECT_EQ(clicks, "Below;");
}

TEST_F(EventSystemTest, PressSetsTheSelectedControl) {
  GameObject& root = canvas("Canvas");
  button("Play", root, {0, 300});
  button("Locked", root, {0, -300}).setInteractable(false);
  image("Backdrop", root, {300, 0});

  tap({0, 300});
  EXPECT_EQ(selectedName(), "Play");
  tap({300, 0});
  EXPECT_EQ(selectedName(), "") << "a press on something that is no control clears the selection";
  // Selects Play again, so the empty name after the next tap comes from that tap and not from the
  // one before. The same is done ahead of the tap on empty space.
  tap({0, 300});
  tap({0, -300});
  EXPECT_EQ(selectedName(), "") << "a non-interactable control is not selected";
  tap({0, 300});
  tap({500, 900});
  EXPECT_EQ(selectedName(), "") << "a press on nothing clears it too";
  EXPECT_EQ(clicks, "Play;Play;Play;");
}

TEST_F(EventSystemTest, ClickNeedsReleaseOverThePressedButton) {
  GameObject& root = canvas("Canvas");
  button("A", root, {-300, 0});
  Button& b = button("B", root, {300, 0});

  // Press, move and release are all fed before one frame, and the release position still decides
  // against the click.
  down({-300, 0});
  moveTo({300, 0});
  up({300, 0});
  frame();
  EXPECT_EQ(clicks, "") << "released over another button";

  down({-300, 0});
  frame();
  // The pointer is seen off the button for a whole frame. Leaving does not give up the press; what
  // counts is being over the same button on release.
  moveTo({-300, 400});
  frame();
  moveTo({-290, 0});
  up({-290, 0});
  frame();
  EXPECT_EQ(clicks, "A;") << "left and came back before the release";

  clicks.clear();
  down({300, 0});
  frame();
  // Hiding the button must also clear its pressed state, or it would come back looking held down.
  b.gameObject().setActive(false);
  up({300, 0});
  frame();
  EXPECT_EQ(clicks, "") << "hidden between press and release";
  EXPECT_FALSE(b.isPressed());
}

TEST_F(EventSystemTest, PressWithinOneFrameIsSeenInTheNextFrame) {
  GameObject& root = canvas("Canvas");
  button("A", root);
  down({0, 0});
  up({0, 0});
  EXPECT_EQ(clicks, "") << "fed events wait for the frame's input phase";
  frame();
  EXPECT_EQ(clicks, "A;");
  // A second frame without new input shows that the fed events were used up and are not replayed.
  frame();
  EXPECT_EQ(clicks, "A;");
}

TEST_F(EventSystemTest, DragEventsArriveInOrder) {
  std::vector<std::string> log;
  GameObject& root = canvas("Canvas");
  GameObject& card = image("Card", root, {}, {400, 400});
  card.addComponent<Recorder>().log = &log;

  down({0, 0});
  frame();
  // Five units stay under the drag threshold and produce no event; the later move to 40 crosses it
  // and yields begin and drag in the same frame.
  moveTo({0, 5});
  frame();
  EXPECT_EQ(log, (std::vector<std::string>{"Card.down"})) << "below the drag threshold";
  moveTo({0, 40});
  frame();
  // Move and release share a frame and are handled in the order fed, so the last drag comes before
  // up. Its delta runs from {0, 40} to {30, 40}, which is {30, 0}.
  moveTo({30, 40});
  up({30, 40});
  frame();
  // The click still arrives after a drag because the card handles both press and drag; end comes
  // last.
  EXPECT_EQ(log, (std::vector<std::string>{"Card.down", "Card.begin", "Card.drag", "Card.drag", "Card.up",
                                           "Card.click", "Card.end"}));
  EXPECT_EQ(card.getComponent<Recorder>()->lastReferenceDelta, (Vec2{30, 0})) << "reference units, y up";
}

TEST_F(EventSystemTest, DragOfAParentCancelsTheClickOfAButtonInside) {
  std::vector<std::string> log;
  GameObject& root = canvas("Canvas");
  GameObject& list = image("List", root, {}, {600, 600});
  // The press goes to the button on top, so List logs no down or up. The drag goes to List, the
  // parent that handles dragging.
  list.addComponent<Recorder>().log = &log;
  button("Entry", list);

  down({0, 0});
  moveTo({0, 60});
  frame();
  // The drag takes away the click but not the selection made by the press.
  EXPECT_FALSE(EventSystem::current().currentSelectedGameObject() == nullptr);
  // Back over the button on release, so it is the drag and not the release position that prevents
  // the click.
  moveTo({0, 0});
  up({0, 0});
  frame();
  EXPECT_EQ(clicks, "") << "the drag took the pointer over";
  EXPECT_EQ(log, (std::vector<std::string>{"List.begin", "List.drag", "List.drag", "List.end"}));
}

TEST_F(EventSystemTest, WorldSpaceCanvasIsHitThroughItsCamera) {
  GameObject& cam = world.create("Camera");
  // orthographicSize is half the view height, so 1920 / 20 = 96 px per unit. The button lies 2
  // units right of the camera and 5 above it: x = 540 + 192 = 732, and y = 960 - 480 = 480, as
  // screen y grows downward.
  cam.addComponent<Camera>().orthographicSize = 10;  // 20 units over 1920 px
  cam.transform().setLocalPosition({100, 0, 0});
  GameObject& root = canvas("WorldCanvas");
  root.getComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
  root.getComponent<Canvas>()->worldCamera = cam.getComponent<Camera>();
  Button& b = button("Sign", root, {102, 5}, {2, 2});
  const auto px = EventSystem::current().screenPointOf(b.gameObject());
  ASSERT_TRUE(px.has_value());
  EXPECT_NEAR(px->x, 540 + 2 * 96, 1e-3);  // 96 px per unit both ways
  EXPECT_NEAR(px->y, 960 - 5 * 96, 1e-3);
  // Fed straight to Input, since screenPointOf already answers in screen pixels.
  Input::feedPointerDown(*px);
  Input::feedPointerUp(*px);
  frame();
  EXPECT_EQ(clicks, "Sign;");
}

TEST_F(EventSystemTest, SecondEventSystemStaysInert) {
  EventSystem& first = EventSystem::current();
  // The fixture's event system is already in place, so this one must neither become current nor
  // handle input; otherwise the tap below would click twice.
  world.create("Extra").addComponent<EventSystem>();
  EXPECT_TRUE(Log::contains("[UI] a second EventSystem on \"Extra\" is ignored"));
  EXPECT_EQ(&EventSystem::current(), &first);
  GameObject& root = canvas("Canvas");
  button("A", root);
  tap({0, 0});
  EXPECT_EQ(clicks, "A;") << "one click, not one per event system";
}

}  // namespace
}  // namespace qv::ui::test

namespace qv::ui::test {
namespace {

// Unlike Recorder it does not check log for null, so the test has to set log before the pointer
// moves.
struct Hover : Script<Hover>, PointerEnterHandler, PointerExitHandler {
  std::vector<std::string>* log = nullptr;
  void onPointerEnter(PointerEvent&) override { log->push_back(gameObject().name() + ".enter"); }
  void onPointerExit(PointerEvent&) override { log->push_back(gameObject().name() + ".exit"); }
};

TEST_F(EventSystemTest, HoverEntersAndExitsOnlyWhatChanged) {
  std::vector<std::string> log;
  GameObject& root = canvas("Canvas");
  // Spans 400 units to each side and 200 up and down, so both children lie inside it and {0, 900}
  // is outside.
  GameObject& panel = image("Panel", root, {}, {800, 400});
  panel.addComponent<Hover>().log = &log;
  GameObject& left = image("Left", panel, {-200, 0});
  left.addComponent<Hover>().log = &log;
  GameObject& right = image("Right", panel, {200, 0});
  right.addComponent<Hover>().log = &log;

  moveTo({-200, 0});
  frame();
  // Moves from one child to its sibling: just the part of the parent chain that differs is
  // notified, so Left exits and Right enters while Panel hears nothing.
  moveTo({200, 0});
  frame();
  moveTo({0, 900});
  frame();
  // Entering runs from parent to child and leaving from child to parent, so a parent's enter and
  // exit enclose those of its children.
  EXPECT_EQ(log, (std::vector<std::string>{"Panel.enter", "Left.enter", "Left.exit", "Right.enter", "Right.exit",
                                           "Panel.exit"}))
      << "moving between children keeps the panel entered";
}

}  // namespace
}  // namespace qv::ui::test
