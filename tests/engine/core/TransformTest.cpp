// World values of transforms are cached: every change above a transform in the hierarchy, or to
// its place in it, must reach its world values. The reference is a copy of the hierarchy, whose
// caches start empty, so the comparison is exact.
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using qv::Transform;
using qv::Vec3;

class TransformCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.makeCurrent();
    top.transform().setLocalPosition({100, 50, 1});
    top.transform().setLocalRotation(30);
    mid.transform().setLocalPosition({10, 0, 2});
    mid.transform().setLocalScale({2, 3, 1});
    leaf.transform().setLocalPosition({5, 5, 3});
  }
  static const Transform& rootOf(const Transform& t) {
    const Transform* r = &t;
    while (r->parent()) r = r->parent();
    return *r;
  }
  // The leaf's world position as a fresh copy of its whole hierarchy computes it.
  Vec3 freshLeafPosition() {
    const Transform& root = rootOf(leaf.transform());
    qv::GameObject& copy = world.instantiate(root.gameObject());
    std::string path;
    for (const Transform* t = &leaf.transform(); t != &root; t = t->parent()) {
      path = t->gameObject().name() + (path.empty() ? "" : "/" + path);
    }
    const Transform* copiedLeaf = path.empty() ? &copy.transform() : copy.transform().find(path);
    EXPECT_NE(copiedLeaf, nullptr);
    const Vec3 p = copiedLeaf ? copiedLeaf->position() : Vec3{};
    world.destroyImmediate(copy);
    return p;
  }

  qv::World world;
  qv::GameObject& holder = world.create("Holder");
  qv::GameObject& top = world.create("Top");
  qv::GameObject& mid = world.create("Mid", &top);
  qv::GameObject& leaf = world.create("Leaf", &mid);
};

TEST_F(TransformCacheTest, ChangesAboveALeafReachItsWorldPosition) {
  holder.transform().setLocalPosition({-7, 9, 4});
  holder.transform().setLocalRotation(-45);
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"top moves", [&] { top.transform().setLocalPosition({-20, 30, 5}); }},
      {"top turns", [&] { top.transform().setLocalRotation(75); }},
      {"mid scales", [&] { mid.transform().setLocalScale({0.5f, 4, 1}); }},
      {"mid moves in world space", [&] { mid.transform().setPosition({3, 4, 5}); }},
      {"mid turns in world space", [&] { mid.transform().setRotation(10); }},
      {"top goes under the holder, keeping its local values", [&] { top.transform().setParent(&holder.transform(), false); }},
      {"mid goes to the root, keeping its world values", [&] { mid.transform().setParent(nullptr); }},
      {"leaf goes under top", [&] { leaf.transform().setParent(&top.transform(), false); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool leafWasRead : {false, true}) {
      // Only the middle read, or the whole chain: both leave caches that the change must clear.
      (void)mid.transform().position();
      if (leafWasRead) (void)leaf.transform().position();
      c.change();
      EXPECT_EQ(leaf.transform().position(), freshLeafPosition());
    }
    // The next case starts from the same hierarchy.
    top.transform().setParent(nullptr, false);
    mid.transform().setParent(&top.transform(), false);
    leaf.transform().setParent(&mid.transform(), false);
  }
}

TEST_F(TransformCacheTest, ChildWorldPositionFollowsAParentMovedEveryFrame) {
  // The tween writes the parent; the child's world position is read in between, as a renderer does.
  for (int frame = 1; frame <= 5; ++frame) {
    top.transform().setPosition({10.f * frame, 0, 0});
    const Vec3 p = leaf.transform().position();
    EXPECT_EQ(p, freshLeafPosition()) << "frame " << frame;
    leaf.transform().setPosition({1, 2, 3});  // under moved parents: the inverse of the new matrices
    EXPECT_NEAR(leaf.transform().position().x, 1, 1e-3);
    EXPECT_NEAR(leaf.transform().position().y, 2, 1e-3);
    EXPECT_EQ(leaf.transform().position().z, 3);
  }
}

}  // namespace
