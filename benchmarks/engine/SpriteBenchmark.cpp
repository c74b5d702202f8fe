// What a frame of moving sprites costs before rasterisation: actions, transforms and batching.

#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"

namespace {

using namespace engine;

constexpr int kSprites = 2000;
constexpr int kColumns = 50;
constexpr int kCell = 32;
// The sheet is 8 cells of 32 in one row, 256 by 32, and every sprite takes its frame from this one
// texture.
constexpr int kCellsPerSheet = 8;
constexpr float kFrame = 0.025f;
constexpr int kWarmUpFrames = 100;

// Calls to the replaced operator new below, across the whole program. It only grows, so a reader
// takes the difference of two readings.
std::size_t allocations = 0;

Scene* makeCrowd() {
  auto* sheet = make<Texture>(Size(kCell * kCellsPerSheet, kCell), [] { return Image(); });
  auto* scene = make<Scene>();
  for (int i = 0; i < kSprites; ++i) {
    auto* sprite = make<Sprite>(make<SpriteFrame>(*sheet, Rect(i % kCellsPerSheet * kCell, 0, kCell, kCell)));
    // Fifty to a row, 20 apart, and 40 rows, 14 apart: sprite 1999 stands at column 49, row 39, so
    // at (1000, 566).
    sprite->setPosition({20 + i % kColumns * 20, 20 + i / kColumns * 14});
    // Out and back by the same offset in one second, or 40 frames of 0.025, so the crowd doesn't
    // drift however long the run is.
    sprite->runAction(act::forever(act::sequence({act::moveBy(0.5, {40, 20}), act::moveBy(0.5, {-40, -20})})));
    scene->addChild(sprite);
  }
  return scene;
}

void movingSprites(benchmark::State& state) {
  Director& director = Director::get();
  NullRenderer renderer;
  const auto runFrame = [&] {
    director.update(kFrame);
    director.draw(renderer);
  };
  director.replaceScene(makeCrowd());
  for (int i = 0; i < kWarmUpFrames; ++i) runFrame();

  std::size_t allocated = 0;
  for ([[maybe_unused]] auto iteration : state) {
    // Read around the frame alone, which leaves out what the benchmark loop itself allocates. The
    // sum covers all iterations, not one frame.
    const std::size_t before = allocations;
    runFrame();
    allocated += allocations - before;
  }
  state.counters["allocations"] = static_cast<double>(allocated);
  state.counters["drawCalls"] = director.getStats().drawCalls;
  state.counters["quads"] = director.getStats().quads;
  director.reset();
}

BENCHMARK(movingSprites)->Unit(benchmark::kMillisecond);

}  // namespace

// Not inlined, or the compiler would see malloc and free paired with new and delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
  // The library's default array and nothrow forms forward here, so they are counted too;
  // over-aligned ones are not.
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
