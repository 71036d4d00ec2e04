/*
 * Makes the game's sounds in code instead of loading them from files. A table maps each resource
 * path to a list of tones, and a clip is rendered from its tones on the first request, then kept
 * for later ones. The table and the rendered clips live in a shared State, which the library and
 * the provider it hands out both use. A mutex guards the rendered clips, so requests may come from
 * several threads.
 */
#include "content/sound/SoundLibrary.h"

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>

#include "content/sound/SoundSynth.h"
#include "engine/resource/Resources.h"

namespace qv {
namespace {

using Wave = SoundSynth::Wave;
using Tone = SoundSynth::Tone;
using Tones = std::vector<Tone>;

// Note frequencies of the major scales the jingles use.
constexpr float C5 = 523.25f, D5 = 587.33f, E5 = 659.25f, F5 = 698.46f, G5 = 783.99f, A5 = 880.f, B5 = 987.77f,
                C6 = 1046.5f, E6 = 1318.5f, G6 = 1568.f, C4 = 261.63f, F4 = 349.23f, G4 = 392.f, A4 = 440.f;

// Notes start `step` apart but last `length`, so they overlap when the length is greater.
// "Sounds/Task1" starts notes at 0, 0.06 and 0.12 s, each 0.18 s long, and ends at 0.3 s.
Tones arpeggio(std::initializer_list<float> notes, float step, float length, Wave wave = Wave::Triangle) {
  Tones t;
  float at = 0;
  for (float hz : notes) {
    t.push_back({.wave = wave, .fromHz = hz, .toHz = hz, .at = at, .length = length, .volume = 1, .release = 0.7f});
    at += step;
  }
  return t;
}

// A looping tune: a melody over a bass line, one note per beat.
Tones loop(std::initializer_list<float> melody, std::initializer_list<float> bass, float beat) {
  Tones t;
  float at = 0;
  for (float hz : melody) {
    // Sounds for 0.9 of the beat, leaving a short gap so that repeated notes stay distinct.
    t.push_back({.wave = Wave::Triangle, .fromHz = hz, .toHz = hz, .at = at, .length = beat * 0.9f, .volume = 0.8f,
                 .attack = 0.01f, .release = 0.5f});
    at += beat;
  }
  // The bass starts again from zero to play beneath the melody, not after it.
  at = 0;
  for (float hz : bass) {
    // Halving the frequency drops the note an octave: C4 at 261.63 Hz sounds at about 130.8 Hz.
    // Each bass note covers two beats, so a tune needs half as many bass notes as melody notes for
    // both voices to end together.
    t.push_back({.wave = Wave::Sine, .fromHz = hz / 2, .toHz = hz / 2, .at = at, .length = beat * 1.9f, .volume = 0.6f,
                 .attack = 0.02f, .release = 0.4f});
    at += beat * 2;
  }
  return t;
}

// The keys are the paths that callers ask for. The transparent comparator lets a string_view be
// looked up without building a string.
std::map<std::string, Tones, std::less<>> recipes() {
  std::map<std::string, Tones, std::less<>> r;
  // Clicks: very short pitch drops of different colours.
  r["Sounds/Click1"] = {{.wave = Wave::Sine, .fromHz = 1400, .toHz = 700, .length = 0.045f, .attack = 0.001f}};
  r["Sounds/Click2"] = {{.wave = Wave::Triangle, .fromHz = 1000, .toHz = 600, .length = 0.05f, .attack = 0.001f}};
  r["Sounds/Click3"] = {{.wave = Wave::Square, .fromHz = 900, .toHz = 850, .length = 0.03f, .volume = 0.6f, .attack = 0.001f},
                        {.wave = Wave::Noise, .length = 0.015f, .volume = 0.3f, .attack = 0.001f}};
  r["Sounds/Click4"] = {{.wave = Wave::Sine, .fromHz = 700, .toHz = 1300, .length = 0.05f, .attack = 0.002f}};
  // Task sounds: bright two- and three-note chimes.
  r["Sounds/Task1"] = arpeggio({C5, E5, G5}, 0.06f, 0.18f);
  r["Sounds/Task2"] = arpeggio({G5, C6}, 0.08f, 0.2f, Wave::Sine);
  r["Sounds/Task3"] = arpeggio({E5, G5, B5}, 0.05f, 0.16f);
  r["Sounds/Task4"] = {{.wave = Wave::Sine, .fromHz = 600, .toHz = 1600, .length = 0.22f, .release = 0.5f},
                       {.wave = Wave::Sine, .fromHz = G6, .toHz = G6, .at = 0.12f, .length = 0.15f, .volume = 0.5f}};
  r["Sounds/Task5"] = arpeggio({D5, F5, A5, C6}, 0.045f, 0.15f, Wave::Sine);
  // Rewards and moments.
  r["Sounds/Coin"] = {{.wave = Wave::Square, .fromHz = B5, .toHz = B5, .length = 0.07f, .volume = 0.6f, .release = 0.3f},
                      {.wave = Wave::Square, .fromHz = E6, .toHz = E6, .at = 0.07f, .length = 0.25f, .volume = 0.6f}};
  // Two noise bursts, at 0 and 0.09 s, with a faint falling tone under the second.
  r["Sounds/Camera"] = {{.wave = Wave::Noise, .length = 0.05f, .volume = 1, .attack = 0.001f, .release = 0.8f},
                        {.wave = Wave::Noise, .at = 0.09f, .length = 0.08f, .volume = 0.8f, .attack = 0.001f, .release = 0.9f},
                        {.wave = Wave::Sine, .fromHz = 2200, .toHz = 1800, .at = 0.09f, .length = 0.04f, .volume = 0.3f}};
  r["Sounds/Celebration"] = arpeggio({C5, E5, G5, C6, G5, C6, E6}, 0.09f, 0.3f);
  r["Sounds/Confetti"] = {{.wave = Wave::Noise, .length = 0.35f, .volume = 0.7f, .attack = 0.01f, .release = 0.9f},
                          {.wave = Wave::Sine, .fromHz = 400, .toHz = 1800, .length = 0.3f, .volume = 0.4f}};
  r["Sounds/Completion"] = arpeggio({G4, C5, E5, G5, C6}, 0.11f, 0.4f, Wave::Sine);
  r["Sounds/Close"] = {{.wave = Wave::Sine, .fromHz = 900, .toHz = 300, .length = 0.12f, .release = 0.8f}};
  r["Sounds/Star"] = {{.wave = Wave::Triangle, .fromHz = E6, .toHz = G6, .length = 0.18f},
                      {.wave = Wave::Sine, .fromHz = C6, .toHz = C6, .at = 0.05f, .length = 0.2f, .volume = 0.5f}};
  // The wheel: a tick per sector passed, and a whirring start.
  r["Sounds/WheelTick"] = {{.wave = Wave::Square, .fromHz = 1800, .toHz = 1500, .length = 0.02f, .volume = 0.6f, .attack = 0.0005f},
                           {.wave = Wave::Noise, .length = 0.01f, .volume = 0.4f, .attack = 0.0005f}};
  r["Sounds/WheelSpin"] = {{.wave = Wave::Noise, .length = 0.6f, .volume = 0.5f, .attack = 0.05f, .release = 0.7f},
                           {.wave = Wave::Triangle, .fromHz = 200, .toHz = 900, .length = 0.6f, .volume = 0.6f, .attack = 0.05f}};
  // Music loops, about four seconds each.
  r["Sounds/GameMusic"] = loop({C5, E5, G5, E5, F5, A5, C6, A5, G5, E5, D5, G5, C5, E5, G5, C6},
                               {C4, F4, G4, C4, C4, F4, G4, C4}, 0.25f);
  r["Sounds/SelectionMusic"] = loop({G5, A5, B5, G5, E5, G5, A5, E5, D5, E5, G5, A5, G5, E5, D5, C5},
                                    {G4, C4, A4, G4, F4, C4, G4, C4}, 0.25f);
  return r;
}

}  // namespace

// The recipes do not change after construction, so they are read without the lock; only `made`
// needs it.
struct SoundLibrary::State {
  // The qualified name is needed because the member `recipes` hides the function of the same name
  // inside the struct.
  std::map<std::string, Tones, std::less<>> recipes = qv::recipes();
  std::mutex mutex;
  std::map<std::string, SoundPtr, std::less<>> made;

