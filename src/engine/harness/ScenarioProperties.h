#pragma once
// The properties the scenario step `expect PATH PROPERTY VALUE [TOLERANCE]` reads from an object,
// and how a written value is compared with a found one.
//
// Value kinds and how VALUE is written:
//   bool     true | false (also 1 | 0, on | off, yes | no)
//   number   0.5; equal within TOLERANCE (default 0.0001)
//   vector   x,y or x,y,z (only the written components are compared), each within TOLERANCE
//   colour   #rrggbb or #rrggbbaa (alpha ff when left out); each channel within TOLERANCE in
//            0..1 units (default: equal after rounding to 8 bits)
//   text     compared exactly
//
// The engine's readers, in builtins():
//   active             active in the hierarchy (bool); active-self: the object's own flag
//   enabled            the object's first behaviour (for UI objects usually the graphic)
//   position           world position (vector; UI: reference pixels, centre origin, y up);
//   local-position     position relative to the parent; scale: local scale; rotation: degrees
//   text               a ui::Text's text
//   sprite             a ui::Image's sprite resource path ("" for none); fill: its fill amount
//   colour             the first graphic's colour (image or text)
//   interactable       a button's or slider's interactable flag
//   animator-state     the animator's current state name; particles-playing: the particle system's
// Modules that own a component add theirs; a reader of the same name replaces the older one.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace qv {

class GameObject;

using PropertyValue = std::variant<bool, double, Vec3, Color, std::string>;

// A reader returns the value, or nullopt with `missing` saying why ("no Text component").
using PropertyReader = std::function<std::optional<PropertyValue>(GameObject&, std::string& missing)>;

class ScenarioProperties {
 public:
  static ScenarioProperties builtins();

  void add(std::string name, PropertyReader reader);
  const PropertyReader* find(std::string_view name) const;
  std::vector<std::string> names() const;

  // True when `found` equals `expected` (written as above). False with `error` set when
  // `expected` cannot be read as a value of found's kind.
  static bool equal(const PropertyValue& found, std::string_view expected, std::optional<double> tolerance,
                    std::string& error);
  // The value as a scenario would write it: "true", "0.25", "10,20,0", "#ff8800ff", "\"Play\"".
  static std::string describe(const PropertyValue& value);
  static bool parseBool(std::string_view text, bool& out);
  static bool parseColour(std::string_view text, Color& out);

 private:
  std::vector<std::pair<std::string, PropertyReader>> readers_;
};

}  // namespace qv
