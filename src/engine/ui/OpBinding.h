#pragma once
// A named operation that scene content binds to a UI event: "on click, call StartGame on the
// MainMenu of object Menu with argument 2". Calls go through the behaviour's table of named
// operations (OpTable.h).
//
// The receiver: on the target object, the first behaviour (of type `component`, when named) whose
// table has the operation. A binding whose target object is gone, whose component is missing, or
// whose operation does not exist or does not take the argument logs one line, naming the widget,
// target and operation:
//   [UI] button "Play": target "Menu" of operation "StartGame" is gone
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/BindsOperations.h"
#include "engine/core/OpArg.h"
#include "engine/core/Ref.h"

namespace qv {
class Behaviour;
}

namespace qv::ui {

struct OpBinding {
  Ref<GameObject> target;
  std::string component;  // type name, e.g. "MainMenu"; empty: the first behaviour with the operation
  std::string operation;
  OpArg argument;         // none: the event's own value is passed (a slider's value), if it has one
  std::string targetName; // kept for log lines after the target is gone

  // Calls the operation; `who` names the widget for log lines ("button \"Play\"").
  bool invoke(std::string_view who, const OpArg& eventValue = {}) const;
  // The behaviour a call would reach now, by the rule above; nullptr when none would.
  Behaviour* receiver() const;
  // This binding as the names check sees it, bound on `event` ("onClick").
  BindsOperations::Binding asBound(std::string_view event) const;
};

}  // namespace qv::ui
