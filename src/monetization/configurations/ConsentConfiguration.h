/*
 * Reads the consent flow's debug settings over built-in defaults, with the geography override
 * starting as Disabled.
 */
#pragma once
// Debug settings of the consent flow.
#include <string>
#include <vector>

#include "monetization/configurations/RecordReader.h"

namespace qv {

enum class DebugGeography { Disabled = 0, GDPR = 1, Other = 2 };

struct ConsentConfiguration {
  bool PauseTimeScale = true;
  bool MuteAudioListener = true;
  DebugGeography Geography = DebugGeography::Disabled;
  // An array in the record replaces this list rather than extending it, so an empty array leaves
  // no ids; omitting the field keeps these.
  std::vector<std::string> DeviceIds{"SIMULATOR", "A1B2C3D4E5F60718293A4B5C6D7E8F90",
                                     "0F1E2D3C4B5A69788796A5B4C3D2E1F0"};

  void Read(RecordReader& r) {
    r.Read("PauseTimeScale", PauseTimeScale);
    r.Read("MuteAudioListener", MuteAudioListener);
    r.ReadEnum("Geography", Geography, {"Disabled", "GDPR", "Other"});
    r.Read("DeviceIds", DeviceIds);
  }
};

}  // namespace qv
