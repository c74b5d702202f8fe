#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "protocol/Catalogue.h"
#include "protocol/FieldVisitor.h"

// Every message class of the catalogue, each once a pass, against a floor that moves the same bytes from and to flat
// lists of the same values (the numbers in one, the byte strings in another), with no class to walk. Two more passes
// split the decoder's time: the same flat reading around a new message of each class, made and destroyed as the
// decoder's are, and the making and destroying alone.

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

/// The kinds of value on the wire; a vector's count is a word of its own.
enum class Kind : std::uint8_t { Word, Long, Bytes };

/// Values of one kind that follow each other on the wire.
struct Run {
  Kind kind;
  std::uint32_t count;
};

/// A message's values, flat: the runs of one kind in wire order, and the values of each kind in one list.
struct Flat {
  std::vector<Run> runs;
  std::vector<std::int32_t> words;
  std::vector<std::int64_t> longs;
  std::vector<std::int32_t> lengths;
  std::string bytes;
};

/// Lists the values of a message in wire order.
class Flattener final : public FieldVisitor {
 public:
  explicit Flattener(Flat& flat) : mFlat(flat) {}

  void field(const char*, int& value) override { word(value); }
  void field(const char*, std::int64_t& value) override {
    next(Kind::Long);
    mFlat.longs.push_back(value);
  }
  void field(const char*, float& value) override {
    std::int32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    word(bits);
  }
  void field(const char*, std::string& value) override { text(value); }
  void field(const char*, Blob& value) override { text({reinterpret_cast<const char*>(value.data()), value.size()}); }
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
  void next(Kind kind) {
    if (mFlat.runs.empty() || mFlat.runs.back().kind != kind) mFlat.runs.push_back({kind, 0});
    ++mFlat.runs.back().count;
  }
  void word(int value) {
    next(Kind::Word);
    mFlat.words.push_back(value);
  }
  void text(std::string_view value) {
    next(Kind::Bytes);
    mFlat.lengths.push_back(static_cast<std::int32_t>(value.size()));
    mFlat.bytes += value;
  }

  Flat& mFlat;
};

struct Sample {
  const MessageInfo* info;
  std::unique_ptr<Message> message;
  Flat flat;
  std::string frame;
};

