/*
 * Turns definition blocks into layouts by cutting tokens from the front of mRest, a view of the
 * text still to be read. The base class runs the loop of begin, members and end, and the two
 * derived parsers read the brackets and gather one message or record. The result goes to the
 * loader at the end keyword, so a block that breaks off adds nothing. A record must be in the
 * loader before a message that names it is parsed. Tokens are not given back when a step fails.
 */
#include "tcp/dynamic/ProtocolParser.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <span>
#include <sstream>

#include "common/Utils.h"
#include "tcp/dynamic/DynamicPacketLoader.h"

namespace {

using FieldDef = DynamicNetPacket::FieldDef;
using Type = DynamicNetPacket::FieldType;

struct MemberKeyword {
  std::string_view keyword;
  Type type;
  Type elementType = Type::Unknown;
};

// The two keyword sets differ: string arrays are def_str_arr here and def_string_arr in records,
// which have no 64-bit numbers or nested records.
constexpr MemberKeyword kMessageMembers[] = {
    {"def_err", Type::Int},
    {"def_int", Type::Int},
    {"def_int64", Type::Int64},
    {"def_float", Type::Float},
    {"def_string", Type::String},
    {"def_object", Type::Object},
    {"def_int_arr", Type::Array, Type::Int},
    {"def_int64_arr", Type::Array, Type::Int64},
    {"def_float_arr", Type::Array, Type::Float},
    {"def_str_arr", Type::Array, Type::String},
    {"def_object_arr", Type::Array, Type::Object},
};

constexpr MemberKeyword kRecordMembers[] = {
    {"def_int", Type::Int},
    {"def_float", Type::Float},
    {"def_string", Type::String},
    {"def_int_arr", Type::Array, Type::Int},
    {"def_float_arr", Type::Array, Type::Float},
    {"def_string_arr", Type::Array, Type::String},
};

/// A field as yet unnamed; of unknown type when `members` lacks the keyword.
FieldDef fieldFor(std::string_view keyword, std::span<const MemberKeyword> members) {
  for (const MemberKeyword& member : members) {
    if (member.keyword == keyword) return {.type = member.type, .elementType = member.elementType};
  }
  return {};
}

// The parameter is unsigned because std::isalnum is undefined for negative values, which a plain
// char can have for UTF-8 bytes.
bool isKeywordCharacter(unsigned char c) { return std::isalnum(c) != 0 || c == '_'; }

}  // namespace

bool ProtocolParser::parse(const char* path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  const std::string text = bytes.str();
  // mRest views this local text, so the parse has to finish before the return.
  return parse(text.data(), text.data() + text.size());
}

bool ProtocolParser::parse(const char* begin, const char* end) {
  // Stops at a zero byte, so a terminator inside the range is not taken for a symbol.
  mRest = std::string_view(begin, std::find(begin, end, '\0'));
  return parse();
}

bool ProtocolParser::parse() {
  for (skipFiller(); !mRest.empty(); skipFiller()) {
    if (!readBlock()) return false;
  }
  return true;
}

bool ProtocolParser::readBlock() {
  if (readKeyword() != getBeginKeyword() || !readBegin()) return false;
  for (std::string keyword = readKeyword(); keyword != getEndKeyword(); keyword = readKeyword()) {
    // readKeyword takes nothing at the end of the text or at a symbol, so an empty keyword fails
    // the block.
    if (keyword.empty() || !readMember(keyword)) return false;
  }
  return readEnd();
}

bool ProtocolParser::accept(char symbol) {
  skipFiller();
  if (!mRest.starts_with(symbol)) return false;
  mRest.remove_prefix(1);
  return true;
}

std::optional<std::string> ProtocolParser::readArgument(char terminator) {
  std::string keyword = readKeyword();
  if (keyword.empty() || !accept(terminator)) return std::nullopt;
  return keyword;
}

std::string ProtocolParser::readKeyword() {
  skipFiller();
  // Digits pass too, so numbers are read this way; a minus sign does not, and "-5" gives an empty
  // keyword.
  std::string keyword(mRest.begin(), std::find_if_not(mRest.begin(), mRest.end(), isKeywordCharacter));
  mRest.remove_prefix(keyword.size());
  return keyword;
}

void ProtocolParser::skipFiller() {
  while (!mRest.empty()) {
    if (mRest.starts_with("/*")) {
      mRest.remove_prefix(2);
      skipPast("*/");
    } else if (mRest.starts_with("//") || mRest.starts_with('#')) {
      // A '#' counts wherever a token may start, so it also hides the rest of a line after a
      // definition.
      skipPast("\n");
    } else if (mRest.starts_with(';') || std::isspace(static_cast<unsigned char>(mRest.front())) != 0) {
      mRest.remove_prefix(1);
    } else {
      return;
    }
  }
}

void ProtocolParser::skipPast(std::string_view end) {
  const size_t position = mRest.find(end);
  // A comment left open swallows the remaining text.
  mRest.remove_prefix(position == std::string_view::npos ? mRest.size() : position + end.size());
}

bool NetPacketParser::readBegin() {
  constexpr int kNoNumber = -1;
  const auto readNumber = [this](char terminator) {
    const std::optional<std::string> text = readArgument(terminator);
    return text ? Utils::safe_atoi(*text, kNoNumber) : kNoNumber;
  };

  if (!accept('(')) return false;
  const std::optional<std::string> name = readArgument(',');
  // Separate statements fix the order in which the tokens are taken; as arguments of one call they
  // could be read in another order.
  const int type = readNumber(',');
  const int id = readNumber(')');
  if (!name || type == kNoNumber || id == kNoNumber) return false;
  // Builds a fresh packet, so no field of the previous block carries over.
  mPacket.emplace(type, id, *name);
  return true;
}

bool NetPacketParser::readMember(const std::string& keyword) {
  if (!accept('(')) return false;
  // An unlisted keyword does not stop the parse: the field is added with an unknown type, and
  // encoding the message fails there later.
  FieldDef field = fieldFor(keyword, kMessageMembers);
  if (field.type == Type::Object || field.elementType == Type::Object) {
    // For def_object_arr(record, b) this takes "record" and the comma; the name b is read below.
    field.object = mLoader->getObjectDef(readArgument(',').value_or(""));
    if (!field.object) return false;
  }
  const std::optional<std::string> name = readArgument(')');
  if (!name) return false;
  field.name = *name;
  mPacket->addField(std::move(field));
  return true;
}

bool NetPacketParser::readEnd() {
  if (!accept('(') || !accept(')')) return false;
  mLoader->addNetPacket(std::move(*mPacket));
  return true;
}

bool CyclemsgParser::readBegin() {
  const std::optional<std::string> name = accept('(') ? readArgument(')') : std::nullopt;
  if (!name) return false;
  mObject = {*name, {}};
  return true;
}

bool CyclemsgParser::readMember(const std::string& keyword) {
  const std::optional<std::string> name = accept('(') ? readArgument(')') : std::nullopt;
  if (!name) return false;
  // emplace_back returns the new field, which is then named in place. The order of the members
  // becomes their order in the bytes.
  mObject.fields.emplace_back(fieldFor(keyword, kRecordMembers)).name = *name;
  return true;
}

bool CyclemsgParser::readEnd() {
  if (!accept('(') || !accept(')')) return false;
  mLoader->addObjectDef(std::move(mObject));
  return true;
}
