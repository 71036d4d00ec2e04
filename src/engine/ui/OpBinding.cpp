#include "engine/ui/OpBinding.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

namespace qv::ui {
namespace {

struct BindingReceiver {
  Behaviour* chosen = nullptr;
  bool componentFound = false;  // a behaviour of the named type is there (any, when none is named)
};

// The one rule of a binding's call, for the call and for the names check alike.
BindingReceiver receiverOn(const GameObject& t, const std::string& component, const std::string& operation) {
  BindingReceiver r;
  for (const auto& c : t.components()) {
    auto* b = dynamic_cast<Behaviour*>(c.get());
    if (!b) continue;
    if (!component.empty() && b->typeName() != component) continue;
    r.componentFound = true;
    if (b->hasOperation(operation)) {
      r.chosen = b;
      break;
    }
  }
  return r;
}

GameObject* liveTarget(const Ref<GameObject>& target) {
  GameObject* t = target.get();
  return t && !t->destroyPending() ? t : nullptr;
}

}  // namespace

Behaviour* OpBinding::receiver() const {
  GameObject* t = liveTarget(target);
  return t ? receiverOn(*t, component, operation).chosen : nullptr;
}

BindsOperations::Binding OpBinding::asBound(std::string_view event) const {
  std::string what = std::string(event) + " on \"" + targetName + "\"";
  if (!component.empty()) what += " (" + component + ")";
  return {std::move(what), operation, receiver() != nullptr};
}

bool OpBinding::invoke(std::string_view who, const OpArg& eventValue) const {
  const std::string head = std::string(who) + ": ";
  const std::string op = "operation \"" + operation + "\"";
  GameObject* t = liveTarget(target);
  if (!t) {
    Log::error(LogTag::UI, head + "target \"" + targetName + "\" of " + op + " is gone");
    return false;
  }
  const BindingReceiver found = receiverOn(*t, component, operation);
  Behaviour* chosen = found.chosen;
  if (!chosen) {
    if (!component.empty() && !found.componentFound) {
      Log::error(LogTag::UI, head + "no " + component + " on \"" + t->name() + "\" for " + op);
    } else {
      Log::error(LogTag::UI, head + "no " + (component.empty() ? std::string("behaviour") : component) + " on \"" +
                           t->name() + "\" has " + op);
    }
    return false;
  }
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