const std::vector<Sample>& samples() {
  static const std::vector<Sample> all = [] {
    std::vector<Sample> made;
    for (const MessageInfo& info : allMessages()) {
      Sample sample{&info, info.create()};
      Filler filler;
      sample.message->visitFields(filler);
      Flattener flattener(sample.flat);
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

char* writeByHand(const Flat& flat, char* at) {
  const std::int32_t* word = flat.words.data();
  const std::int64_t* number = flat.longs.data();
  const std::int32_t* length = flat.lengths.data();
  const char* bytes = flat.bytes.data();
  for (const Run& run : flat.runs) {
    switch (run.kind) {
      case Kind::Word:
        std::memcpy(at, word, run.count * sizeof *word);
        at += run.count * sizeof *word;
        word += run.count;
        break;
      case Kind::Long:
        std::memcpy(at, number, run.count * sizeof *number);
        at += run.count * sizeof *number;
        number += run.count;
        break;
      case Kind::Bytes:
        for (std::uint32_t i = 0; i < run.count; ++i, ++length) {
          std::memcpy(at, length, sizeof *length);
          std::memcpy(at + sizeof *length, bytes, *length);
          at += sizeof *length + *length;
          bytes += *length;
        }
        break;
    }
  }
  return at;
}

/// Where the floor reads a pass to: the numbers of each kind into a list sized once, and the byte strings as `Text`
/// (a std::string, as a message holds them, or a view into the frame) into a list with room for all of them.
template <class Text>
struct Values {
  Values() {
    std::size_t words = 0;
    std::size_t longs = 0;
    std::size_t texts = 0;
    for (const Sample& sample : samples()) {
      words += sample.flat.words.size();
      longs += sample.flat.longs.size();
      texts += sample.flat.lengths.size();
    }
    mWords.resize(words);
    mLongs.resize(longs);
    mTexts.reserve(texts);
  }

  /// Before a pass: the texts of the last one go, and the numbers start again at the front.
  void restart() {
    mTexts.clear();
    mWord = mWords.data();
    mLong = mLongs.data();
  }

  std::vector<std::int32_t> mWords;
  std::vector<std::int64_t> mLongs;
  std::vector<Text> mTexts;
  std::int32_t* mWord = nullptr;
  std::int64_t* mLong = nullptr;
};

/// Reads values in the runs of `shape` with bounds checks to the next places of `values`, and returns where it
/// stopped; null when the bytes run out.
template <class Text>
const char* readByHand(const Flat& shape, const char* at, const char* end, Values<Text>& values) {
  for (const Run& run : shape.runs) {
    switch (run.kind) {
      case Kind::Word: {
        const std::size_t size = run.count * sizeof(std::int32_t);
        if (static_cast<std::size_t>(end - at) < size) return nullptr;
        std::memcpy(values.mWord, at, size);
        values.mWord += run.count;
        at += size;
        break;
      }
      case Kind::Long: {
        const std::size_t size = run.count * sizeof(std::int64_t);
        if (static_cast<std::size_t>(end - at) < size) return nullptr;
        std::memcpy(values.mLong, at, size);
        values.mLong += run.count;
        at += size;
        break;
      }
      case Kind::Bytes:
        for (std::uint32_t i = 0; i < run.count; ++i) {
          std::int32_t length = 0;
          if (end - at < 4) return nullptr;
          std::memcpy(&length, at, sizeof length);
          at += sizeof length;
          if (length < 0 || length > end - at) return nullptr;
          values.mTexts.emplace_back(at, static_cast<std::size_t>(length));
          at += length;
        }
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

/// The samples' messages side by side, so that a pass walks only the messages themselves, as a sender does: a
/// sample is several lines of the cache, of which the pass would read one word.
const std::vector<const Message*>& sampleMessages() {
  static const std::vector<const Message*> all = [] {
    std::vector<const Message*> messages;
    for (const Sample& sample : samples()) messages.push_back(sample.message.get());
    return messages;
  }();
  return all;
}

[[gnu::noinline]] void encodePass(std::string& buffer) {
  ByteArray out(buffer.data(), static_cast<int>(buffer.size()));
  for (const Message* message : sampleMessages()) message->encode(out);
}

/// Every message's values one after the other in one flat list, a run of one kind that ends a message joined to one of
/// the same kind that begins the next: the floor of writing them has no message to step over.
const Flat& wholeFlat() {
  static const Flat all = [] {
    Flat joined;
    for (const Sample& sample : samples()) {
      const Flat& flat = sample.flat;
      for (const Run& run : flat.runs) {
        if (!joined.runs.empty() && joined.runs.back().kind == run.kind) {
          joined.runs.back().count += run.count;
        } else {
          joined.runs.push_back(run);
        }
      }
      joined.words.insert(joined.words.end(), flat.words.begin(), flat.words.end());
      joined.longs.insert(joined.longs.end(), flat.longs.begin(), flat.longs.end());
      joined.lengths.insert(joined.lengths.end(), flat.lengths.begin(), flat.lengths.end());
      joined.bytes += flat.bytes;
    }
    return joined;
  }();
  return all;
}

[[gnu::noinline]] char* encodePassByHand(std::string& buffer) { return writeByHand(wholeFlat(), buffer.data()); }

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

/// Into the lists of `values`; with `kMessages`, around a new message of each class, made by its factory and destroyed
/// after the read, as the decoder's are. False when the bytes ran out.
template <bool kMessages, class Text>
bool readPassByHand(const std::string& frames, Values<Text>& values) {
  const char* at = frames.data();
  const char* end = frames.data() + frames.size();
  values.restart();
  for (const Sample& sample : samples()) {
    std::unique_ptr<Message> message;
    if constexpr (kMessages) {
      message = sample.info->create();
      benchmark::DoNotOptimize(message.get());
    }
    at = readByHand(sample.flat, at, end, values);
    if (!at) return false;
  }
  benchmark::DoNotOptimize(values);
  return true;
}

/// The values alone, the texts as views into the frame: nothing is allocated.
[[gnu::noinline]] bool decodePassByHand(const std::string& frames, Values<std::string_view>& values) {
  return readPassByHand<false>(frames, values);
}

/// Around a new message of each class, the texts made as the messages hold them.
[[gnu::noinline]] bool decodePassByHandIntoClasses(const std::string& frames, Values<std::string>& values) {
  return readPassByHand<true>(frames, values);
}

/// Around a new message of each class, the texts as views: the messages are all that is allocated.
[[gnu::noinline]] bool decodePassByHandIntoClassesByView(const std::string& frames, Values<std::string_view>& values) {
  return readPassByHand<true>(frames, values);
}

/// Only the making and destroying of a new message of each class.
[[gnu::noinline]] void makePass() {
  for (const Sample& sample : samples()) {
    const std::unique_ptr<Message> message = sample.info->create();
    benchmark::DoNotOptimize(message.get());
  }
}

void encodeCatalogue(benchmark::State& state) {
  std::string buffer(wholePass().size(), '\0');
  sampleMessages();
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

template <class Text>
void readCatalogueByHand(benchmark::State& state, bool (*pass)(const std::string&, Values<Text>&)) {
  const std::string frames = wholePass();
  Values<Text> values;
  for (auto _ : state) {
    if (!pass(frames, values)) state.SkipWithError("the bytes ran out");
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

/// The same, reading texts as views, so that the messages are all that it allocates.
void decodeCatalogueFloorIntoClassesByView(benchmark::State& state) {
  readCatalogueByHand(state, decodePassByHandIntoClassesByView);
}
BENCHMARK(decodeCatalogueFloorIntoClassesByView);

void makeCatalogue(benchmark::State& state) {
  samples();
  for (auto _ : state) makePass();
}
BENCHMARK(makeCatalogue);

}  // namespace
