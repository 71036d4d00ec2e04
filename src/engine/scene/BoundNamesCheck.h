#pragma once
// The start-up check of the names a scene binds: every operation name that a button, an event of
// an animation clip, a rewarded video's completion or a hand-over names must reach an operation
// of a behaviour, by the rule the call itself follows (each binder reports it, BindsOperations.h).
// The names are fixed by the game's data, misspellings included, so a name is compared letter
// for letter: a binding "corrected" on one side only is caught here rather than when pressed.
//
//   for (const auto& f : BoundNamesCheck::faults(world, "MainMenu")) ...   // tests
//   BoundNamesCheck::log(world, "MainMenu");                              // at each scene load
//
// One line per fault:
//   [Scene] scene "MainMenu": "Canvas/Exit/No" binds "hidepanel" (onClick on "Exit" (ExitPanel)), which reaches no operation
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class World;

class BoundNamesCheck {
 public:
  struct Entry {
    std::string scene;
    std::string object;     // path from its root: "Canvas/Exit/No"
    std::string operation;  // the name as bound
    std::string what;       // where it is bound
    bool resolves = false;  // it reaches an operation now
    // The report of a binding that does not resolve.
    std::string line() const;
  };
  using Fault = Entry;

  // Every binding of every object of `world`, active or not; `scene` names the scene for the report.
  static std::vector<Entry> bindings(const World& world, std::string_view scene);
  // Those of them that reach no operation now.
  static std::vector<Fault> faults(const World& world, std::string_view scene);
  // Logs each fault as an error line; returns how many there were.
  static size_t log(const World& world, std::string_view scene);
};

}  // namespace qv
