#pragma once
// The argument of a named operation: nothing, an int, a float, a string or a bool. Buttons,
// animation events and delayed calls name operations as text and pass at most one argument.
#include <string>
#include <variant>

namespace qv {

using OpArg = std::variant<std::monostate, int, float, std::string, bool>;

// "none", "int 3", "float 0.5", "string \"x\"", "bool true": for log lines.
std::string describeOpArg(const OpArg& arg);

}  // namespace qv
