#pragma once
// The engine's log tags: the "[Tag]" that starts each of its lines (Log.h). A constant's text is
// the tag as it appears in the log, so tests and scenarios can match on it.
//
// Each layer above the engine adds its own tags to this namespace in a header of its own, so the
// engine names only its own subsystems.
#include <string_view>

namespace qv::LogTag {

// core, routine, tween
inline constexpr std::string_view Ops = "Ops";
inline constexpr std::string_view Routine = "Routine";
inline constexpr std::string_view World = "World";
inline constexpr std::string_view Tween = "Tween";
// scene, store
inline constexpr std::string_view Scene = "Scene";
inline constexpr std::string_view Store = "Store";
// resource
inline constexpr std::string_view Config = "Config";
inline constexpr std::string_view Png = "Png";
inline constexpr std::string_view Resources = "Resources";
inline constexpr std::string_view SpriteCache = "SpriteCache";
inline constexpr std::string_view Svg = "Svg";
// animation, audio, render, ui
inline constexpr std::string_view Animator = "Animator";
inline constexpr std::string_view Audio = "Audio";
inline constexpr std::string_view Render = "Render";
inline constexpr std::string_view UI = "UI";
// device, platform
inline constexpr std::string_view Application = "Application";
inline constexpr std::string_view Capture = "Capture";
inline constexpr std::string_view ProcessClock = "ProcessClock";
inline constexpr std::string_view RemoteSettings = "RemoteSettings";
inline constexpr std::string_view Screen = "Screen";
inline constexpr std::string_view SystemInfo = "SystemInfo";
inline constexpr std::string_view Window = "Window";
// harness
inline constexpr std::string_view Harness = "Harness";
inline constexpr std::string_view Scenario = "Scenario";

}  // namespace qv::LogTag
