#include "engine/input/InputOverlay.h"

#include <algorithm>
#include <mutex>

namespace qv {
namespace {

// Layers are added by SDK stand-ins when they first show something; the lock keeps an add from
// another thread safe against the Input phase reading the list.
std::mutex& overlayMutex() {
  static std::mutex m;
  return m;
}

std::vector<InputOverlay*>& overlayList() {
  static std::vector<InputOverlay*> layers;
  return layers;
}

std::vector<InputOverlay*> overlaySnapshot() {
  std::lock_guard lock(overlayMutex());
  return overlayList();
}

}  // namespace

bool InputOverlay::takesPressAt(Vec2, Vec2) const { return false; }
void InputOverlay::onPointer(const PointerRecord&, Vec2) {}
void InputOverlay::onKey(KeyCode, bool) {}

void InputOverlay::add(InputOverlay* layer) {
  std::lock_guard lock(overlayMutex());
  auto& layers = overlayList();
  if (layer && std::find(layers.begin(), layers.end(), layer) == layers.end()) layers.push_back(layer);
}

void InputOverlay::remove(InputOverlay* layer) {
  std::lock_guard lock(overlayMutex());
  std::erase(overlayList(), layer);
}

bool InputOverlay::added(const InputOverlay* layer) {
  std::lock_guard lock(overlayMutex());
  const auto& layers = overlayList();
  return std::find(layers.begin(), layers.end(), layer) != layers.end();
}

InputOverlay* InputOverlay::owner() {
  const std::vector<InputOverlay*> layers = overlaySnapshot();
  for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
    if ((*it)->ownsInput()) return *it;
  }
  return nullptr;
}

InputOverlay* InputOverlay::takerAt(Vec2 px, Vec2 screen) {
  if (InputOverlay* o = owner()) return o;
  const std::vector<InputOverlay*> layers = overlaySnapshot();
  for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
    if ((*it)->takesPressAt(px, screen)) return *it;
  }
  return nullptr;
}

}  // namespace qv
