#pragma once
// The engine sandbox: one scene that shows every UI element and effect of the engine at once, a
// panel per concept on the 1080 x 1920 canvas (`princess --sandbox`).
//
//   panel ("<Concept> Panel")  what it shows
//   Buttons        an interactable button (a click sound, a counter) and a non-interactable one
//   Toggle         an on/off toggle with a check mark and its state as text
//   Slider         a draggable slider whose value drives a filled bar
//   Scroll View    a list dragged inside a masked viewport
//   Fill Methods   filled images, one per fill method, animated by fill tweens
//   Eases          one square per ease, moving to and fro with it, labelled
//   Tweens         scale, colour, alpha and rotation tweens
//   Animator       a looping state whose event counts beats in a text
//   Particles      a looping sparkle emitter and a coin burst on a button
//   Overlay        a button showing a toast through the platform overlay
//   Immediate GUI  a Gui::button and Gui::label drawn from onGUI
//
// Each panel is an object named as above, holding "Title" (a Text with the concept's name) and
// "Body" (its content).
#include "engine/core/World.h"

namespace qv {
class SceneManager;
}

namespace qv::app {

inline constexpr const char* kSandboxScene = "Sandbox";
inline constexpr const char* kSandboxToast = "Hello from the sandbox";

// Builds the sandbox scene's objects into `world`; makes sure the art, sounds and toast overlay
// it draws with are registered.
void buildSandbox(World& world);

// Appends the sandbox to a scene table under kSandboxScene, so that a game build can load it by
// name (a scenario's `load-scene Sandbox`) while its own scenes keep their build indices.
void registerSandboxScene(SceneManager& scenes);

}  // namespace qv::app
