/*
 * Turns an operation argument into log text by visiting the variant with one overload per
 * alternative.
 */
#include "engine/core/OpArg.h"

namespace qv {

std::string describeOpArg(const OpArg& arg) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "none"; }
    std::string operator()(int v) const { return "int " + std::to_string(v); }
    std::string operator()(float v) const { return "float " + std::to_string(v); }
    std::string operator()(const std::string& v) const { return "string \"" + v + "\""; }
    // An overload of its own keeps a bool from converting to int.
    std::string operator()(bool v) const { return v ? "bool true" : "bool false"; }
  };
  return std::visit(Visitor{}, arg);
}

}  // namespace qv
