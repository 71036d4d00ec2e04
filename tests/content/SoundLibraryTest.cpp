/*
 * Checks the sound effects at three levels: lookup by path through the shared resource registry,
 * the sample data of every clip the library lists, and the timing and pitch of a single
 * synthesized tone. The clips are judged by measuring their samples, so nothing has to be listened
 * to.
 */
#include "content/sound/SoundLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "content/sound/SoundSynth.h"
#include "engine/resource/Resources.h"

namespace {

using qv::SoundLibrary;

TEST(SoundLibrary, ServesTheEffectsThroughResources) {
  // The registry is static, so it is emptied before the test and again at the end, while the
  // library is still alive.
  qv::Resources::reset();
  SoundLibrary sounds;
  qv::Resources::addProvider(sounds.provider());
  const auto click = qv::Resources::sound("Sounds/Click1");
  ASSERT_TRUE(click);
  EXPECT_EQ(click->name, "Sounds/Click1");
  EXPECT_EQ(click, qv::Resources::sound("Sounds/Click1"));
  EXPECT_FALSE(sounds.clip("Sounds/Click5"));
  qv::Resources::reset();
}

TEST(SoundLibrary, EveryClipIsShortLoudEnoughUnclippedAndEndsSilent) {
  // The second library renders on its own, so equal samples show that rendering repeats exactly.
  SoundLibrary sounds, again;
  for (const auto& path : sounds.paths()) {
    const auto clip = sounds.clip(path);
    ASSERT_TRUE(clip) << path;
    EXPECT_EQ(clip->sampleRate, qv::SoundSynth::kSampleRate);
    EXPECT_EQ(clip->channels, 1);
    EXPECT_GT(clip->length(), 0.01f) << path;
    EXPECT_LT(clip->length(), 6.f) << path;
    int peak = 0;
    for (int16_t s : clip->samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 32767 / 2) << path;
    // Together the two bounds hold the peak between 16384 and 23264.
    EXPECT_LE(peak, int(32767 * 0.71f)) << path;
    EXPECT_LT(std::abs(int(clip->samples.back())), 400) << path << " ends with a click";
    EXPECT_EQ(again.clip(path)->samples, clip->samples) << path << " is not deterministic";
  }
}

TEST(SoundSynth, TonesStartWhereTheySayAndGlideInPitch) {
  using Tone = qv::SoundSynth::Tone;
  const auto clip = qv::SoundSynth::render("t", {Tone{.fromHz = 200, .toHz = 2000, .at = 0.5f, .length = 1.f, .release = 0.1f}});
  const int rate = qv::SoundSynth::kSampleRate;
  // Half a second of lead-in plus the one-second tone; the release adds no length.
  EXPECT_EQ(clip.frames(), size_t(1.5f * rate));
  for (int i = 0; i < rate / 2; ++i) ASSERT_EQ(clip.samples[size_t(i)], 0) << i;
  auto crossings = [&](float from, float to) {
    int n = 0;
    for (size_t i = size_t(from * rate); i + 1 < size_t(to * rate); ++i)
      n += (clip.samples[i] < 0) != (clip.samples[i + 1] < 0);
    return n;
  };
  // A wave crosses zero about twice per cycle, so more crossings in an equal 0.1 s window mean a
  // higher pitch.
  EXPECT_GT(crossings(1.2f, 1.3f), 3 * crossings(0.55f, 0.65f));
}

}  // namespace
