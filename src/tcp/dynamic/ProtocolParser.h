#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tcp/dynamic/DynamicNetPacket.h"

class DynamicPacketLoader;

/// Reads a text of definition blocks into a loader. Blanks, semicolons, comments and lines that begin with '#' are
/// skipped. A parse stops with false at the first unexpected token; the blocks finished before it stay in the loader.
class ProtocolParser {
 public:
  explicit ProtocolParser(DynamicPacketLoader* loader) : mLoader(loader) {}
  virtual ~ProtocolParser() = default;

  /// False also when the file cannot be opened.
  bool parse(const char* path);
  bool parse(const char* begin, const char* end);

 protected:
  virtual std::string_view getBeginKeyword() const = 0;
  virtual std::string_view getEndKeyword() const = 0;

  /// Each reads the brackets that follow its keyword.
  virtual bool readBegin() = 0;
  virtual bool readMember(const std::string& keyword) = 0;
  virtual bool readEnd() = 0;

  /// Takes `symbol` if it is the next token.
  bool accept(char symbol);

  /// Takes a keyword and the symbol after it; nothing unless both are there.
  std::optional<std::string> readArgument(char terminator);

  DynamicPacketLoader* mLoader;

 private:
  bool parse();
  bool readBlock();
  std::string readKeyword();
  void skipFiller();
  void skipPast(std::string_view end);

  std::string_view mRest;
};

/// Reads messages: `begin_msg(name, type, id) def_int(a) def_object_arr(record, b) end_msg()`.
class NetPacketParser : public ProtocolParser {
 public:
  using ProtocolParser::ProtocolParser;

 private:
  std::string_view getBeginKeyword() const override { return "begin_msg"; }
  std::string_view getEndKeyword() const override { return "end_msg"; }
  bool readBegin() override;
  bool readMember(const std::string& keyword) override;
  bool readEnd() override;

  std::optional<DynamicNetPacket> mPacket;
};

/// Reads records: `begin_cyclemsg(name) def_int(a) def_string_arr(b) end_cyclemsg()`.
class CyclemsgParser : public ProtocolParser {
 public:
  using ProtocolParser::ProtocolParser;

 private:
  std::string_view getBeginKeyword() const override { return "begin_cyclemsg"; }
  std::string_view getEndKeyword() const override { return "end_cyclemsg"; }
  bool readBegin() override;
  bool readMember(const std::string& keyword) override;
  bool readEnd() override;

  DynamicNetPacket::ObjectDef mObject;
};
