#pragma once
// A named operation that scene content binds to a UI event: "on click, call StartGame on the
// MainMenu of object Menu with argument 2". Calls go through the behaviour's table of named
// operations (OpTable.h).
//
// A binding whose target object is gone, whose component is missing, or whose operation does not
// exist or does not take the argument logs one line, naming the widget, target and operation:
//   [UI] button "Play": target "Menu" of operation "StartGame" is gone
#include <string>
#include <string_view>

#include "engine/core/OpArg.h"
#include "engine/core/Ref.h"

namespace qv::ui {

struct OpBinding {
  Ref<GameObject> target;
  std::string component;  // type name, e.g. "MainMenu"; empty: the first behaviour with the operation
  std::string operation;
  OpArg argument;         // none: the event's own value is passed (a slider's value), if it has one
  std::string targetName; // kept for log lines after the target is gone

  // Calls the operation; `who` names the widget for log lines ("button \"Play\"").
  bool invoke(std::string_view who, const OpArg& eventValue = {}) const;
};

}  // namespace qv::ui
