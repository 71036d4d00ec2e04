// The dressing effects: the garment wipe-in, the grid entrances, the idle animation and the
// drag-and-spring-back piece, on the stepped clock.
#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "game/studio/DressEffect.h"
#include "game/studio/GridMove.h"
#include "game/studio/KrendleDrag.h"
#include "game/studio/MainGridMove.h"
#include "game/studio/ScrollerMove.h"
#include "game/studio/StillMovingGrid.h"
#include "game/studio/WardrobeFixture.h"

namespace qv::test {
namespace {

// Drives dressing components through the fixture's stepped clock and reads fill, scale, position
// or enabled state between steps. Each test loads a wardrobe scene first, then either calls the
// wardrobe by method name or builds a bare object and attaches the component under test. Step
// lengths add up within a test and are picked to land before, inside or after a transition, so a
// changed duration in a component means recomputing the steps here.
void expectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 0.01f);
  EXPECT_NEAR(a.y, b.y, 0.01f);
  EXPECT_NEAR(a.z, b.z, 0.01f);
}

class DressingTest : public WardrobeTest {
 protected:
  GameObject& object(const std::string& name, GameObject* parent = nullptr) { return h().world().create(name, parent); }
};

TEST_F(DressingTest, AGarmentWipesInFromEmptyEveryTimeItIsShown) {
  load("Indian Princess");
  call("DressChange", 2);
  GameObject* dress = find("Dresses_Obj/2");
  ASSERT_NE(dress, nullptr);
  ASSERT_NE(dress->getComponent<DressEffect>(), nullptr);
  // The second pass repeats the checks on a garment that has already finished once, so a wipe that
  // ran only on first showing would fail at the zero fill.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    EXPECT_FLOAT_EQ(fill("Dresses_Obj/2"), 0);
    expectNear(dress->transform().localScale(), {1.2f, 1.2f, 0.4f});
    // 0.2 s lands mid-wipe, hence the loose bounds. The further 0.4 s brings the total to 0.6 s,
    // by which time fill and scale must both have settled at 1.
    h().stepSeconds(0.2);
    EXPECT_GT(fill("Dresses_Obj/2"), 0.2f);
    EXPECT_LT(fill("Dresses_Obj/2"), 0.9f);
    h().stepSeconds(0.4);
    EXPECT_FLOAT_EQ(fill("Dresses_Obj/2"), 1);
    expectNear(dress->transform().localScale(), Vec3::one());
    // Switching to 3 and back hides garment 2 and shows it again with no time stepped, so the next
    // pass must find fill and scale back at their starting values.
    call("DressChange", 3);
    call("DressChange", 2);  // shown again
  }
}

TEST_F(DressingTest, TheSarisAnimationEndLeavesItsPieceToTheWardrobe) {
  load("Indian Princess");
  call("MexiChange", 14);
  h().stepSeconds(1);
  EXPECT_FALSE(shown("Character/Sari14part")) << "the sari's end event calls nothing";
}

TEST_F(DressingTest, GridEntrancesSlideTheirChildIntoPlace) {
  load("Indian Princess");
  GameObject& grid = object("Grid");
  // The component is added while the grid is inactive, so setActive(true) starts the entrance and
  // the start position can be read before any time passes.
  grid.setActive(false);
  grid.addComponent<GridMove>();
  grid.setActive(true);
  expectNear(grid.transform().localPosition(), GridMove::kFrom);
  h().stepSeconds(0.45);
  expectNear(grid.transform().localPosition(), GridMove::kTo);

  // MainGridMove replays from EndPos; ScrollerMove moves on from where its child rests.
  for (bool main : {true, false}) {
    SCOPED_TRACE(main ? "MainGridMove" : "ScrollerMove");
    GameObject& holder = object("Holder");
    GameObject& child = object("Child", &holder);
    holder.setActive(false);
    if (main) {
      auto& m = holder.addComponent<MainGridMove>();
      m.Pos = {0, 0, 0};
      m.EndPos = {-1000, 0, 0};
    } else {
      // ScrollerMove has no start field set here, so its child is placed by hand. MainGridMove
      // gets its start from EndPos instead.
      child.transform().setLocalPosition({-1000, 0, 0});
      holder.addComponent<ScrollerMove>().Pos = {0, 0, 0};
    }
    for (int pass = 0; pass < 2; ++pass) {
      holder.setActive(true);
      h().stepFrames(1);
      const float start = child.transform().localPosition().x;
      // The condition groups as (main || pass == 0). MainGridMove starts at -1000 on both passes.
      // ScrollerMove does so only on pass 0, because pass 1 begins where the child came to rest,
      // at 0.
      EXPECT_NEAR(start, main || pass == 0 ? -1000 : 0, 0.01f) << pass;
      h().stepSeconds(0.9);
      EXPECT_NEAR(child.transform().localPosition().x, start, 0.01f) << "a second's delay";
      // 0.9 s plus 0.8 s makes 1.7 s since the start was read: past the delay and the move that
      // follows it.
      h().stepSeconds(0.8);
      EXPECT_NEAR(child.transform().localPosition().x, 0, 0.01f);
      holder.setActive(false);
    }
  }
}

