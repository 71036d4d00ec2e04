#pragma once
// How the no-internet panel is shown.
#include <string>

#include "monetization/configurations/RecordReader.h"

namespace qv {

enum class PanelVisibility { ViaCode = 0, UpdateLoop = 1 };

struct InternetPanelConfiguration {
  PanelVisibility Visibility = PanelVisibility::ViaCode;
  bool PauseTimeScale = true;
  bool MuteAudioListener = true;
  std::string PanelPath;  // resource path of the panel

  void Read(RecordReader& r) {
    r.ReadEnum("Visibility", Visibility, {"ViaCode", "UpdateLoop"});
    r.Read("PauseTimeScale", PauseTimeScale);
    r.Read("MuteAudioListener", MuteAudioListener);
    r.Read("PanelPath", PanelPath);
  }
};

}  // namespace qv
