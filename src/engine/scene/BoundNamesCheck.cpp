#include "engine/scene/BoundNamesCheck.h"

#include "engine/core/BindsOperations.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace qv {
namespace {

void collectBindings(const GameObject& o, const std::string& path, std::string_view scene,
           std::vector<BindsOperations::Binding>& scratch, std::vector<BoundNamesCheck::Entry>& out) {
  for (const auto& c : o.components()) {
    const auto* binder = dynamic_cast<const BindsOperations*>(c.get());
    if (!binder) continue;
    scratch.clear();
    binder->boundOperations(scratch);
    for (BindsOperations::Binding& b : scratch) {
      out.push_back({std::string(scene), path, std::move(b.operation), std::move(b.what), b.resolves});
    }
  }
  for (const Transform* child : o.transform().children()) {
    const GameObject& c = child->gameObject();
    collectBindings(c, path + "/" + c.name(), scene, scratch, out);
  }
}

}  // namespace

std::string BoundNamesCheck::Entry::line() const {
  return "scene \"" + scene + "\": \"" + object + "\" binds \"" + operation + "\" (" + what +
         "), which reaches no operation";
}

std::vector<BoundNamesCheck::Entry> BoundNamesCheck::bindings(const World& world, std::string_view scene) {
  std::vector<Entry> out;
  std::vector<BindsOperations::Binding> scratch;
  for (const GameObject* root : world.allRoots()) {
    if (root->destroyPending()) continue;
    collectBindings(*root, root->name(), scene, scratch, out);
  }
  return out;
}

std::vector<BoundNamesCheck::Fault> BoundNamesCheck::faults(const World& world, std::string_view scene) {
  std::vector<Entry> all = bindings(world, scene);
  std::erase_if(all, [](const Entry& e) { return e.resolves; });
  return all;
}

size_t BoundNamesCheck::log(const World& world, std::string_view scene) {
  const std::vector<Fault> found = faults(world, scene);
  for (const Fault& f : found) Log::error(LogTag::Scene, f.line());
  return found.size();
}

}  // namespace qv
