/*
 * Turns layout files into trees of LayoutElement and converts their attribute text into numbers,
 * flags, choices and points. A load reads the file's text, copies the kept tree if that text still
 * matches, and otherwise parses and keeps the result when it has no faults. prepareAll parses
 * ahead on another thread, which hands over its results through a future that the next load to
 * find it ready collects. The getters go through read, which strikes the key from mUnread, so
 * reportUnread has to come after them.
 */
#include "engine/layout/LayoutElement.h"

#include <tinyxml.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <unordered_map>

#include "engine/base/Diagnostics.h"
#include "engine/files/FileUtils.h"
#include "engine/files/XmlText.h"

namespace engine {
namespace {

constexpr int kMaxNesting = 64;
constexpr float kMaxNumber = 1e9f;

/// Takes a number off the front of `text`.
std::optional<float> takeNumber(std::string_view& text) {
  // std::from_chars accepts a leading minus but no plus, so the plus of a term such as "+20" has
  // to go first.
  if (text.starts_with('+')) text.remove_prefix(1);
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The comparison is negated so that "nan", which from_chars accepts, is refused too: a
  // comparison with NaN is false. "inf" fails the limit.
  if (error != std::errc() || !(std::abs(value) <= kMaxNumber)) return std::nullopt;
  text.remove_prefix(end - text.data());
  return value;
}

// The whole text must be one number. takeNumber shortens `text`, so it has to run before the test
// for empty: "12" leaves nothing and gives 12, while "12px" leaves "px" and gives nothing.
std::optional<float> parseNumber(std::string_view text) {
  const std::optional<float> value = takeNumber(text);
  return text.empty() ? value : std::nullopt;
}

// One direction of a LayoutFrame. Plain numbers count from `origin`, while edge names and
// percentages use `start` and `length`; the two differ when, say, the origin is the middle of the
// box.
struct Axis {
  float origin;
  float start;
  float length;
  std::string_view startName;
  std::string_view endName;
};

/// "-110", "right-20" or "88.4%-30".
std::optional<float> parseCoordinate(std::string_view text, const Axis& axis) {
  float value = 0;
  if (text.starts_with(axis.startName)) {
    value = axis.start;
    text.remove_prefix(axis.startName.size());
  } else if (text.starts_with(axis.endName)) {
    value = axis.start + axis.length;
    text.remove_prefix(axis.endName.size());
  } else {
    const std::optional<float> first = takeNumber(text);
    if (!first) return std::nullopt;
    const bool isShare = text.starts_with('%');
    // With a box that starts at 100, is 200 long and has its origin at 200, "25%" gives 100 + 200
    // * 25 / 100 = 150, and "-110" gives 200 - 110 = 90.
    value = isShare ? axis.start + axis.length * *first / 100 : axis.origin + *first;
    text.remove_prefix(isShare ? 1 : 0);
  }
  // The remaining terms are plain offsets that carry their own signs. Each pass consumes at least
  // one character or gives up, so the loop ends; "50%+10%" is refused because the second '%' is no
  // number.
  while (!text.empty()) {
    const std::optional<float> term = takeNumber(text);
    if (!term) return std::nullopt;
    value += *term;
  }
  return value;
}

}  // namespace

// Collects errors and faults as text instead of reporting them, so that a worker thread can parse
// and the caller decides what to do with them. LayoutElement names it a friend, which lets convert
// fill mUnread.
struct LayoutElementParser {
  /// What one file's text parses to. Any thread.
  struct Parsed {
    std::optional<LayoutElement> root;  ///< nothing when the text is not XML with a root
    std::string error;                  ///< why not
    std::vector<std::string> faults;    ///< what converting the elements found
  };

  static Parsed parse(std::string_view text, const std::string& file) {
    TiXmlDocument xml;
    parseXmlText(xml, text);
    Parsed parsed;
    if (xml.Error() || !xml.RootElement()) {
      parsed.error = fmt::format("{}:{}: not a layout. {}", file, xml.ErrorRow(), xml.ErrorDesc());
    } else {
      parsed.root = convert(*xml.RootElement(), file, 0, parsed.faults);
    }
    return parsed;
  }

