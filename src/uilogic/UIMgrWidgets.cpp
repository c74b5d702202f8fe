// The widgets that "UIs.ini" describes, and the texts of values.

#include <cstdlib>

#include "common/MultiLanguageAdapter.h"
#include "common/Utils.h"
#include "config/IniFile.h"
#include "config/role/ColorTables.h"
#include "engine/files/FileUtils.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/widgets/EditBox.h"
#include "graph/Kit.h"
#include "uilogic/ColorText.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

constexpr int kEditBoxDepth = 10;

enum TextId {
  kTextWarrior = 11861,
  kTextMage = 11862,
  kTextAssassin = 11863,
  kTextEragon = 68202,
  kTextOtherJob = 68203,
  kTextLargeCount = 13251,
  kTextMediumCount = 13252,
  kTextWeekdays = 13253,
  kTextShortMonth = 13254,
  kTextMonth = 13255,
  kTextShortDay = 13256,
  kTextDay = 13257,
  kTextYear = 60031,
  kTextHour = 60032,
  kTextShortHour = 60033,
};

/// A section of a file that need not be loaded.
class Style {
 public:
  // Keeps a bare pointer and a view, so a Style must not outlive the file or the section name. The
  // functions here use it as a local for that reason.
  Style(const std::unique_ptr<IniFile>& file, std::string_view section) : mFile(file.get()), mSection(section) {}

  // Tells a missing key from an empty value, which text() does not: there both come out as an
  // empty string. A file that is not loaded behaves as if it had no keys.
  std::optional<std::string> find(std::string_view key) const {
    const auto value = mFile ? mFile->find(mSection, key) : std::nullopt;
    return value ? std::optional<std::string>(*value) : std::nullopt;
  }
  std::string text(std::string_view key) const { return find(key).value_or(""); }
  bool isOf(std::string_view widgetClass) const { return text("class") == widgetClass; }

 private:
  const IniFile* mFile;
  std::string_view mSection;
};

// A section without a fontSize gives size 0, since strtof reads an empty string as zero.
Label* makeLabel(const Style& style, const std::string& text, std::string_view colorKey) {
  auto* label = make<Label>(text, style.text("fontName"), std::strtof(style.text("fontSize").c_str(), nullptr));
  label->setColor(getColor3B(style.text(colorKey)));
  label->setDimensions(str2ccSzie(style.text("fontdimensions")));
  return label;
}

// Returns the node with its own type, so a call can be chained. With a null parent the node is
// left unattached and the caller has to add it somewhere.
template <typename T>
T* place(T* node, Point anchor, Point position, Node* parent) {
  node->setAnchorPoint(anchor);
  node->setPosition(position);
  if (parent) parent->addChild(node);
  return node;
}

/// A number through the format for one digit, or the one for two.
std::string digitsText(int number, int oneDigitText, int twoDigitText) {
  return localText(number < 10 ? oneDigitText : twoDigitText, number);
}

// tm_mon counts from zero while tm_mday counts from one, so only the month is raised: 5 March
// arrives as 2 and 5 and is shown as 3 and 5, both through the one-digit texts.
std::string monthAndDay(const std::tm& time) {
  return digitsText(time.tm_mon + 1, kTextShortMonth, kTextMonth) + digitsText(time.tm_mday, kTextShortDay, kTextDay);
}

}  // namespace

// Until this has run, the widget functions that read a section return null and
// getstringFromExpressionini returns an empty text, because Style finds no file.
void UIMgr::loadUIini() {
  uiMgr().LoadCreateUIFile(FileUtils::fullPath("UIs.ini"));
  uiMgr().LoadExpressionFile(FileUtils::fullPath("expression.ini"));
}

void UIMgr::LoadCreateUIFile(const std::string& path) { mWidgetFile = std::make_unique<IniFile>(path); }

void UIMgr::LoadExpressionFile(const std::string& path) { mExpressionFile = std::make_unique<IniFile>(path); }

std::string UIMgr::getstringFromExpressionini(std::string_view section, std::string_view key) {
  return Style(uiMgr().mExpressionFile, section).text(key);
}

// Null when the section's class is not GxLabelTTF, which covers a missing section and a file that
// is not loaded. The other creators that read a section check their class in the same way.
Label* UIMgr::CreateGxLabelTTF(std::string_view section, const std::string& text, Point anchor, Point position,
                               Node* parent) {
  const Style style(uiMgr().mWidgetFile, section);
  if (!style.isOf("GxLabelTTF")) return nullptr;
  return place(makeLabel(style, text, "fontcolor"), anchor, position, parent);
}

// Splits the text at "*" and lays the pieces out from left to right in two alternating colours.
// "Pay *50* now" becomes three labels: "Pay " and " now" in fontcolor1 and "50" in fontcolor2.
// Each label's tag is its index, so a caller can find a piece in the returned row.
Node* UIMgr::CreateGxLabelTTFs(std::string_view section, const std::string& text, Point anchor, Point position,
                               Node* parent) {
  const Style style(uiMgr().mWidgetFile, section);
  if (!style.isOf("GxLabelTTFs")) return nullptr;

  auto* row = make<Node>();
  float x = 0;
  int index = 0;
  for (const std::string& piece : StringTokenizer(text, "*")) {
    Label* label = makeLabel(style, piece, index % 2 == 0 ? "fontcolor1" : "fontcolor2");
    label->setTag(index++);
    // The next piece starts where this one ends, so the width is read after the label has its text
    // and font.
    x += place(label, anchor::kLeft, {x, 0}, row)->getContentSize().width;
  }
  return place(row, anchor, position, parent);
}

