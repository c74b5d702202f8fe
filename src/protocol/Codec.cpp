#include "protocol/Codec.h"

#include <algorithm>
#include <iterator>

#include <fmt/core.h>

#include "protocol/FieldVisitor.h"

namespace codec {
namespace {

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

std::string text(Fields fields, char open, char close) {
  std::string result(1, open);
  TextWriter writer(result);
  fields.accept(writer);
  result += close;
  return result;
}

}  // namespace codec
