#pragma once
// What a component that calls named operations (OpTable.h) reports for the start-up check of a
// scene's names (BoundNamesCheck.h): each name it binds, and whether the name reaches an
// operation now, by the very rule its call follows. Buttons and other widgets report their
// events' bindings, an animator its clips' events, a behaviour that hands steps over by name the
// names it hands over.
#include <string>
#include <vector>

namespace qv {

class BindsOperations {
 public:
  struct Binding {
    std::string what;       // where the name is bound, for the report: "onClick on \"Menu\" (MainMenu)"
    std::string operation;  // the name, letter for letter
    bool resolves = false;  // an operation of that name is there for the call, as things stand
  };

  virtual ~BindsOperations() = default;
  // Appends this component's bindings to `out`.
  virtual void boundOperations(std::vector<Binding>& out) const = 0;
};

}  // namespace qv
