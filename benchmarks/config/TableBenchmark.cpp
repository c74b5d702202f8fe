#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "config/Cfgable.h"
#include "config/CryptUtils.h"
#include "config/IniFile.h"
#include "engine/files/FileUtils.h"

namespace {

/// A plain table of 10,000 sections of 20 keys (3.4 MB), written once for the process and removed at its end.
class LargeTable {
 public:
  LargeTable() : mPath(std::filesystem::temp_directory_path() / fmt::format("large-table-{}.ini", ::getpid())) {
    std::string text;
    for (int row = 0; row < 10'000; ++row) {
      text += fmt::format("[{}]\n", row);
      for (int column = 0; column < 20; ++column) text += fmt::format("column_{}={}\n", column, row * 31 + column);
    }
    std::ofstream(mPath, std::ios::binary) << text;
    mSize = std::ssize(text);
  }
  ~LargeTable() { std::filesystem::remove(mPath); }

  std::string path() const { return mPath.string(); }
  std::int64_t size() const { return mSize; }

 private:
  std::filesystem::path mPath;
  std::int64_t mSize = 0;
};

const LargeTable& largeTable() {
  static const LargeTable table;
  return table;
}

void parseLargeTable(benchmark::State& state) {
  IniFile::setEnciphered(false);
  const LargeTable& table = largeTable();
  for (auto _ : state) benchmark::DoNotOptimize(IniFile(table.path()).sections().size());
  state.SetBytesProcessed(state.iterations() * table.size());
}
BENCHMARK(parseLargeTable)->Unit(benchmark::kMillisecond);

/// The floor under parseLargeTable: the same file read the same way, and each line found and cut at its '=' by
/// memchr, with nothing kept. Apart, so that a profiler can count it alone.
[[gnu::noinline]] std::size_t readAndCutLines(const std::string& path) {
  const std::optional<std::string> bytes = engine::FileUtils::read(path);
  std::size_t cuts = 0;
  for (const char *at = bytes->data(), *last = at + bytes->size(); at < last;) {
    const auto* end = static_cast<const char*>(std::memchr(at, '\n', last - at));
    if (!end) end = last;
    cuts += std::memchr(at, '=', end - at) != nullptr;
    at = end + 1;
  }
  return cuts;
}

void largeTableFloor(benchmark::State& state) {
  const LargeTable& table = largeTable();
  for (auto _ : state) benchmark::DoNotOptimize(readAndCutLines(table.path()));
  state.SetBytesProcessed(state.iterations() * table.size());
}
BENCHMARK(largeTableFloor)->Unit(benchmark::kMillisecond);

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
