// Drawing cost of the renderer, headless on the offscreen software surface (the window's
// accelerated renderer is faster): a frame of 2,000 images and 200 texts, and the time from
// nothing to the first drawn frame of that scene.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Channel values stay within a byte: x * 4 reaches 252 at most. Alpha runs from 128 to 191, so no
// pixel is opaque and drawing has to blend.
std::shared_ptr<const qv::Sprite> testSprite() {
  auto sprite = std::make_shared<qv::Sprite>();
  qv::Pixmap img(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) img.at(x, y) = {uint8_t(x * 4), uint8_t(y * 4), 180, uint8_t(128 + x)};
  sprite->pixmap = std::make_shared<const qv::Pixmap>(std::move(img));
  sprite->size = {64, 64};
  return sprite;
}

void buildScene(qv::World& world) {
  world.makeCurrent();
  qv::GameObject& canvas = world.create("Canvas");
  canvas.addComponent<qv::ui::Canvas>();
  // One sprite is shared by all the images, so its pixels are built once per scene.
  const auto sprite = testSprite();
  for (int i = 0; i < 2000; ++i) {
    qv::GameObject& o = world.create("Image", &canvas);
    // Images fill 40 columns and 50 rows. The integer division has to come before the conversion
    // to float: i = 85 is column 5, row 2, at x = -395 and y = -864. At 60 x 60 on a 27 x 38 step,
    // neighbours overlap.
    o.transform().setLocalPosition({float(i % 40) * 27 - 530, float(i / 40) * 38 - 940, 0});
    o.transform().setSize({60, 60});
    o.transform().setLocalRotation(float(i % 7) * 5);
    auto& img = o.addComponent<qv::ui::Image>();
    img.sprite = sprite;
    // Every fifth image, 400 in all, is drawn partly filled.
    if (i % 5 == 0) {
      img.type = qv::ui::Image::Type::Filled;
      img.setFillAmount(0.6f);
    }
  }
  for (int i = 0; i < 200; ++i) {
    qv::GameObject& o = world.create("Text", &canvas);
    o.transform().setLocalPosition({float(i % 10) * 100 - 450, float(i / 10) * 90 - 900, 0});
    o.transform().setSize({200, 60});
    auto& text = o.addComponent<qv::ui::Text>();
    // The 200 strings all differ, from "Coins 0" to "Coins 9950", so no text can reuse another's
    // result.
    text.text = "Coins " + std::to_string(i * 50);
    text.fontSize = 36;
  }
}

void BM_Frame2000Images200Texts(benchmark::State& state) {
  qv::World world;
  buildScene(world);
  auto renderer = qv::render::Renderer::offscreen(540, 960);
  renderer->draw(world, {540, 960});  // warm the texture and text caches
  for (auto _ : state) {
    renderer->invalidate();  // drawn whole every time, as a frame where everything changed
    renderer->draw(world, {540, 960});
  }
}
BENCHMARK(BM_Frame2000Images200Texts)->Unit(benchmark::kMillisecond);

// The same screen standing still: recorded, found equal to the last frame, not rasterized.
void BM_StillFrame2000Images200Texts(benchmark::State& state) {
  qv::World world;
  buildScene(world);
  auto renderer = qv::render::Renderer::offscreen(540, 960);
  renderer->draw(world, {540, 960});
  for (auto _ : state) {
    renderer->drawScene(world, {540, 960});
    renderer->drawTop(world);
    benchmark::DoNotOptimize(renderer->outputChanged());
  }
}
BENCHMARK(BM_StillFrame2000Images200Texts)->Unit(benchmark::kMillisecond);

void BM_FirstDrawnFrame(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    qv::World world;
    buildScene(world);
    auto renderer = qv::render::Renderer::offscreen(540, 960);
    renderer->draw(world, {540, 960});
    // The span is taken before the world and renderer go out of scope, so their destruction is not
    // counted. UseManualTime below makes the benchmark report this value.
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(BM_FirstDrawnFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
