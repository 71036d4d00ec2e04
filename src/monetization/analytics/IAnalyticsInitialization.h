#pragma once
// An analytics network that has to be started before it sends anything.
namespace qv {

class IAnalyticsInitialization {
 public:
  virtual ~IAnalyticsInitialization() = default;
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
};

}  // namespace qv
