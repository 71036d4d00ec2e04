#pragma once
// The table of named operations of one behaviour class. Scene content binds buttons, animation
// events and delayed calls to operations by their name; the table is built once per class by its
// static `describe(OpTable<T>&)`:
//
//   static void describe(qv::OpTable<MainMenu>& ops) {
//     ops.add("Play", &MainMenu::Play);
//     ops.add("SetQuality", &MainMenu::SetQuality);   // void SetQuality(int)
//   }
//
// An operation that takes an argument and is called without one gets the type's default value;
// an argument of another type is converted where that is lossless in meaning (int <-> float,
// int <-> bool), otherwise the call is refused.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OpArg.h"

namespace qv {

enum class OpCall { Done, NoSuchOperation, BadArgument };

template <class T>
class OpTable {
 public:
  void add(std::string name, void (T::*fn)()) {
    entries_.push_back({std::move(name), [fn](T& t, const OpArg&) { (t.*fn)(); return true; }});
  }
  void add(std::string name, void (T::*fn)(int)) {
    entries_.push_back({std::move(name), [fn](T& t, const OpArg& a) {
      if (auto v = asInt(a)) { (t.*fn)(*v); return true; }
      return false;
    }});
  }
  void add(std::string name, void (T::*fn)(float)) {
    entries_.push_back({std::move(name), [fn](T& t, const OpArg& a) {
      if (auto v = asFloat(a)) { (t.*fn)(*v); return true; }
      return false;
    }});
  }
  void add(std::string name, void (T::*fn)(bool)) {
    entries_.push_back({std::move(name), [fn](T& t, const OpArg& a) {
      if (auto v = asBool(a)) { (t.*fn)(*v); return true; }
      return false;
    }});
  }
  void add(std::string name, void (T::*fn)(const std::string&)) {
    entries_.push_back({std::move(name), [fn](T& t, const OpArg& a) {
      if (std::holds_alternative<std::monostate>(a)) { (t.*fn)(std::string()); return true; }
      if (auto* s = std::get_if<std::string>(&a)) { (t.*fn)(*s); return true; }
      return false;
    }});
  }

  OpCall call(T& target, std::string_view name, const OpArg& arg) const {
    for (const auto& e : entries_) {
      if (e.name == name) return e.fn(target, arg) ? OpCall::Done : OpCall::BadArgument;
    }
    return OpCall::NoSuchOperation;
  }
  bool has(std::string_view name) const {
    for (const auto& e : entries_) if (e.name == name) return true;
    return false;
  }

 private:
  struct Entry {
    std::string name;
    std::function<bool(T&, const OpArg&)> fn;
  };
  static std::optional<int> asInt(const OpArg& a) {
    if (std::holds_alternative<std::monostate>(a)) return 0;
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&a)) return *b ? 1 : 0;
    return std::nullopt;
  }
  static std::optional<float> asFloat(const OpArg& a) {
    if (std::holds_alternative<std::monostate>(a)) return 0.f;
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    return std::nullopt;
  }
  static std::optional<bool> asBool(const OpArg& a) {
    if (std::holds_alternative<std::monostate>(a)) return false;
    if (auto* b = std::get_if<bool>(&a)) return *b;
    if (auto* i = std::get_if<int>(&a)) return *i != 0;
    return std::nullopt;
  }
  std::vector<Entry> entries_;
};

}  // namespace qv
