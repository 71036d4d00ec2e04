#pragma once
// A particle emitter: particles born at the object's world position, flying in a cone, falling
// with gravity, fading between colours, dying after their lifetime. The renderer draws
// `particles()` with `sprite` (centred on each position, `size` wide, tinted, rotated).
//
//   play()    starts emitting from the beginning of a cycle (no-op while already emitting);
//   stop()    stops emitting; live particles finish their lives (isAlive() until the last dies);
//   clear()   removes the live particles at once;
//   enable    with playOnAwake, activation starts over: particles cleared, play().
//
// A cycle lasts `duration` seconds: `bursts` fire at their times in it, and `rateOverTime`
// particles per second come evenly in between. A looping system starts a new cycle after each;
// a one-shot stops emitting, and stops playing once its last particle has died. Particles
// born inside a frame are aged by the rest of that frame, so long frames emit the same as short
// ones. Draws come from the world's random generator, so a seeded world gives the same particles.
// Scaled time by default: everything freezes at time scale 0 unless `unscaledTime`.
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/resource/Sprite.h"

namespace qv {

class ParticleSystem : public Script<ParticleSystem> {
 public:
  // A value drawn uniformly from [min, max]; equal ends give a constant.
  struct Range {
    float min = 0, max = 0;
  };
  struct Burst {
    float time = 0;  // seconds into the cycle
    int count = 0;
  };
  struct Particle {
    Vec2 position;         // world units
    Vec2 velocity;         // world units per second
    float rotation = 0;    // degrees
    float angularVelocity = 0;
    float size = 1;        // world units across
    Color color;
    float age = 0;         // seconds
    float lifetime = 1;
    float startSize = 1;
    Color startColor;
  };

  static void describe(OpTable<ParticleSystem>& ops);

  // Settings: change them at any time; they apply to particles born afterwards.
  float duration = 5;             // seconds of one emission cycle
  bool loop = true;
  bool playOnAwake = true;
  float rateOverTime = 10;        // particles per second
  std::vector<Burst> bursts;
  Range startLifetime{5, 5};      // seconds
  Range startSpeed{5, 5};         // world units per second
  Range startSize{1, 1};
  Range startRotation{0, 0};      // degrees
  Range angularVelocity{0, 0};    // degrees per second
  Color startColor = Color::white();
  std::optional<Color> endColor;  // when set, colour goes from startColor to it over a life
  float endSizeFactor = 1;        // size at the end of a life, as a factor of the start size
  Vec2 gravity{0, 0};             // world units per second squared
  float direction = 90;           // degrees; 0 = +x, 90 = +y
  float spread = 0;               // degrees either side of `direction`; 180 = all around
  float shapeRadius = 0;          // births spread over a disc of this radius
  int maxParticles = 1000;
  bool unscaledTime = false;
  SpritePtr sprite;

  void play();
  void stop();
  void clear();
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  bool isAlive() const { return emitting_ || !particles_.empty(); }
  const std::vector<Particle>& particles() const { return particles_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return static_cast<float>(cycleTime_); }

  void onEnable() override;
  void update() override;
  // Runs the system for `seconds` as update does (the world calls update; tools may call this).
  void simulate(float seconds);

 private:
  void emitBetween(double from, double to, bool includeEnd, double frameLeft);
  void spawn(double age);
  void live(Particle& p, float dt) const;
  float draw(Range r);

  std::vector<Particle> particles_;
  double cycleTime_ = 0;
  double rateCarry_ = 0;  // fraction of a particle owed by the rate
  bool playing_ = false;
  bool emitting_ = false;
};

}  // namespace qv
