#pragma once
// Start-up switch of the runtime.
#include "monetization/configurations/RecordReader.h"

namespace qv {

struct SDKConfiguration {
  // Start the runtime by itself after the first scene has loaded.
  bool AutoInitialize = true;

  void Read(RecordReader& r) { r.Read("AutoInitialize", AutoInitialize); }
};

}  // namespace qv
