/*
 * Forwards a behaviour's requests to its world: enabling, delayed calls and routines are carried
 * out there, while this code checks state and logs refusals. Named calls go through tryCall, whose
 * result call turns into true or a logged false.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace qv {

void Behaviour::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  // Stored before the world is told, so hooks it runs see the new value. Unattached, the flag is
  // all that changes.
  enabled_ = enabled;
  if (attached()) world().onEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
  // attached comes first because the last test needs a game object.
  return attached() && enabled_ && !destroyed_ && gameObject().activeInHierarchy();
}

bool Behaviour::call(std::string_view name, const OpArg& arg) {
  switch (tryCall(name, arg)) {
    case OpCall::Done:
      return true;
    case OpCall::NoSuchOperation:
      Log::error(LogTag::Ops, "no operation \"" + std::string(name) + "\" on " + typeName() + " of object \"" +
                            gameObject().name() + "\"");
      return false;
    case OpCall::BadArgument:
      Log::error(LogTag::Ops, "operation \"" + std::string(name) + "\" on " + typeName() + " of object \"" +
                            gameObject().name() + "\" does not take " + describeOpArg(arg));
      return false;
  }
  return false;
}

// The -1 stands where invokeRepeating passes its rate, marking a call that does not repeat.
void Behaviour::invoke(std::string_view name, float delay) { world().addInvoke(*this, name, delay, -1); }
void Behaviour::invokeRepeating(std::string_view name, float delay, float rate) {
  world().addInvoke(*this, name, delay, rate);
}
void Behaviour::cancelInvoke() { world().cancelInvokes(*this, {}, true); }
void Behaviour::cancelInvoke(std::string_view name) { world().cancelInvokes(*this, name, false); }
bool Behaviour::isInvoking() const { return world().hasInvoke(*this, {}, true); }
bool Behaviour::isInvoking(std::string_view name) const { return world().hasInvoke(*this, name, false); }

RoutineHandle Behaviour::startRoutine(Routine routine) {
  // Tests the object, not enabled_, so a disabled behaviour on an active object can still start
  // routines. A refusal returns a default handle.
  if (!gameObject().activeInHierarchy() || destroyed_) {
    Log::warning(LogTag::Routine, "cannot start a routine on " + typeName() + " of inactive object \"" +
                                gameObject().name() + "\"");
    return {};
  }
  return world().routines().start(*this, std::move(routine));
}
void Behaviour::stopRoutine(RoutineHandle handle) { world().routines().stop(handle); }
void Behaviour::stopAllRoutines() { world().routines().stopAll(*this); }

}  // namespace qv
