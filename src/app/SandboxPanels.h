#pragma once
// The sandbox scene's building blocks (Sandbox.cpp lays the panels out): a palette and one
// builder per panel, written with the engine's authoring helpers (SceneAuthoring.h). A panel
// builder fills the panel's body, an object of `size` reference pixels with its origin at its
// centre, y up.
//
//   SandboxWidgets.cpp   buttons, toggle, slider, scroll view
//   SandboxEffects.cpp   fill methods, eases, colour and scale tweens, animator, particles
//   SandboxOverlays.cpp  the toast through the platform overlay, the immediate-mode GUI
#include "content/ContentPalette.h"
#include "engine/scene/SceneAuthoring.h"

namespace qv::app::sandbox {

// Palette: the game's own (content/ContentPalette.h), with two colours of the sandbox only.
inline constexpr Color kBackdrop = palette::kNight;
inline constexpr Color kInk = palette::kPlum;            // texts on panels
inline constexpr Color kPink = palette::kPink;
inline constexpr Color kBlue = Color::rgb(0x42A5F5);
inline constexpr Color kGold = Color::rgb(0xFFD54F);
inline constexpr Color kTrack = Color::rgb(0xF3E5F5);    // the light bars things run along

// Sprite paths of the art library the sandbox uses.
inline constexpr const char* kPanelSprite = "UI/Panel";

// Panel builders.
void buildButtons(World& world, GameObject& body, Vec2 size);
void buildToggle(World& world, GameObject& body, Vec2 size);
void buildSlider(World& world, GameObject& body, Vec2 size);
void buildScrollView(World& world, GameObject& body, Vec2 size);
void buildFills(World& world, GameObject& body, Vec2 size);
void buildEases(World& world, GameObject& body, Vec2 size);
void buildTweens(World& world, GameObject& body, Vec2 size);
void buildAnimator(World& world, GameObject& body, Vec2 size);
void buildParticles(World& world, GameObject& body, Vec2 size);
void buildToast(World& world, GameObject& body, Vec2 size);
void buildGui(World& world, GameObject& body, Vec2 size);

}  // namespace qv::app::sandbox