  static LayoutElement convert(const TiXmlElement& xml, const std::string& file, int nesting,
                               std::vector<std::string>& faults) {
    LayoutElement element;
    element.name = xml.Value();
    element.place = fmt::format("{}:{}", file, xml.Row());
    for (const auto* attribute = xml.FirstAttribute(); attribute; attribute = attribute->Next()) {
      element.attributes[attribute->Name()] = attribute->Value();
      // Every attribute starts out unread; the getters take the keys out again.
      element.mUnread.insert(attribute->Name());
    }
    // Bounds the recursion. The root has nesting 0, so an element 64 levels below it keeps its
    // attributes but loses its children, and the fault keeps the file out of the store.
    if (nesting == kMaxNesting) {
      faults.push_back(fmt::format("{}: <{}>: nested too deeply", element.place, element.name));
      return element;
    }
    for (const auto* child = xml.FirstChildElement(); child; child = child->NextSiblingElement()) {
      element.children.push_back(convert(*child, file, nesting + 1, faults));
    }
    return element;
  }
};

namespace {

/// A file's text and its elements as they were parsed from it.
struct Kept {
  std::string text;
  LayoutElement root;
};
/// By the name under which the file was loaded.
using KeptFiles = std::unordered_map<std::string, Kept>;

struct Documents {
  KeptFiles kept;
  std::future<KeptFiles> preparing;  ///< by prepareAll, on a thread of its own
  bool prepared = false;             ///< once a run: a file that faults is left to its loads
};

/// Never destroyed: the thread that prepares may still be reading while the program exits.
Documents& documents() {
  static auto& instance = *new Documents;
  return instance;
}

/// Takes what the preparing thread has finished; a file parsed on this thread since stays as this thread has it.
void collectPrepared(Documents& documents) {
  if (!documents.preparing.valid()) return;
  // A wait of zero only polls, so a load is not held up by the worker. Once `get` has run, the
  // future is no longer valid and later calls return at the line above.
  if (documents.preparing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  for (auto& [file, kept] : documents.preparing.get()) documents.kept.try_emplace(file, std::move(kept));
}

/// Those of `files` that read and parse without a fault. Any thread.
KeptFiles parseQuietly(const std::vector<std::string>& files) {
  KeptFiles parsed;
  for (const std::string& file : files) {
    std::optional<std::string> text = FileUtils::read(file);
    if (!text) continue;
    LayoutElementParser::Parsed result = LayoutElementParser::parse(*text, file);
    if (result.root && result.faults.empty()) parsed.try_emplace(file, Kept{std::move(*text), std::move(*result.root)});
  }
  return parsed;
}

}  // namespace

// Gives at least one piece, even for empty text, so callers may use front() and back() unchecked.
// Empty pieces are kept: "a," gives "a" and "".
std::vector<std::string> splitTrimmed(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t start = 0; start <= text.size();) {
    // Without a further separator `find` gives npos, which `min` turns into the end of the text;
    // `start` then passes the end and the loop stops.
    const size_t end = std::min(text.find(separator, start), text.size());
    std::string_view piece = text.substr(start, end - start);
    while (piece.starts_with(' ')) piece.remove_prefix(1);
    while (piece.ends_with(' ')) piece.remove_suffix(1);
    pieces.emplace_back(piece);
    start = end + 1;
  }
  return pieces;
}

std::optional<LayoutElement> LayoutElement::load(const std::string& file) {
  std::optional<std::string> text = FileUtils::read(file);
  if (!text) {
    reportFault("{}: the layout is missing", file);
    return std::nullopt;
  }
  Documents& kept = documents();
  collectPrepared(kept);
  if (const auto known = kept.kept.find(file); known != kept.kept.end()) {
    // Comparing the text also catches a prepared file that changed after the worker read it. The
    // caller gets a copy, so its getters and edits leave the kept tree and its unread keys
    // untouched.
    if (known->second.text == *text) return known->second.root;
    kept.kept.erase(known);
  }
  LayoutElementParser::Parsed parsed = LayoutElementParser::parse(*text, file);
  if (!parsed.root) {
    reportFaultText(parsed.error);
    return std::nullopt;
  }
  for (const std::string& fault : parsed.faults) reportFaultText(fault);
  // The tree is copied before the caller can read from it, so the kept one still has all its keys
  // in mUnread.
  if (parsed.faults.empty()) kept.kept.try_emplace(file, Kept{std::move(*text), *parsed.root});
  return std::move(parsed.root);
}

void LayoutElement::prepareAll() {
  Documents& kept = documents();
  if (std::exchange(kept.prepared, true)) return;
  std::vector<std::string> files;
  std::error_code error;
  // With `error` passed, a directory that cannot be opened gives an empty range instead of an
  // exception, and nothing is prepared.
  for (const auto& entry : std::filesystem::directory_iterator(FileUtils::resourceRoot(), error)) {
    std::string name = entry.path().filename();
    if (name.ends_with(".layout") && !kept.kept.contains(name)) files.push_back(std::move(name));
  }
  if (files.empty()) return;
  // The async policy matters: a deferred task would never become ready in collectPrepared, and
  // would run only when waited for at exit.
  kept.preparing = std::async(std::launch::async, parseQuietly, std::move(files));
  // The kept layouts live as long as the process; a parse that nothing collected is waited for at its end, so that
  // its thread is joined.
  std::atexit([] {
    if (documents().preparing.valid()) documents().preparing.wait();
  });
}

void LayoutElement::fault(std::string_view problem) const { reportFault("{}: <{}>: {}", place, name, problem); }

void LayoutElement::reportMalformed(const std::string& key) const {
  fault(fmt::format("{}=\"{}\" is not understood", key, text(key)));
}

void LayoutElement::reportUnread() const {
  // The exchange empties the set, so a second call reports nothing twice.
  for (const std::string& key : std::exchange(mUnread, {})) fault(fmt::format("unknown attribute '{}'", key));
}

// Asking for a key counts as reading it, whatever its value. The pointer leads into `attributes`
// and holds only while that entry stays.
const std::string* LayoutElement::read(const std::string& key) const {
  mUnread.erase(key);
  const auto found = attributes.find(key);
  return found == attributes.end() ? nullptr : &found->second;
}

bool LayoutElement::has(const std::string& key) const { return read(key) != nullptr; }

std::string LayoutElement::text(const std::string& key, std::string_view fallback) const {
  const std::string* value = read(key);
  return value ? *value : std::string(fallback);
}

float LayoutElement::number(const std::string& key, float fallback) const {
  const std::string* text = read(key);
  if (!text) return fallback;
  const std::optional<float> value = parseNumber(*text);
  if (!value) reportMalformed(key);
  return value.value_or(fallback);
}

int LayoutElement::integer(const std::string& key, int fallback) const {
  const std::string* digits = read(key);
  if (!digits) return fallback;
  const char* const end = digits->data() + digits->size();
  // from_chars writes to `fallback` only on success, so text without a number, or one too large
  // for an int, leaves the caller's value. No plus is taken off here: "+5" is reported.
  const auto [last, error] = std::from_chars(digits->data(), end, fallback);
  if (error != std::errc() || last != end) reportMalformed(key);
  return fallback;
}

bool LayoutElement::flag(const std::string& key, bool fallback) const {
  const std::string* value = read(key);
  if (!value) return fallback;
  if (*value == "true") return true;
  if (*value != "false") reportMalformed(key);
  return false;
}

// An unknown value is reported and also gives 0, so the first choice serves as the default.
int LayoutElement::choice(const std::string& key, std::initializer_list<std::string_view> choices) const {
  const std::string* value = read(key);
  if (!value) return 0;
  const auto found = std::find(choices.begin(), choices.end(), *value);
  if (found != choices.end()) return static_cast<int>(found - choices.begin());
  reportMalformed(key);
  return 0;
}

Point LayoutElement::pair(const std::string& key, Point fallback) const {
  const std::string* value = read(key);
  if (!value) return fallback;
  const std::vector<std::string> parts = splitTrimmed(*value, ',');
  const std::optional<float> x = parseNumber(parts.front());
  const std::optional<float> y = parseNumber(parts.back());
  // With one piece, front and back are the same, so "3" gives {3, 3}. The size test refuses
  // "1,2,3", whose outer pieces would parse.
  if (x && y && parts.size() <= 2) return {*x, *y};
  reportMalformed(key);
  return fallback;
}

Point LayoutElement::anchor(Point fallback) const {
  static const std::map<std::string, Point> kNamed = {
      {"top-left", anchor::kTopLeft},
      {"top", anchor::kTop},
      {"top-right", anchor::kTopRight},
      {"left", anchor::kLeft},
      {"center", anchor::kCenter},
      {"right", anchor::kRight},
      {"bottom-left", anchor::kBottomLeft},
      {"bottom", anchor::kBottom},
      {"bottom-right", anchor::kBottomRight},
  };
  // An absent anchor reads as empty text, which matches no name, and `pair` then gives the
  // fallback. Numbers such as "0.5,1" take the same way.
  const auto named = kNamed.find(text("anchor"));
  return named != kNamed.end() ? named->second : pair("anchor", fallback);
}

// `key` serves only the report. A single piece is measured on both axes, so "50%" is half the
// width and half the height, but "right" alone fails because y knows only "bottom" and "top".
Point LayoutElement::measure(const std::string& key, const std::string& value, const LayoutFrame& frame) const {
  const std::vector<std::string> parts = splitTrimmed(value, ',');
  const Rect& box = frame.box;
  const auto x = parseCoordinate(parts.front(), {frame.origin.x, box.minX(), box.size.width, "left", "right"});
  const auto y = parseCoordinate(parts.back(), {frame.origin.y, box.minY(), box.size.height, "bottom", "top"});
  if (x && y && parts.size() <= 2) return {*x, *y};
  reportMalformed(key);
  return frame.origin;
}

Point LayoutElement::position(const std::string& key, const LayoutFrame& frame) const {
  const std::string* value = read(key);
  return value ? measure(key, *value, frame) : frame.origin;
}

Size LayoutElement::size(const LayoutFrame& frame, Size fallback) const {
  const std::string key = "size";
  const std::string* value = read(key);
  if (!value) return fallback;
  // Origin and box corner are both set to zero, so that a coordinate becomes a length: in a box
  // 480 wide, "right-20" and "100%-20" both give 460, and "200" gives 200.
  const Point extent = measure(key, *value, {{}, Rect({}, frame.box.size)});
  return {extent.x, extent.y};
}

}  // namespace engine
