#pragma once
// The button that reopens the consent form where the regulation requires it (a settings panel).
//
//   start          shows buttonParent exactly when privacy options are Required (hidden while
//                  the status is still unknown).
//   OpenSettings   (bound to the button) ignored while loading; else the toast "Loading Consent!"
//                  and the privacy-options form; on success the decision is applied again, an
//                  error is logged "Failed to show privacy options with error : <message>".
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

class ConsentPreferencesButton : public Script<ConsentPreferencesButton> {
 public:
  static void describe(OpTable<ConsentPreferencesButton>& ops) {
    ops.add("OpenSettings", &ConsentPreferencesButton::OpenSettings);
  }

  Ref<GameObject> buttonParent;
  bool isLoading = false;

  void start() override;
  void OpenSettings();
};

}  // namespace qv
