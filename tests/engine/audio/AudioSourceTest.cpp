#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using qv::AudioListener;
using qv::AudioSource;

// Keeps what the sources asked of it, per voice.
struct FakeBackend : qv::AudioBackend {
  struct Voice {
    std::string clip;
    float volume = 0, pitch = 0;
    bool loop = false, paused = false, stopped = false;
  };
  std::map<qv::VoiceId, Voice> voices;
  qv::VoiceId play(const qv::SoundPtr& clip, float volume, float pitch, bool loop) override {
    // Ids count up from 1 in play order, so tests address the first sound played as `voices[1]`.
    // Entries are never erased, which lets a test inspect a voice after it has stopped.
    voices[++last] = {clip->name, volume, pitch, loop};
    return last;
  }
  void stop(qv::VoiceId v) override { voices[v].stopped = true; }
  void setPaused(qv::VoiceId v, bool p) override { voices[v].paused = p; }
  void setVolume(qv::VoiceId v, float x) override { voices[v].volume = x; }
  void setPitch(qv::VoiceId v, float x) override { voices[v].pitch = x; }
  const char* name() const override { return "fake"; }
  qv::VoiceId last = 0;
};

// A silent clip of `seconds` at 100 frames per second.
qv::SoundPtr clipOf(std::string name, float seconds) {
  auto c = std::make_shared<qv::SoundClip>();
  c->name = std::move(name);
  c->sampleRate = 100;
  // One second becomes 100 samples and 0.3 s becomes 30; the cast drops any fraction of a sample.
  c->samples.assign(static_cast<size_t>(seconds * 100), 0);
  return c;
}

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.makeCurrent();
    AudioListener::reset();
    AudioListener::setBackend(&backend);
    qv::Log::clearHistory();
  }
  // This runs before the fixture's members are destroyed, so the static listener is reset while
  // the backend still exists.
  void TearDown() override { AudioListener::reset(); }
  void run(int frames, float dt = 0.1f) {
    for (int i = 0; i < frames; ++i) world.tick(dt);
  }
  AudioSource& source(qv::SoundPtr clip = clipOf("sounds/Click", 1)) {
    auto& s = world.create("Speaker").addComponent<AudioSource>();
    s.playOnAwake = false;
    s.clip = std::move(clip);
    return s;
  }
  // Declared before the world so that it is destroyed after it; sources that go away with the
  // world can still reach it.
  FakeBackend backend;
  qv::World world;
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthOverPitchInRealTime) {
  struct Case {
    float pitch;
    float timeScale;
    int frames;  // of 0.1 s until a 1 s clip ends
  };
  // A 1 s clip lasts 1 / pitch seconds: pitch 2 ends after 5 frames and pitch 0.5 after 20. The
  // time scale must not matter, not even at 0.
  const Case cases[] = {{1, 1, 10}, {2, 1, 5}, {0.5f, 1, 20}, {1, 0, 10}, {1, 3, 10}};
  for (const Case& c : cases) {
    qv::World w;
    w.makeCurrent();
    auto& s = w.create("Speaker").addComponent<AudioSource>();
    s.clip = clipOf("sounds/Tone", 1);
    s.pitch = c.pitch;
    s.playOnAwake = false;
    w.setTimeScale(c.timeScale);
    s.play();
    // Stopping one frame short and then ticking once more pins the end to an exact frame, neither
    // early nor late.
    for (int i = 0; i < c.frames - 1; ++i) w.tick(0.1f);
    EXPECT_TRUE(s.isPlaying()) << "pitch " << c.pitch << ", time scale " << c.timeScale;
    w.tick(0.1f);
    EXPECT_FALSE(s.isPlaying()) << "pitch " << c.pitch << ", time scale " << c.timeScale;
  }
}

// Plays a source from its own update, before the source's update in the same frame.
struct Starter : qv::Script<Starter> {
  AudioSource* target = nullptr;
  void update() override {
    if (target) target->play();
    // Cleared after the first use, otherwise the sound would be restarted on every frame.
    target = nullptr;
  }
};

TEST_F(AudioSourceTest, SoundStartedDuringAFrameBeginsOnTheNext) {
  auto& starter = world.create("Starter").addComponent<Starter>();
  auto& s = source();
  run(1);
  starter.target = &s;
  // The first of these frames starts the sound and adds no time to it, so nine frames of progress
  // give 0.9 s, and the clip ends on the eleventh.
  run(10);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.9f, 1e-4);
  run(1);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, LoopingClipWrapsAndStopEndsIt) {
  auto& s = source();
  s.loop = true;
  s.play();
  // 2.5 s into a 1 s loop leaves the position at 0.5.
  run(25);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.5f, 1e-4);
  EXPECT_TRUE(backend.voices[1].loop);
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(backend.voices[1].stopped);
}

TEST_F(AudioSourceTest, ListenerPauseHoldsSourcesInPlace) {
  auto& music = source(clipOf("sounds/Music", 1));
  auto& menu = source(clipOf("sounds/Menu", 1));
  menu.ignoreListenerPause = true;
  music.play();
  menu.play();
  run(4);
  AudioListener::setPause(true);
  // The menu sound goes on to its end during this pause, while the music stays at 0.4 s and needs
  // six more frames afterwards.
  run(10);
  EXPECT_NEAR(music.time(), 0.4f, 1e-4);
  EXPECT_TRUE(music.isPlaying()) << "held by the listener, not stopped";
  EXPECT_TRUE(backend.voices[1].paused);
  EXPECT_FALSE(menu.isPlaying()) << "ignores the pause and ran to its end";
  AudioListener::setPause(false);
  run(5);
  EXPECT_FALSE(backend.voices[1].paused);
  EXPECT_TRUE(music.isPlaying());
  run(1);
  EXPECT_FALSE(music.isPlaying());
}

