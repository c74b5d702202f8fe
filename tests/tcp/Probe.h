#pragma once

#include <string>

#include "protocol/ByteArray.h"
#include "protocol/INetPacket.h"

namespace test {

/// A message of one string, under a type that the game does not use.
struct Probe : INetPacket {
  static constexpr int kType = 900;
  static constexpr int kId = 1;
  static constexpr int kOverhead = kHeaderSize + 4;

  explicit Probe(std::string content = "") : INetPacket(kType, kId), text(std::move(content)) {}

  const char* PacketName() const override { return "Probe"; }
  void encode(ByteArray& out) const override { out.write_string(text); }
  void decode(ByteArray& in) override { text = in.read_string(); }
  void build(ByteArray& out) override {
    writeHeader(out);
    encode(out);
  }

  /// The text of a frame's content.
  static std::string textOf(const std::string& content) { return content.substr(kOverhead); }

  std::string text;
};

/// Little-endian int32 words as bytes.
inline std::string words(std::initializer_list<int> values) {
  return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(int)};
}

}  // namespace test
