#include "monetization/services/MonetizationServicesRemote.h"

#include "monetization/core/RuntimeEvent.h"

namespace qv {
namespace {

RuntimeEvent<>& fetchComplete() {
  static RuntimeEvent<> s;
  return s;
}

}  // namespace

int MonetizationServices::Remote::SubscribeOnFetchComplete(std::function<void()> handler) {
  return fetchComplete().Add(std::move(handler));
}

void MonetizationServices::Remote::UnsubscribeOnFetchComplete(int id) { fetchComplete().Remove(id); }

// No remote configuration in the build yet: defaults have no target.
void MonetizationServices::Remote::AddOrUpdateValue(const std::string&, const nlohmann::json&) {}

}  // namespace qv
