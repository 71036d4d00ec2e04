/*
 * Exercises calling a script's member functions by string name, at once through call and later
 * through invoke and invokeRepeating. Clock and Bell register their operations in a static
 * describe, and the tests read the side effects those operations leave behind, mostly after
 * ticking the fixture's world in steps of 0.1 s.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Clock : qv::Script<Clock> {
  int ticks = 0;
  int last = -1;
  std::string text;
  static void describe(qv::OpTable<Clock>& ops) {
    ops.add("Tick", &Clock::Tick);
    ops.add("SetLast", &Clock::SetLast);
    ops.add("SetText", &Clock::SetText);
  }
  void Tick() { ++ticks; }
  void SetLast(int v) { last = v; }
  void SetText(const std::string& s) { text = s; }
};

class InvokeTest : public ::testing::Test {
 protected:
  // Log history is shared by the whole process, so it is emptied here; otherwise contains could
  // match a line from an earlier test.
  void SetUp() override { world.makeCurrent(); qv::Log::clearHistory(); }
  void run(int frames, float dt = 0.1f) { for (int i = 0; i < frames; ++i) world.tick(dt); }
  qv::World world;
  // Members are initialised in declaration order, so world must stay declared above clock, which
  // is built from it.
  Clock& clock = world.create("Clock").addComponent<Clock>();
};

TEST_F(InvokeTest, NamedOperationsTakeTheirArgument) {
  EXPECT_TRUE(clock.call("SetLast", 4));
  EXPECT_EQ(clock.last, 4);
  EXPECT_TRUE(clock.call("SetLast", 2.f)) << "a float converts to the int parameter";
  EXPECT_EQ(clock.last, 2);
  EXPECT_TRUE(clock.call("SetText", std::string("hi")));
  EXPECT_EQ(clock.text, "hi");
  EXPECT_FALSE(clock.call("SetText", 3));
  EXPECT_TRUE(qv::Log::contains("[Ops] operation \"SetText\" on Clock of object \"Clock\" does not take int 3"));
}

TEST_F(InvokeTest, UnknownOperationLogsWhatAndWhere) {
  EXPECT_FALSE(clock.call("Tock"));
  EXPECT_TRUE(qv::Log::contains("[Ops] no operation \"Tock\" on Clock of object \"Clock\""));
}

TEST_F(InvokeTest, DelayedCallFiresOnceAfterScaledDelayEvenWhenDisabled) {
  clock.invoke("Tick", 0.25f);
  clock.setEnabled(false);
  EXPECT_TRUE(clock.isInvoking("Tick"));
  // Two ticks reach 0.2 s, short of 0.25. The five at scale 0 add nothing, and the next one
  // reaches 0.3 and fires.
  run(2);
  EXPECT_EQ(clock.ticks, 0);
  world.setTimeScale(0);
  run(5);
  EXPECT_EQ(clock.ticks, 0) << "frozen at time scale 0";
  world.setTimeScale(1);
  run(1);
  EXPECT_EQ(clock.ticks, 1);
  run(5);
  EXPECT_EQ(clock.ticks, 1);
  EXPECT_FALSE(clock.isInvoking());
}

TEST_F(InvokeTest, RepeatingCallsAndCancel) {
  clock.invokeRepeating("Tick", 0.1f, 0.2f);
  run(5);  // t = 0.1, 0.3, 0.5
  EXPECT_EQ(clock.ticks, 3);
  clock.cancelInvoke("Tick");
  // Half a second more would bring the calls at 0.7 and 0.9 if the cancel had not removed the
  // repetition.
  run(5);
  EXPECT_EQ(clock.ticks, 3);
}

// Rings by name into one list that outlives every bell.
struct Bell : qv::Script<Bell> {
  static inline std::vector<std::string> rung;
  static void describe(qv::OpTable<Bell>& ops) { ops.add("Ring", &Bell::Ring); }
  void Ring() { rung.push_back(gameObject().name()); }
};

TEST_F(InvokeTest, DestroyedTargetNeverFires) {
  // The list is static, so names from an earlier run in the same process must go first.
  Bell::rung.clear();
  qv::GameObject& kept = world.create("Kept");
  qv::GameObject& gone = world.create("Gone");
  kept.addComponent<Bell>().invoke("Ring", 0.25f);
  gone.addComponent<Bell>().invoke("Ring", 0.25f);
  world.destroy(gone);  // gone at the end of the first frame, before the call is due
  run(3);
  EXPECT_EQ(Bell::rung, std::vector<std::string>{"Kept"}) << "the delay ran out for both; only the live one rings";
}

}  // namespace
