#include "config/IniParser.h"

#include <algorithm>
#include <istream>

namespace {

// Not <cctype>: the classes must not depend on the locale.
bool isLetterOrDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

}  // namespace

void IniParser::startItem(char c) {
  mItemLine = mLine;
  mText.clear();
  if (c == '[') {
    mState = State::SectionName;
  } else if (isLetterOrDigit(c)) {
    mText += c;
    mState = State::Key;
  } else if (c == ';' || c == '#') {
    mState = State::Comment;
  }
}

bool IniParser::parse(char c) {
  if (c == '\n') ++mLine;
  switch (mState) {
    case State::BetweenItems: startItem(c); return false;
    case State::SectionName:
      if (c != ']') break;
      mState = State::BetweenItems;
      return mEvent.onSection(mText);
    case State::Key:
      if (c != '=' && !isSpace(c)) break;
      mState = c == '=' ? State::BeforeValue : State::AfterKey;
      return mEvent.onKey(mText);
    case State::AfterKey:
      if (c == '=') mState = State::BeforeValue;
      return c != '=' && !isSpace(c) && mEvent.onError();
    case State::BeforeValue:
      if (isSpace(c) && !isLineEnd(c)) return false;
      mText.clear();
      mState = State::Value;
      [[fallthrough]];
    case State::Value:
      if (!isLineEnd(c)) break;
      mState = State::BetweenItems;
      return mEvent.onValue(mText);
    case State::Comment:
      if (isLineEnd(c)) mState = State::BetweenItems;
      return false;
  }
  mText += c;
  return false;
}

void IniParser::end() {
  switch (mState) {
    case State::SectionName:
    case State::Key:
    case State::AfterKey: mEvent.onError(); break;
    case State::BeforeValue: mEvent.onValue({}); break;
    case State::Value: mEvent.onValue(mText); break;
    case State::BetweenItems:
    case State::Comment: break;
  }
}

// Byte by byte, a large table spends most of its time in the switch above and in appending single characters. Runs
// that parse(char) would only append or skip go in at once; the bytes that change the state still go through it, so
// both paths agree. A line end never belongs to such a run, which keeps the line count in one place.
const char* IniParser::plainRunEnd(const char* at, const char* last) const {
  const auto runTo = [&](auto ends) {
    while (at != last && !ends(*at)) ++at;
    return at;
  };
  switch (mState) {
    case State::SectionName: return runTo([](char c) { return c == ']' || c == '\n'; });
    case State::Key: return runTo([](char c) { return c == '=' || isSpace(c); });
    case State::Value:
    case State::Comment: return runTo(isLineEnd);
    case State::BetweenItems:
    case State::AfterKey:
    case State::BeforeValue: break;
  }
  return at;
}

const char* IniParser::feed(const char* at, const char* last, bool& stopped) {
  stopped = false;
  while (at != last) {
    const char* runEnd = plainRunEnd(at, last);
    if (runEnd != at) {
      if (mState != State::Comment) mText.append(at, runEnd);
      at = runEnd;
    } else if (parse(*at++)) {
      stopped = true;
      break;
    }
  }
  return at;
}

void IniParser::parse(const std::vector<unsigned char>& bytes) {
  const char* at = reinterpret_cast<const char*>(bytes.data());
  const char* last = at + bytes.size();
  for (bool stopped = false; at != last;) at = feed(at, last, stopped);
  end();
}

void IniParser::parse(std::istream& in) {
  constexpr std::streamsize kBlock = 1 << 16;
  std::string block(kBlock, '\0');
  for (std::streambuf* source = in.rdbuf(); source;) {
    const std::streamsize got = source->sgetn(block.data(), kBlock);
    bool stopped = false;
    feed(block.data(), block.data() + std::max<std::streamsize>(got, 0), stopped);
    if (stopped || got < kBlock) break;
  }
  end();
}
