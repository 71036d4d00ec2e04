/*
 * Reads named values from game objects and compares them with values written as text. A
 * ScenarioProperties table maps a name to a reader, which yields a PropertyValue, or nullopt and
 * the reason. equal lets the type held by that variant decide how the expected text is parsed, and
 * describe turns the same variant into text for messages. builtins fills a table, and later add
 * calls extend it or replace entries by name.
 */
#include "engine/harness/ScenarioProperties.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/harness/ScenarioSteps.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace qv {
namespace {

// Default stream formatting keeps six significant digits, so 0.1234567 is shown as 0.123457, and
// two values that differ can look alike in a message.
std::string number(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// Splits at commas and counts the components in dims. "10,20" gives dims 2 and leaves out[2]
// unset; a single number, an empty piece as in "10,", or a third comma returns false.
bool parseVector(std::string_view text, double out[3], int& dims) {
  dims = 0;
  size_t pos = 0;
  while (dims < 3) {
    const size_t comma = text.find(',', pos);
    const auto piece = text.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos);
    if (!parseScenarioNumber(piece, out[dims])) return false;
    ++dims;
    if (comma == std::string_view::npos) return dims >= 2;
    pos = comma + 1;
  }
  return false;  // a fourth component
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Clamps to 0..1 first so that the result fits a byte; 0.5 gives 127.5, which lround takes to 128.
uint8_t toByte(float channel) {
  const float c = channel < 0 ? 0 : channel > 1 ? 1 : channel;
  return static_cast<uint8_t>(std::lround(c * 255));
}

// A reader of component C: nullopt with "no C on \"NAME\"" when the object has none.
template <class C, class F>
PropertyReader reader(const char* what, F read) {
  // what and read are captured by value because the lambda is stored in the table and outlives
  // this call. what is only a pointer, so it must point to text that lives as long, such as a
  // literal.
  return [what, read](GameObject& o, std::string& missing) -> std::optional<PropertyValue> {
    if (C* c = o.getComponent<C>()) return PropertyValue(read(*c));
    missing = std::string("no ") + what + " on \"" + o.name() + "\"";
    return std::nullopt;
  };
}

}  // namespace

void ScenarioProperties::add(std::string name, PropertyReader reader) {
  for (auto& [n, r] : readers_) {
    if (n == name) {
      // Replacing in place keeps the entry's position in names(). A second entry of the same name
      // would stay hidden, since find returns the first match.
      r = std::move(reader);
      return;
    }
  }
  readers_.emplace_back(std::move(name), std::move(reader));
}

const PropertyReader* ScenarioProperties::find(std::string_view name) const {
  // The pointer refers into readers_, so an add that grows the vector can invalidate it.
  for (const auto& [n, r] : readers_) if (n == name) return &r;
  return nullptr;
}

std::vector<std::string> ScenarioProperties::names() const {
  std::vector<std::string> out;
  for (const auto& entry : readers_) out.push_back(entry.first);
  return out;
}

bool ScenarioProperties::parseBool(std::string_view text, bool& out) {
  if (text == "true" || text == "1" || text == "on" || text == "yes") return out = true, true;
  if (text == "false" || text == "0" || text == "off" || text == "no") return out = false, true;
  return false;
}

bool ScenarioProperties::parseColour(std::string_view text, Color& out) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  int bytes[4] = {0, 0, 0, 255};
  // Digit pairs start at index 1: for #ff8800, i = 0, 2, 4 fills bytes 0 to 2 and alpha keeps its
  // preset 255. out is written only after every digit has passed.
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    const int hi = hexDigit(text[i + 1]);
    const int lo = i + 2 < text.size() ? hexDigit(text[i + 2]) : -1;
    if (hi < 0 || lo < 0) return false;
    bytes[i / 2] = hi * 16 + lo;
  }
  out = {bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f, bytes[3] / 255.f};
  return true;
}

std::string ScenarioProperties::describe(const PropertyValue& value) {
  struct Visitor {
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(double d) const { return number(d); }
    std::string operator()(Vec3 v) const { return number(v.x) + "," + number(v.y) + "," + number(v.z); }
    std::string operator()(Color c) const {
      char buf[10];
      std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a));
      return buf;
    }
    std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
  };
  return std::visit(Visitor{}, value);
}

