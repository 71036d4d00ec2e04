#pragma once
// A remote value and where it came from.
#include "monetization/remote/FetchSource.h"

namespace qv {

template <class T>
struct RemoteValue {
  T Value{};
  FetchSource Source = FetchSource::StaticValue;
};

}  // namespace qv
