#pragma once
// A remote configuration service: defaults, start-up, and the fetch-complete event (raised on the
// main thread, handlers in subscription order). Lookups are templates of the implementation.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "monetization/core/RuntimeEvent.h"

namespace qv {

class BaseRemoteConfigService {
 public:
  virtual ~BaseRemoteConfigService() = default;

  virtual void Initialize() = 0;
  // `value`: a bool, number or text.
  virtual void AddOrUpdateValue(const std::string& key, const nlohmann::json& value) = 0;

  int SubscribeOnFetchComplete(std::function<void()> handler) { return onFetchComplete_.Add(std::move(handler)); }
  void UnsubscribeOnFetchComplete(int id) { onFetchComplete_.Remove(id); }
  void InvokeOnFetchComplete() { onFetchComplete_.Invoke(); }

 private:
  RuntimeEvent<> onFetchComplete_;
};

}  // namespace qv
