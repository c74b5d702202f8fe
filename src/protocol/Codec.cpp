#include "protocol/Codec.h"

#include <algorithm>
#include <iterator>

#include <fmt/core.h>

#include "protocol/FieldVisitor.h"

namespace codec {
namespace {

class Encoder final : public FieldVisitor {
 public:
  explicit Encoder(ByteArray& out) : mOut(out) {}

  void field(const char*, int& value) override { mOut.write_int(value); }
  void field(const char*, std::int64_t& value) override { mOut.write_int64(value); }
  void field(const char*, float& value) override { mOut.write_float(value); }
  void field(const char*, std::string& value) override { mOut.write_string(value); }
  void field(const char*, Blob& value) override { mOut.write_blob(value); }

  void field(const char*, std::vector<int>& values) override {
    writeCount(values.size());
    for (const int value : values) mOut.write_int(value);
  }

  void field(const char*, std::vector<std::string>& values) override {
    writeCount(values.size());
    for (const std::string& value : values) mOut.write_string(value);
  }

  void field(const char*, RecordList& list) override {
    writeCount(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) list.visit(i, *this);
  }

 private:
  void writeCount(std::size_t count) { mOut.write_int(static_cast<int>(count)); }

  ByteArray& mOut;
};

class Decoder final : public FieldVisitor {
 public:
  explicit Decoder(ByteArray& in) : mIn(in) {}

  void field(const char*, int& value) override { value = mIn.read_int(); }
  void field(const char*, std::int64_t& value) override { value = mIn.read_int64(); }
  void field(const char*, float& value) override { value = mIn.read_float(); }
  void field(const char*, Blob& value) override { value = mIn.read_blob(); }

  void field(const char*, std::string& value) override {
    const std::string_view bytes = mIn.read_string_view();
    value.clear();
    value.append(bytes);
  }

  void field(const char*, std::vector<int>& values) override {
    for (int left = mIn.read_int(); left > 0; --left) values.push_back(mIn.read_int());
  }

  void field(const char*, std::vector<std::string>& values) override {
    for (int left = mIn.read_int(); left > 0; --left) values.push_back(mIn.read_string());
  }

  void field(const char*, RecordList& list) override {
    const int count = mIn.read_int();
    if (count <= 0) return;

    // The count is the peer's word. Room is made only for the records that the frame can hold, and for the one whose
    // reading then fails.
    std::size_t next = list.size();
    const std::size_t end = next + std::min(count, mIn.readable() / list.minWireSize() + 1);
    list.resize(end);
    try {
      for (; next < end; ++next) list.visit(next, *this);
    } catch (...) {
      list.resize(next);
      throw;
    }
  }

 private:
  ByteArray& mIn;
};

class TextWriter final : public FieldVisitor {
 public:
  explicit TextWriter(std::string& text) : mText(text) {}

  void field(const char*, int& value) override { append("{},", value); }
  void field(const char*, std::int64_t& value) override { append("{},", value); }
  void field(const char*, float& value) override { append("{:g},", static_cast<double>(value)); }
  void field(const char*, std::string& value) override { append("'{}',", value); }
  void field(const char*, Blob& value) override { appendList(value); }
  void field(const char*, std::vector<int>& values) override { appendList(values); }
  void field(const char*, std::vector<std::string>& values) override { appendList(values); }
  void secret(const char*, std::string&) override { mText += "'***',"; }
  void beginRecord(const char*) override { mText += "{["; }
  void endRecord() override { mText += "]}"; }

  void field(const char*, RecordList& list) override {
    mText += '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
      mText += '[';
      list.visit(i, *this);
      mText += "],";
    }
    mText += "],";
  }

 private:
  template <class Value>
  void append(fmt::format_string<const Value&> format, const Value& value) {
    fmt::format_to(std::back_inserter(mText), format, value);
  }

  template <class Value>
  void appendList(const std::vector<Value>& values) {
    mText += '[';
    for (const Value& value : values) append("{},", value);
    mText += "],";
  }

  std::string& mText;
};

}  // namespace

void encode(Fields fields, ByteArray& out) {
  Encoder encoder(out);
  fields.accept(encoder);
}

void decode(Fields fields, ByteArray& in) {
  Decoder decoder(in);
  fields.accept(decoder);
}

std::string text(Fields fields, char open, char close) {
  std::string result(1, open);
  TextWriter writer(result);
  fields.accept(writer);
  result += close;
  return result;
}

}  // namespace codec