TEST_F(AudioSourceTest, PauseAndUnPauseOfOneSource) {
  auto& s = source();
  s.play();
  run(3);
  s.pause();
  // A source paused by itself reports that it is not playing, unlike one held by the listener.
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(s.isPaused());
  run(20);
  s.unPause();
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.3f, 1e-4);
  run(7);
  EXPECT_FALSE(s.isPlaying());
  s.play();
  run(2);
  EXPECT_NEAR(s.time(), 0.2f, 1e-4) << "play starts from the beginning";
}

TEST_F(AudioSourceTest, VolumeMuteAndListenerVolumeMakeTheFinalVolume) {
  auto& s = source();
  s.volume = 0.8f;
  AudioListener::setVolume(0.5f);
  s.play();
  // The final volume is the product 0.8 * 0.5, and it is passed along with play itself, before any
  // tick.
  EXPECT_FLOAT_EQ(backend.voices[1].volume, 0.4f);
  s.mute = true;
  run(1);
  EXPECT_FLOAT_EQ(backend.voices[1].volume, 0);
  s.mute = false;
  AudioListener::setVolume(7);
  s.pitch = 1.5f;
  run(1);
  EXPECT_FLOAT_EQ(backend.voices[1].volume, 0.8f) << "the listener volume is clamped to 1";
  EXPECT_FLOAT_EQ(backend.voices[1].pitch, 1.5f);
  s.playOneShot(clipOf("sounds/Pop", 0.2f), 0.5f);
  // A one-shot multiplies its own factor on top: 0.8 * 1 * 0.5.
  EXPECT_FLOAT_EQ(backend.voices[2].volume, 0.4f);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndAreRecorded) {
  auto& s = source(clipOf("sounds/Music", 1));
  s.loop = true;
  s.play();
  run(2);
  auto pop = clipOf("sounds/Pop", 0.3f);
  s.playOneShot(pop);
  // The two one-shots get voices 2 and 3 beside the main clip on voice 1, so neither cuts off the
  // other.
  s.playOneShot(pop);
  EXPECT_FALSE(backend.voices[2].loop) << "one-shots never loop";
  run(3);
  EXPECT_TRUE(backend.voices[2].stopped);
  EXPECT_TRUE(backend.voices[3].stopped);
  EXPECT_FALSE(backend.voices[1].stopped);
  EXPECT_NEAR(s.time(), 0.5f, 1e-4) << "the main clip went on";

  // With the main sound stopped and no clip set, only the one-shot can keep isPlaying true.
  s.stop();
  s.loop = false;
  s.clip = nullptr;
  s.playOneShot(pop);
  EXPECT_TRUE(s.isPlaying()) << "a one-shot alone plays too";
  run(3);
  EXPECT_FALSE(s.isPlaying());

  const auto& played = AudioListener::played();
  // The main clip once and the pop three times; asserted because the entries are indexed below.
  ASSERT_EQ(played.size(), 4u);
  EXPECT_EQ(played[0].clip, "sounds/Music");
  EXPECT_FALSE(played[0].oneShot);
  EXPECT_EQ(played[1].clip, "sounds/Pop");
  EXPECT_EQ(played[1].object, "Speaker");
  // The pop was started after two frames, and the record keeps that moment.
  EXPECT_NEAR(played[1].time, 0.2, 1e-5);
  EXPECT_TRUE(played[1].oneShot);
  EXPECT_TRUE(AudioListener::wasPlayed("sounds/Pop"));
  EXPECT_FALSE(AudioListener::wasPlayed("sounds/Boom"));
}

TEST_F(AudioSourceTest, LifecycleStartsAndStopsSources) {
  auto& holder = world.create("Jingle");
  // Inactive while the clip is assigned, so that activation finds it and can start playing.
  holder.setActive(false);
  auto& s = holder.addComponent<AudioSource>();
  s.clip = clipOf("sounds/Jingle", 1);
  holder.setActive(true);
  EXPECT_TRUE(s.isPlaying()) << "playOnAwake";
  run(2);
  s.setEnabled(false);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(backend.voices[1].stopped);
  s.play();
  EXPECT_TRUE(qv::Log::contains("[Audio] cannot play \"sounds/Jingle\" on a disabled AudioSource of object \"Jingle\""));
  // Enabling starts the sound again as voice 2; the refused play above took no id.
  s.setEnabled(true);
  world.destroy(holder);
  run(1);
  EXPECT_TRUE(backend.voices[2].stopped) << "destroying the object ends its sounds";

  auto& empty = source(nullptr);
  empty.play();
  EXPECT_TRUE(qv::Log::contains("[Audio] AudioSource of object \"Speaker\" has no clip to play"));
  EXPECT_FALSE(empty.isPlaying());
}

// The record keeps the last 1,000 starts, oldest first; older ones leave from the front.
TEST_F(AudioSourceTest, TheRecordKeepsTheLastThousandStartsOldestFirst) {
  for (int i = 0; i < 1500; ++i) {
    AudioListener::record({"sounds/N" + std::to_string(i), "Speaker", static_cast<double>(i), 1, true});
  }
  const auto& played = AudioListener::played();
  ASSERT_EQ(played.size(), 1000u);
  EXPECT_EQ(played.front().clip, "sounds/N500");
  EXPECT_EQ(played.back().clip, "sounds/N1499");
  EXPECT_FALSE(AudioListener::wasPlayed("sounds/N499"));
  EXPECT_TRUE(AudioListener::wasPlayed("sounds/N500"));
}

}  // namespace
