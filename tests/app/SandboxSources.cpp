// The sandbox lives in the executable's sources (src/app), which build only into `princess`:
// this compiles them into the test program too.
#include "app/Sandbox.cpp"
#include "app/SandboxCounter.cpp"
#include "app/SandboxEffects.cpp"
#include "app/SandboxGui.cpp"
#include "app/SandboxListCulling.cpp"
#include "app/SandboxOverlays.cpp"
#include "app/SandboxWidgets.cpp"
