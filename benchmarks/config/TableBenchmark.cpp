#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include <fmt/core.h>

#include "config/Cfgable.h"
#include "config/CryptUtils.h"
#include "config/IniFile.h"
#include "engine/files/FileUtils.h"

namespace {

void parseLargeTable(benchmark::State& state) {
  std::string text;
  for (int row = 0; row < 10'000; ++row) {
    text += fmt::format("[{}]\n", row);
    for (int column = 0; column < 20; ++column) text += fmt::format("column_{}={}\n", column, row * 31 + column);
  }
  for (auto _ : state) {
    std::istringstream in(text);
    benchmark::DoNotOptimize(IniFile(in).sections().size());
  }
  state.SetBytesProcessed(state.iterations() * std::ssize(text));
}
BENCHMARK(parseLargeTable)->Unit(benchmark::kMillisecond);

void loadSampleTables(benchmark::State& state) {
  const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  CryptUtils::loadKey(build / "data.key");
  IniFile::setEnciphered(true);
  engine::FileUtils::setSearchPaths({build / "content"});
  for (auto _ : state) {
    if (!Cfgable::loadAll().empty()) state.SkipWithError("a table failed to load");
  }
}
BENCHMARK(loadSampleTables)->Unit(benchmark::kMillisecond);

}  // namespace
