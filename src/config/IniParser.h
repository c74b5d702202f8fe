#pragma once

#include <iosfwd>
#include <string>
#include <vector>

/// Recognises INI text a byte at a time and tells a receiver what it finds. Values run to the end of their line,
/// trailing blanks and comment signs included; there are no quotes or escapes.
class IniParser {
 public:
  /// Each operation returns true to ask the stream driver to stop.
  class Event {
   public:
    virtual bool onSection(const std::string& /*name*/) { return false; }
    virtual bool onKey(const std::string& /*key*/) { return false; }
    virtual bool onValue(const std::string& /*value*/) { return false; }
    /// Never called: comments are skipped.
    virtual bool onComment(const std::string& /*text*/) { return false; }
    virtual bool onError() { return true; }

   protected:
    ~Event() = default;
  };

  explicit IniParser(Event& event) : mEvent(event) {}

  /// Feeds one byte; the result is that of the event it caused.
  bool parse(char c);

  /// Finishes the input: a last value needs no line end.
  void end();

  /// Parses all of `bytes`, also past syntax errors.
  void parse(const std::vector<unsigned char>& bytes);

  /// Parses until the stream ends or the receiver asks to stop. It reads the stream in blocks, so it may have taken
  /// bytes past the one that stopped it.
  void parse(std::istream& in);

  /// The line, from 1, on which the item being read began.
  int itemLine() const { return mItemLine; }

 private:
  enum class State { BetweenItems, SectionName, Key, AfterKey, BeforeValue, Value, Comment };

  void startItem(char c);
  /// Feeds bytes from `at` until `last` or an event that asks to stop, and returns the position after the last one fed.
  const char* feed(const char* at, const char* last, bool& stopped);
  /// The bytes from `at` that the current state only collects or skips, so that they can go in at once.
  const char* plainRunEnd(const char* at, const char* last) const;

  Event& mEvent;
  std::string mText;
  State mState = State::BetweenItems;
  int mLine = 1;
  int mItemLine = 1;
};
