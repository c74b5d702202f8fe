// What laying out one chat line costs, from a kilobyte to a megabyte: coloured words wrapped at a chat bubble's width.
// The floor measures each character once, which any layout must; the chat line as the game shows another player's
// is cut to what a bubble holds first.

#include <benchmark/benchmark.h>

#include <string>

#include "common/PlayerText.h"
#include "common/StringTokenizer.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/text/SystemFont.h"
#include "engine/text/TextLayout.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"

namespace {

constexpr float kFontSize = 22;
constexpr float kBubbleWidth = 400;

/// Words of several lengths, with a coloured one now and then, as emoji and names are marked.
std::string chatLine(std::size_t bytes) {
  const std::string words[] = {"the ", "gate ", "is ", "quiet ", "today, ", "see ", "you ", "there! ", "好的 "};
  std::string line;
  for (std::size_t word = 0; line.size() < bytes; ++word) {
    if (word % 40 == 39) {
      line += std::string(Utils::sLabelSplitStr) + "Wren" + Utils::sContentColorSplitStr + "255,127,0" +
              Utils::sLabelSplitStr;
    } else {
      line += words[word % std::size(words)];
    }
  }
  return line;
}

void layOutRaw(benchmark::State& state) {
  const std::string line = chatLine(static_cast<std::size_t>(state.range(0)));
  for ([[maybe_unused]] auto each : state) {
    engine::Node* laidOut = UIMgr::createSomeColorWrapLabel(line, kFontSize, kBubbleWidth, engine::color::kBlack);
    benchmark::DoNotOptimize(laidOut);
    engine::Ref::drainPool();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(layOutRaw)->RangeMultiplier(32)->Range(1 << 10, 1 << 20)->Unit(benchmark::kMillisecond);

void layOutAsShown(benchmark::State& state) {
  const std::string line = chatLine(static_cast<std::size_t>(state.range(0)));
  for ([[maybe_unused]] auto each : state) {
    const std::string shown = playertext::asText(line, playertext::kMostLineCharacters);
    engine::Node* laidOut = UIMgr::createSomeColorWrapLabel(shown, kFontSize, kBubbleWidth, engine::color::kBlack);
    benchmark::DoNotOptimize(laidOut);
    engine::Ref::drainPool();
  }
}
BENCHMARK(layOutAsShown)->RangeMultiplier(32)->Range(1 << 10, 1 << 20)->Unit(benchmark::kMillisecond);

/// Each character decoded and measured once, in one line: no layout can do less.
void measureFloor(benchmark::State& state) {
  const std::string line = chatLine(static_cast<std::size_t>(state.range(0)));
  engine::SystemFont& font = engine::SystemFont::get(kUiFont, kFontSize);
  for ([[maybe_unused]] auto each : state) {
    float width = 0;
    char32_t previous = 0;
    for (const char32_t character : engine::decodeText(line)) {
      width += static_cast<float>(font.advance(previous, character));
      previous = character;
    }
    benchmark::DoNotOptimize(width);
  }
}
BENCHMARK(measureFloor)->RangeMultiplier(32)->Range(1 << 10, 1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
