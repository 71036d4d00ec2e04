// componentCast answers what dynamic_cast answers, for every class, however many classes share a
// slot of its table, and with the pointer adjusted to the asked base.
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

struct Interface {
  virtual ~Interface() = default;
  int mark = 3;
};

// Many component classes, so that several land in one slot of the table: the odd ones are
// behaviours with a second base, the even ones plain components.
template <int N>
struct Plain : qv::ComponentOf<Plain<N>> {};
template <int N>
struct Scripted : qv::Script<Scripted<N>>, Interface {};

template <int... N>
void addAll(qv::GameObject& o, std::integer_sequence<int, N...>) {
  ((N % 2 ? static_cast<void>(o.addComponent<Scripted<N>>()) : static_cast<void>(o.addComponent<Plain<N>>())), ...);
}

TEST(ComponentCast, AnswersAsDynamicCastForEveryClassAgainAndAgain) {
  qv::World world;
  world.makeCurrent();
  qv::GameObject& o = world.create("Many");
  addAll(o, std::make_integer_sequence<int, 150>{});
  for (int pass = 0; pass < 3; ++pass) {
    for (const auto& c : o.components()) {
      qv::Component* p = c.get();
      SCOPED_TRACE(p->typeName());
      EXPECT_EQ(qv::componentCast<qv::Behaviour>(p), dynamic_cast<qv::Behaviour*>(p));
      EXPECT_EQ(qv::componentCast<Interface>(p), dynamic_cast<Interface*>(p));
      EXPECT_EQ(qv::componentCast<Plain<4>>(p), dynamic_cast<Plain<4>*>(p));
      EXPECT_EQ(qv::componentCast<Scripted<7>>(p), dynamic_cast<Scripted<7>*>(p));
    }
  }
  EXPECT_EQ(qv::componentCast<Interface>(nullptr), nullptr);
}

TEST(ComponentCast, GetComponentFindsTheFirstOfAClassOrABase) {
  qv::World world;
  world.makeCurrent();
  qv::GameObject& o = world.create("Few");
  auto& plain = o.addComponent<Plain<2>>();
  auto& first = o.addComponent<Scripted<1>>();
  auto& second = o.addComponent<Scripted<3>>();
  EXPECT_EQ(o.getComponent<Plain<2>>(), &plain);
  EXPECT_EQ(o.getComponent<qv::Behaviour>(), static_cast<qv::Behaviour*>(&first));
  EXPECT_EQ(o.getComponent<Interface>(), static_cast<Interface*>(&first));
  EXPECT_EQ(o.getComponent<Interface>()->mark, 3);
  EXPECT_EQ(o.getComponent<Scripted<3>>(), &second);
  EXPECT_EQ(o.getComponent<Plain<4>>(), nullptr);
  EXPECT_EQ(o.getComponents<Interface>(), (std::vector<Interface*>{&first, &second}));
}

}  // namespace
