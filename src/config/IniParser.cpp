#include "config/IniParser.h"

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

void IniParser::parse(const std::vector<unsigned char>& bytes) {
  for (const unsigned char byte : bytes) parse(static_cast<char>(byte));
  end();
}

void IniParser::parse(std::istream& in) {
  for (std::istreambuf_iterator<char> at(in), last; at != last; ++at) {
    if (parse(*at)) break;
  }
  end();
}
