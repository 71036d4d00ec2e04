/*
 * Reaches an attached component's transform and world through its owner, and derives its readable
 * class name from run-time type information.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/GameObject.h"

namespace qv {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

std::string Component::typeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  // Keeps the text after the last "::", so qv::MainMenu becomes MainMenu.
  if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
  return name;
}

}  // namespace qv