ProgressBar* UIMgr::createCProgressTimer(std::string_view section, Point position, Node* parent, Point anchor) {
  const Style style(uiMgr().mWidgetFile, section);
  if (!style.isOf("ProgressTimer")) return nullptr;

  // Any other type, or none, gives a straight bar.
  const bool radial = style.text("type") == "kGxProgressTimerTypeRadial";
  auto* bar = make<ProgressBar>(style.text("img"), radial ? ProgressType::Radial : ProgressType::Bar);
  bar->setMidpoint(str2ccPoint(style.text("midport")));
  bar->setBarChangeRate(str2ccPoint(style.text("BarChangeRate")));
  return place(bar, anchor, position, parent);
}

// Unlike the other creators this takes no parent: the box comes back unattached and the caller
// must add it.
EditBox* UIMgr::createCEditBox(std::string_view section, EditBoxDelegate* delegate, float x, float y, float width,
                               float height) {
  const Style style(uiMgr().mWidgetFile, section);
  if (!style.isOf("EditBox")) return nullptr;

  auto* box = make<EditBox>(Size(width, height), style.text("img"));
  changeCEditBox(box, section);
  box->setDelegate(delegate);
  box->setDepth(kEditBoxDepth);
  box->setTouchPriority(kModalPriority);
  box->setPosition(x, y);
  return box;
}

// Applies only the keys that the section has, so a box can be given another section later and keep
// the settings which that one leaves out. The section's class is not checked here.
void UIMgr::changeCEditBox(EditBox* box, std::string_view section) {
  if (!box) return;
  const Style style(uiMgr().mWidgetFile, section);
  if (const auto value = style.find("PlaceHolder")) box->setPlaceholder(*value);
  if (const auto value = style.find("MaxLength")) box->setMaxLength(Utils::safe_atoi(*value));
  if (const auto value = style.find("FontColor")) box->setFontColor(str2ccColor3B(*value));
  if (const auto value = style.find("InputFlag")) box->setInputFlag(str2EditBoxInputFlag(*value));
  if (const auto value = style.find("InputMode")) box->setInputMode(str2EditBoxInputMode(*value));
}

Sprite* UIMgr::CreateGxSprite(const std::string& frameName, Point position, Node* parent, Point anchor, float scaleX,
                              float scaleY) {
  // Checked before anything is made, so an unknown frame gives null and adds nothing to the
  // parent.
  if (!SpriteFrame::exists(frameName)) return nullptr;
  Sprite* sprite = place(make<Sprite>(frameName), anchor, position, parent);
  sprite->setScale(scaleX, scaleY);
  return sprite;
}

// The key is built from the number: quality 3 looks up "Qua3".
std::string UIMgr::getColorString(int quality) { return QualityColorCfg::getColor(Utils::makeStr("Qua%d", quality)); }

Color UIMgr::getColorfromInI(int quality) { return getColor3B(getColorString(quality)); }

std::string UIMgr::getCharacterTypes(int job) {
  // Indexed by the job number, so the order of the entries matters. A negative job or one past the
  // end gets the text for other jobs.
  static constexpr int kNames[] = {kTextWarrior, kTextMage, kTextAssassin, kTextEragon};
  return localText(job >= 0 && job < std::ssize(kNames) ? kNames[job] : kTextOtherJob);
}

// Shortens a count in steps of ten thousand. 9,999 is written in full, as is any negative value;
// 54,321 passes 5 and 4 to the medium text; from 100,000 on the large text is used.
std::string UIMgr::setShowNum(std::int64_t value) {
  constexpr int kUnit = 10000;
  constexpr int kThousand = 1000;
  if (value < kUnit) return std::to_string(value);
  // A large count's text may show the thousands after the ten thousands too ("%d%dk": 199,500 is 199k); a text that
  // counts whole ten thousands leaves the second figure unused.
  const std::int64_t thousands = value % kUnit / kThousand;
  if (value >= std::int64_t{10} * kUnit) return localText(kTextLargeCount, value / kUnit, thousands);
  // The medium text is fetched without arguments because it serves as the format itself, in the
  // place of the English one.
  return Utils::makeStr(isEnglish() ? "%d%dk" : localText(kTextMediumCount), value / kUnit, thousands);
}

std::string UIMgr::getSystemTime(std::time_t time) { return Utils::formatTime(time, "%H:%M:%S"); }

// The weekday number picks an entry from one text separated by "|", so that text must list the
// days in the order in which getWeekDay counts them.
std::string UIMgr::getSystemWeek(std::time_t time) {
  return StringTokenizer(localText(kTextWeekdays), "|")[Utils::getWeekDay(time)];
}

// Nothing is put between date and time here; a gap has to come from the day's text.
std::string UIMgr::getSystemMonTime(std::time_t time) {
  return monthAndDay(Utils::localTime(time)) + Utils::formatTime(time, "%H:%M");
}

std::string UIMgr::getSystemYearTime(std::time_t time) {
  constexpr int kFirstYear = 1900;
  const std::tm local = Utils::localTime(time);
  // tm_year counts from 1900, so 2024 arrives as 124. The hour chooses between two texts as month
  // and day do: 9 takes the short one, 10 the other.
  return localText(kTextYear, kFirstYear + local.tm_year) + monthAndDay(local) +
         digitsText(local.tm_hour, kTextShortHour, kTextHour);
}