  // Returns null for an unknown path. For a known one it returns the kept clip, or renders it and
  // keeps it.
  SoundPtr get(std::string_view path) {
    const auto it = recipes.find(path);
    if (it == recipes.end()) return nullptr;
    {
      std::lock_guard lock(mutex);
      if (auto hit = made.find(path); hit != made.end()) return hit->second;
    }
    // Rendered without holding the lock, so a slow sound does not hold up requests for others. Two
    // threads may then render the same path at once.
    auto clip = std::make_shared<const SoundClip>(SoundSynth::render(it->first, it->second));
    std::lock_guard lock(mutex);
    // If another thread stored this path first, emplace leaves that entry in place and its clip is
    // returned, so both callers share one clip and the extra one is dropped.
    return made.emplace(it->first, std::move(clip)).first->second;
  }
};

SoundLibrary::SoundLibrary() : state_(std::make_shared<State>()) {}
SoundLibrary::~SoundLibrary() = default;

SoundPtr SoundLibrary::clip(std::string_view path) const { return state_->get(path); }

// Lists every recipe in sorted order, whether or not it has been rendered yet.
std::vector<std::string> SoundLibrary::paths() const {
  std::vector<std::string> out;
  for (const auto& [path, tones] : state_->recipes) out.push_back(path);
  return out;
}

Resources::Provider SoundLibrary::provider() const {
  // The lambda holds its own shared pointer to the state, so the provider keeps working, with the
  // same kept clips, after the library object is gone.
  return {.sound = [state = state_](std::string_view path) { return state->get(path); }};
}

}  // namespace qv
