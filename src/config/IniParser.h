#pragma once

#include <string_view>

/// Recognises INI text in one pass over bytes held in memory, and tells a receiver what it finds as views of them.
/// Values run to the end of their line, trailing blanks and comment signs included; there are no quotes or escapes.
/// Only blanks may stand between a key and its '=', line ends among them.
class IniParser {
 public:
  class Event {
   public:
    virtual void onSection(std::string_view name) = 0;
    /// A key and its value, in the section named last (or the unnamed one before any).
    virtual void onValue(std::string_view key, std::string_view value) = 0;
    /// A syntax error in the item that began on `line` (from 1); an item may cause several. True stops the parse.
    virtual bool onError(int line) = 0;

   protected:
    ~Event() = default;
  };

  /// Parses all of `text`, or up to an error at which the receiver asks to stop.
  static void parse(std::string_view text, Event& event);
};
