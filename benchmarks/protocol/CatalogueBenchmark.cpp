#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "protocol/Catalogue.h"
#include "protocol/FieldVisitor.h"

// Every message class of the catalogue, each once a pass, against a floor that moves the same bytes from and to a flat
// list of the same values, with no class to walk. Two more passes split the decoder's time: the same flat reading
// around a new message of each class, made and destroyed as the decoder's are, and the making and destroying alone.

namespace {

/// Gives every field a value, every vector three elements and every record vector three records.
class Filler final : public FieldVisitor {
 public:
  void field(const char*, int& value) override { value = ++mNext; }
  void field(const char*, std::int64_t& value) override { value = ++mNext * 0x100000001; }
  void field(const char*, float& value) override { value = static_cast<float>(++mNext) + 0.5f; }
  void field(const char* name, std::string& value) override { value = name; }
  void field(const char*, Blob& value) override { value = {1, 2, 3, 4, 5, 6, 7, 8}; }
  void field(const char*, std::vector<int>& values) override { values = {++mNext, ++mNext, ++mNext}; }
  void field(const char* name, std::vector<std::string>& values) override { values = {name, name, name}; }

  void field(const char*, RecordList& list) override {
    list.resize(3);
    for (std::size_t i = 0; i < list.size(); ++i) list.visit(i, *this);
  }

 private:
  int mNext = 0;
};

/// One value on the wire.
struct Item {
  enum class Kind { Word, Long, Bytes } kind;
  std::int64_t number = 0;
  std::string bytes;
};

/// Lists the values of a message in wire order; a vector's count is a word of its own.
class Flattener final : public FieldVisitor {
 public:
  explicit Flattener(std::vector<Item>& items) : mItems(items) {}