TEST_F(DressingTest, IdleAnimationPlaysNineteenPointSevenSecondsThenRests) {
  load("Indian Princess");
  GameObject& grid = object("IdleGrid");
  grid.setActive(false);
  auto& a = grid.addComponent<Animator>();
  a.addState("Idle", std::make_shared<AnimationClip>("Idle", 1, true));
  auto& idle = grid.addComponent<StillMovingGrid>();
  idle.animation = a;
  grid.setActive(true);
  EXPECT_FALSE(a.enabled());
  // Is_Play is already true while the animator is still off, so the flag marks the playing phase
  // and not the animator's state.
  EXPECT_TRUE(StillMovingGrid::Is_Play);
  h().stepSeconds(0.35);
  EXPECT_TRUE(a.enabled());
  ui::PointerEvent press;
  idle.onPointerDown(press);
  EXPECT_FALSE(a.enabled()) << "a press stops it";
  h().stepSeconds(19.7);  // 20.05 s: the loop's rest
  EXPECT_FALSE(a.enabled());
  // The press has already switched the animator off, so this flag is what shows that the rest has
  // begun. At 20.35 s the loop turns both on again, which means a press stops only the current
  // round.
  EXPECT_FALSE(StillMovingGrid::Is_Play);
  h().stepSeconds(0.3);
  EXPECT_TRUE(a.enabled());
  EXPECT_TRUE(StillMovingGrid::Is_Play);
}

TEST_F(DressingTest, ADroppedPieceBouncesSixUnitsRightOfWhereItWasShown) {
  load("Indian Princess");
  GameObject& piece = object("Piece");
  piece.transform().setPosition({100, 50, 0});
  auto& drag = piece.addComponent<KrendleDrag>();
  h().stepFrames(1);
  // The first drag takes the piece from (100, 50) to (400, -150), the second from (106, 50) to
  // (66, 60). Both must end at (106, 50): the offset counts from the place first shown, so it does
  // not build up to 112.
  for (Vec2 by : {Vec2{300, -200}, Vec2{-40, 10}}) {
    const Vec3 start = piece.transform().position();
    ui::PointerEvent e;
    // The press lands 10 units off the piece's first position on both axes. The piece must move by
    // the pointer's travel and not jump to the pointer.
    e.referencePosition = {110, 60};
    drag.onPointerDown(e);
    e.referencePosition = {110 + by.x, 60 + by.y};
    drag.onDrag(e);
    expectNear(piece.transform().position(), {start.x + by.x, start.y + by.y, 0});
    drag.onPointerUp(e);
    h().stepSeconds(1.05);
    expectNear(piece.transform().position(), {106, 50, 0});
  }
  // With IsTriger set the drop is kept. The press is exactly on the piece, so the pointer's end
  // point (300, 300) is also where the piece must stay.
  drag.IsTriger = true;
  ui::PointerEvent e;
  e.referencePosition = {106, 50};
  drag.onPointerDown(e);
  e.referencePosition = {300, 300};
  drag.onDrag(e);
  drag.onPointerUp(e);
  h().stepSeconds(1.05);
  expectNear(piece.transform().position(), {300, 300, 0});
}

}  // namespace
}  // namespace qv::test