bool ScenarioProperties::equal(const PropertyValue& found, std::string_view expected,
                               std::optional<double> tolerance, std::string& error) {
  // A false result with an empty error means that the values differ; a non-empty one means that
  // the expected text could not be read. Callers rely on this difference, so old text is cleared
  // first.
  error.clear();
  if (auto* b = std::get_if<bool>(&found)) {
    bool want;
    if (!parseBool(expected, want)) return error = "\"" + std::string(expected) + "\" is not true or false", false;
    return *b == want;
  }
  if (auto* d = std::get_if<double>(&found)) {
    double want;
    if (!parseScenarioNumber(expected, want)) return error = "\"" + std::string(expected) + "\" is not a number", false;
    return std::fabs(*d - want) <= tolerance.value_or(1e-4);
  }
  if (auto* v = std::get_if<Vec3>(&found)) {
    double want[3];
    int dims;
    if (!parseVector(expected, want, dims)) {
      return error = "\"" + std::string(expected) + "\" is not a vector x,y or x,y,z", false;
    }
    const double have[3] = {v->x, v->y, v->z};
    // Only dims components are compared, so "10,20" matches (10, 20, 5).
    for (int i = 0; i < dims; ++i) if (std::fabs(have[i] - want[i]) > tolerance.value_or(1e-4)) return false;
    return true;
  }
  if (auto* c = std::get_if<Color>(&found)) {
    Color want;
    if (!parseColour(expected, want)) {
      return error = "\"" + std::string(expected) + "\" is not a colour #rrggbb or #rrggbbaa", false;
    }
    const float have[4] = {c->r, c->g, c->b, c->a};
    const float wanted[4] = {want.r, want.g, want.b, want.a};
    for (int i = 0; i < 4; ++i) {
      // Without a tolerance both sides are compared as bytes: a channel of 0.5 becomes 128 and
      // matches a written 80, whose parsed value is about 0.502. With a tolerance the floats are
      // compared as they are, without clamping.
      if (tolerance ? std::fabs(have[i] - wanted[i]) > *tolerance : toByte(have[i]) != toByte(wanted[i])) return false;
    }
    return true;
  }
  // The four other alternatives have returned above, so the variant must hold a string.
  return std::get<std::string>(found) == expected;
}

ScenarioProperties ScenarioProperties::builtins() {
  ScenarioProperties p;
  p.add("active", [](GameObject& o, std::string&) -> std::optional<PropertyValue> { return o.activeInHierarchy(); });
  p.add("active-self", [](GameObject& o, std::string&) -> std::optional<PropertyValue> { return o.activeSelf(); });
  p.add("enabled", [](GameObject& o, std::string& missing) -> std::optional<PropertyValue> {
    // The first behaviour stands for the object's enabled state (a button's, an animator's...).
    if (auto* b = o.getComponent<Behaviour>()) return b->enabled();
    missing = "no behaviour on \"" + o.name() + "\"";
    return std::nullopt;
  });
  p.add("position", [](GameObject& o, std::string&) -> std::optional<PropertyValue> { return o.transform().position(); });
  p.add("local-position", [](GameObject& o, std::string&) -> std::optional<PropertyValue> {
    return o.transform().localPosition();
  });
  p.add("scale", [](GameObject& o, std::string&) -> std::optional<PropertyValue> { return o.transform().localScale(); });
  p.add("rotation", [](GameObject& o, std::string&) -> std::optional<PropertyValue> {
    return static_cast<double>(o.transform().rotation());
  });
  p.add("text", reader<ui::Text>("text", [](ui::Text& t) { return t.text; }));
  // An image without a sprite yields an empty string, whereas an object without an image yields
  // nullopt.
  p.add("sprite", reader<ui::Image>("image", [](ui::Image& i) { return i.sprite ? i.sprite->name : std::string(); }));
  p.add("fill", reader<ui::Image>("image", [](ui::Image& i) { return static_cast<double>(i.fillAmount()); }));
  p.add("colour", reader<ui::Graphic>("graphic", [](ui::Graphic& g) { return g.color; }));
  p.add("interactable", reader<ui::Selectable>("control", [](ui::Selectable& s) { return s.interactable(); }));
  p.add("animator-state", reader<Animator>("animator", [](Animator& a) { return a.currentStateName(); }));
  p.add("particles-playing", reader<ParticleSystem>("particle system", [](ParticleSystem& ps) { return ps.isPlaying(); }));
  return p;
}

}  // namespace qv