  void field(const char*, int& value) override { word(value); }
  void field(const char*, std::int64_t& value) override { mItems.push_back({Item::Kind::Long, value}); }
  void field(const char*, float& value) override {
    std::int32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    word(bits);
  }
  void field(const char*, std::string& value) override { mItems.push_back({Item::Kind::Bytes, 0, value}); }
  void field(const char*, Blob& value) override {
    mItems.push_back({Item::Kind::Bytes, 0, std::string(value.begin(), value.end())});
  }
  void field(const char* name, std::vector<int>& values) override {
    word(static_cast<int>(values.size()));
    for (int& value : values) field(name, value);
  }
  void field(const char* name, std::vector<std::string>& values) override {
    word(static_cast<int>(values.size()));
    for (std::string& value : values) field(name, value);
  }
  void field(const char*, RecordList& list) override {
    word(static_cast<int>(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i) list.visit(i, *this);
  }

 private:
  void word(int value) { mItems.push_back({Item::Kind::Word, value}); }

  std::vector<Item>& mItems;
};

struct Sample {
  const MessageInfo* info;
  std::unique_ptr<Message> message;
  std::vector<Item> items;
  std::string frame;
};

const std::vector<Sample>& samples() {
  static const std::vector<Sample> all = [] {
    std::vector<Sample> made;
    for (const MessageInfo& info : allMessages()) {
      Sample sample{&info, info.create()};
      Filler filler;
      sample.message->visitFields(filler);
      Flattener flattener(sample.items);
      sample.message->visitFields(flattener);
      ByteArray out;
      sample.message->encode(out);
      sample.frame.assign(out.base(), out.length());
      made.push_back(std::move(sample));
    }
    return made;
  }();
  return all;
}

char* writeByHand(const std::vector<Item>& items, char* at) {
  for (const Item& item : items) {
    switch (item.kind) {
      case Item::Kind::Word: {
        const auto word = static_cast<std::int32_t>(item.number);
        std::memcpy(at, &word, sizeof word);
        at += sizeof word;
        break;
      }
      case Item::Kind::Long:
        std::memcpy(at, &item.number, sizeof item.number);
        at += sizeof item.number;
        break;
      case Item::Kind::Bytes: {
        const auto count = static_cast<std::int32_t>(item.bytes.size());
        std::memcpy(at, &count, sizeof count);
        at = std::copy(item.bytes.begin(), item.bytes.end(), at + sizeof count);
        break;
      }
    }
  }
  return at;
}

/// What the floor reads a message into: its numbers and its byte strings, each in a list of its own.
struct Values {
  std::vector<std::int64_t> numbers;
  std::vector<std::string> texts;
};

/// Reads values of the kinds of `shape` with bounds checks into `values`, and returns where it stopped; null when the
/// bytes run out.
const char* readByHand(const std::vector<Item>& shape, const char* at, const char* end, Values& values) {
  const auto take = [&](void* value, std::size_t size) {
    if (static_cast<std::size_t>(end - at) < size) return false;
    std::memcpy(value, at, size);
    at += size;
    return true;
  };
  for (const Item& kind : shape) {
    std::int32_t word = 0;
    std::int64_t number = 0;
    switch (kind.kind) {
      case Item::Kind::Word:
        if (!take(&word, sizeof word)) return nullptr;
        values.numbers.push_back(word);
        break;
      case Item::Kind::Long:
        if (!take(&number, sizeof number)) return nullptr;
        values.numbers.push_back(number);
        break;
      case Item::Kind::Bytes:
        if (!take(&word, sizeof word) || word < 0 || word > end - at) return nullptr;
        values.texts.emplace_back(at, word);
        at += word;
        break;
    }
  }
  return at;
}

// A pass writes every message after the one before into one buffer, and reads them so. Each pass is a function
// apart, so that a profiler can count it alone.

std::string wholePass() {
  std::string frames;
  for (const Sample& sample : samples()) frames += sample.frame;
  return frames;
}

[[gnu::noinline]] void encodePass(std::string& buffer) {
  ByteArray out(buffer.data(), static_cast<int>(buffer.size()));
  for (const Sample& sample : samples()) sample.message->encode(out);
}

[[gnu::noinline]] char* encodePassByHand(std::string& buffer) {
  char* at = buffer.data();
  for (const Sample& sample : samples()) at = writeByHand(sample.items, at);
  return at;
}

/// As the receive thread does it: into a new message each time, whose destruction is measured too. False when the
/// messages read other bytes than they wrote.
[[gnu::noinline]] bool decodePass(std::string& frames) {
  ByteArray in(frames.data(), static_cast<int>(frames.size()));
  for (const Sample& sample : samples()) {
    const std::unique_ptr<Message> message = sample.info->create();
    message->decode(in);
    benchmark::DoNotOptimize(message.get());
  }
  return in.readable() == 0;
}

/// Into new lists of values for each message; with `kMessages`, around a new message of each class, made by its
/// factory and destroyed after the read, as the decoder's are. False when the bytes ran out.
template <bool kMessages>
bool readPassByHand(const std::string& frames) {
  const char* at = frames.data();
  for (const Sample& sample : samples()) {
    std::unique_ptr<Message> message;
    if constexpr (kMessages) {
      message = sample.info->create();
      benchmark::DoNotOptimize(message.get());
    }
    Values values;
    values.numbers.reserve(sample.items.size());
    values.texts.reserve(sample.items.size());
    at = readByHand(sample.items, at, frames.data() + frames.size(), values);
    if (!at) return false;
    benchmark::DoNotOptimize(values);
  }
  return true;
}

[[gnu::noinline]] bool decodePassByHand(const std::string& frames) { return readPassByHand<false>(frames); }

[[gnu::noinline]] bool decodePassByHandIntoClasses(const std::string& frames) { return readPassByHand<true>(frames); }

/// Only the making and destroying of a new message of each class.
[[gnu::noinline]] void makePass() {
  for (const Sample& sample : samples()) {
    const std::unique_ptr<Message> message = sample.info->create();
    benchmark::DoNotOptimize(message.get());
  }
}

void encodeCatalogue(benchmark::State& state) {
  std::string buffer(wholePass().size(), '\0');
  for (auto _ : state) {
    encodePass(buffer);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * std::ssize(buffer));
}
BENCHMARK(encodeCatalogue);

void encodeCatalogueFloor(benchmark::State& state) {
  const std::string frames = wholePass();
  std::string buffer(frames.size(), '\0');
  encodePassByHand(buffer);
  if (buffer != frames) state.SkipWithError("the loop writes other bytes than the encoder");
  for (auto _ : state) {
    benchmark::DoNotOptimize(encodePassByHand(buffer));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * std::ssize(buffer));
}
BENCHMARK(encodeCatalogueFloor);

void decodeCatalogue(benchmark::State& state) {
  std::string frames = wholePass();
  for (auto _ : state) {
    if (!decodePass(frames)) state.SkipWithError("the messages read other bytes than they wrote");
  }
  state.SetBytesProcessed(state.iterations() * std::ssize(frames));
}
BENCHMARK(decodeCatalogue);

void readCatalogueByHand(benchmark::State& state, bool (*pass)(const std::string&)) {
  const std::string frames = wholePass();
  for (auto _ : state) {
    if (!pass(frames)) state.SkipWithError("the bytes ran out");
  }
  state.SetBytesProcessed(state.iterations() * std::ssize(frames));
}

void decodeCatalogueFloor(benchmark::State& state) { readCatalogueByHand(state, decodePassByHand); }
BENCHMARK(decodeCatalogueFloor);

/// The floor of a decoder whose messages are those of the catalogue's classes.
void decodeCatalogueFloorIntoClasses(benchmark::State& state) {
  readCatalogueByHand(state, decodePassByHandIntoClasses);
}
BENCHMARK(decodeCatalogueFloorIntoClasses);

void makeCatalogue(benchmark::State& state) {
  samples();
  for (auto _ : state) makePass();
}
BENCHMARK(makeCatalogue);

}  // namespace
