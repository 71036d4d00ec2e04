#pragma once
// An analytics network that takes custom events.
#include <string>

#include "monetization/analytics/EventParameters.h"

namespace qv {

class IAnalyticsEventsService {
 public:
  virtual ~IAnalyticsEventsService() = default;
  virtual void SendEvent(const std::string& name) = 0;
  virtual void SendEvent(const std::string& name, const EventParameters& parameters) = 0;
};

}  // namespace qv
