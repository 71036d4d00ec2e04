#pragma once
// A share button's component: ShareScreenShot takes the plain capture of the scene's GeneralScript.
#include "engine/core/Behaviour.h"

namespace qv {

class ShareScreenScript_ZK : public Script<ShareScreenScript_ZK> {
 public:
  static void describe(OpTable<ShareScreenScript_ZK>& ops) {
    ops.add("ShareScreenShot", &ShareScreenScript_ZK::ShareScreenShot);
  }
  void ShareScreenShot();
};

}  // namespace qv
