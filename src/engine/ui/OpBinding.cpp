/*
 * Turns a binding stored as names into a call on a live behaviour. The target is resolved first,
 * then a behaviour on it, then the argument, and each step that fails logs one line and returns
 * false.
 */
#include "engine/ui/OpBinding.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

namespace qv::ui {

bool OpBinding::invoke(std::string_view who, const OpArg& eventValue) const {
  const std::string head = std::string(who) + ": ";
  const std::string op = "operation \"" + operation + "\"";
  GameObject* t = target.get();
  // An object already waiting for destruction counts as gone, so it receives no more calls.
  if (!t || t->destroyPending()) {
    Log::error(LogTag::UI, head + "target \"" + targetName + "\" of " + op + " is gone");
    return false;
  }
  Behaviour* chosen = nullptr;
  bool componentFound = false;
  for (const auto& c : t->components()) {
    auto* b = dynamic_cast<Behaviour*>(c.get());
    if (!b) continue;
    if (!component.empty() && b->typeName() != component) continue;
    // Set before the operation check, so the log can tell a missing component from one that lacks
    // the operation. The search goes on to later behaviours of the same type.
    componentFound = true;
    if (b->hasOperation(operation)) {
      chosen = b;
      break;
    }
  }
  if (!chosen) {
    if (!component.empty() && !componentFound) {
      Log::error(LogTag::UI, head + "no " + component + " on \"" + t->name() + "\" for " + op);
    } else {
      Log::error(LogTag::UI, head + "no " + (component.empty() ? std::string("behaviour") : component) + " on \"" +
                           t->name() + "\" has " + op);
    }
    return false;
  }
  // A stored argument wins over the event's value.
  const OpArg& arg = std::holds_alternative<std::monostate>(argument) ? eventValue : argument;
  switch (chosen->tryCall(operation, arg)) {
    case OpCall::Done:
      return true;
    case OpCall::NoSuchOperation:
      Log::error(LogTag::UI, head + "no " + chosen->typeName() + " on \"" + t->name() + "\" has " + op);
      return false;
    case OpCall::BadArgument:
      Log::error(LogTag::UI, head + op + " on " + chosen->typeName() + " of \"" + t->name() + "\" does not take " +
                           describeOpArg(arg));
      return false;
  }
  return false;
}

}  // namespace qv::ui
