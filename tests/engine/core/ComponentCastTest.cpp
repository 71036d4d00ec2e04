// componentCast answers what dynamic_cast answers, for every class, however many classes share a
// slot of its table, and with the pointer adjusted to the asked base.
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

struct CastInterface {
  virtual ~CastInterface() = default;
  int mark = 3;
};

// Many component classes, so that several land in one slot of the table: the odd ones are
// behaviours with a second base, the even ones plain components.
template <int N>
struct CastPlain : qv::ComponentOf<CastPlain<N>> {};
template <int N>
struct CastScripted : qv::Script<CastScripted<N>>, CastInterface {};

template <int... N>
void addCastClasses(qv::GameObject& o, std::integer_sequence<int, N...>) {
  ((N % 2 ? static_cast<void>(o.addComponent<CastScripted<N>>()) : static_cast<void>(o.addComponent<CastPlain<N>>())), ...);
}

TEST(ComponentCast, AnswersAsDynamicCastForEveryClassAgainAndAgain) {
  qv::World world;
  world.makeCurrent();
  qv::GameObject& o = world.create("Many");
  addCastClasses(o, std::make_integer_sequence<int, 150>{});
  for (int pass = 0; pass < 3; ++pass) {
    for (const auto& c : o.components()) {
      qv::Component* p = c.get();
      SCOPED_TRACE(p->typeName());
      EXPECT_EQ(qv::componentCast<qv::Behaviour>(p), dynamic_cast<qv::Behaviour*>(p));
      EXPECT_EQ(qv::componentCast<CastInterface>(p), dynamic_cast<CastInterface*>(p));
      EXPECT_EQ(qv::componentCast<CastPlain<4>>(p), dynamic_cast<CastPlain<4>*>(p));
      EXPECT_EQ(qv::componentCast<CastScripted<7>>(p), dynamic_cast<CastScripted<7>*>(p));
    }
  }
  EXPECT_EQ(qv::componentCast<CastInterface>(nullptr), nullptr);
}

TEST(ComponentCast, GetComponentFindsTheFirstOfAClassOrABase) {
  qv::World world;
  world.makeCurrent();
  qv::GameObject& o = world.create("Few");
  auto& plain = o.addComponent<CastPlain<2>>();
  auto& first = o.addComponent<CastScripted<1>>();
  auto& second = o.addComponent<CastScripted<3>>();
  EXPECT_EQ(o.getComponent<CastPlain<2>>(), &plain);
  EXPECT_EQ(o.getComponent<qv::Behaviour>(), static_cast<qv::Behaviour*>(&first));
  EXPECT_EQ(o.getComponent<CastInterface>(), static_cast<CastInterface*>(&first));
  EXPECT_EQ(o.getComponent<CastInterface>()->mark, 3);
  EXPECT_EQ(o.getComponent<CastScripted<3>>(), &second);
  EXPECT_EQ(o.getComponent<CastPlain<4>>(), nullptr);
  EXPECT_EQ(o.getComponents<CastInterface>(), (std::vector<CastInterface*>{&first, &second}));
}

}  // namespace
