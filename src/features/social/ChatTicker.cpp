/*
 * Keeps the newest chat lines of a HUD and shows them in a small table. AddData stores a line with
 * its coloured channel and title and schedules one layout. layOutRows then measures the stored
 * lines and reloads the table, which asks back for sizes and cells. Between the two steps mLines
 * can be ahead of the measured rows, so the table's questions are checked against mRowHeights. The
 * free functions hand a line to the town's ticker and the battle's, where they exist.
 */
#include "features/social/ChatTicker.h"

#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/role/HonorCfg.h"
#include "core/World.h"
#include "uilogic/Huds.h"
#include "uilogic/Screen.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/MainUITags.h"
#include "uilogic/hud/battle/FightingUITags.h"

using namespace engine;

namespace {

enum CellTag { kText = 1001, kVoiceMark = 1002 };
enum TextId { kTextWorld = 10501, kTextSystem = 10502, kTextPrivate = 10503, kTextGuild = 10504 };

constexpr float kFontSize = 22;
/// What a row leaves free of its width: its indent, and room on the right.
constexpr float kRowMargin = 60;
constexpr const char* kGreen = "0,255,0";
constexpr const char* kMagenta = "255,0,255";
/// The gap after the speaker in which a voice line's icon stands.
constexpr const char* kVoiceGap = "      ";

struct ChannelLabel {
  std::string text;
  std::string color;
};

// A channel that is not listed gets an empty label without a colour.
ChannelLabel labelOf(int channel) {
  switch (channel) {
    case kChannelWorld: return {localText(kTextWorld), kGreen};
    case kChannelSystem: return {localText(kTextSystem), kGreen};
    case kChannelPrivate: return {localText(kTextPrivate), kMagenta};
    case kChannelGuild: return {localText(kTextGuild), kMagenta};
    default: return {};
  }
}

// Writes the markup that the wrap label reads: text, separator, colour, end mark. With | and # for
// the two separators, Guild becomes Guild|255,0,255#.
std::string coloured(const std::string& text, const std::string& color) {
  return text + Utils::sContentColorSplitStr + color + Utils::sLabelSplitStr;
}

// Uses the same font size as tableCellAtIndex, and its callers pass the same wrap, so a row gets
// the height of the text drawn in it.
Size measure(const std::string& text, float wrap) {
  float height = 0;
  float width = 0;
  UIMgr::createSomeColorWrapLabel(text, kFontSize, wrap, color::kWhite, &height, &width);
  return {width, height};
}

float spaceWidth() {
  Label gap(kVoiceGap, kUiFont, kFontSize);
  return gap.getContentSize().width;
}

}  // namespace

ZORQ_LAYOUT_CLASS(chatTableView);

chatTableView* chatTableView::of(const Node* hud) {
  const Node* panel = hud ? hud->getChildByTag(townhud::kSocialPanel) : nullptr;
  return panel ? dynamic_cast<chatTableView*>(panel->getChildByTag(townhud::kChatView)) : nullptr;
}

Rect chatTableView::area() const {
  // A marker without a size counts as no marker. The fallback follows the window: at a width of
  // 1280 the rows start at 640 - 310 = 330.
  if (const Node* marker = getChildByTag(kArea); marker && !marker->getContentSize().isEmpty()) {
    return marker->getBoundingBox();
  }
  return {{World::getWidth() * 0.5f - 310, 20}, kViewSize};
}

// The default view of 720 wraps at 660. The lower limit keeps the wrap width positive when a
// marker is narrower than the margin.
float chatTableView::wrap() const { return std::max(area().size.width - kRowMargin, kFontSize); }

// layOutRows calls this while there is no table. The place is read from area() just once, so the
// marker must have its final box by then.
void chatTableView::Init() {
  const Rect place = area();
  mTableView = make<TableView>(this, place.size);
  mTableView->setDelegate(this);
  mTableView->setTouchEnabled(false);
  mTableView->setAnchorPoint({0, 0});
  mTableView->setPosition(place.origin);
  addChild(mTableView);
  mTableView->reloadData();
}

void chatTableView::AddData(const charting& added) {
  // The caller's line stays as it is, because addChartContent hands the same one to a second
  // ticker.
  charting line = added;
  const ChannelLabel channel = labelOf(line.channel);
  line.prefix = coloured(channel.text, channel.color);
  if (line.titleId != 0) {
    if (const auto* title = HonorCfgMgr::sTitleCfg.getCfg(line.titleId)) {
      line.prefix += coloured("[" + title->name + "]", kMagenta);
    }
  }
  // The words stand apart from their speaker ("[Wren]:"), by a space or by the voice icon's gap.
  const bool spoken = !line.name.empty() && line.name.back() != ' ';
  // A voice line gets the gap even without a speaker. A name that is empty or already ends in a
  // space adds nothing.
  line.content = (line.contentType == kChatVoice ? kVoiceGap : spoken ? " " : "") + added.content;
  mLines.push_back(std::move(line));
  // Lines come in singly, so dropping one is enough to keep to kLines.
  if (std::ssize(mLines) > kLines) mLines.erase(mLines.begin());
  // Lines may come by the hundred in a frame: the rows are laid out once, for those that are still shown then.
  if (!std::exchange(mIsStale, true)) scheduleOnce(&chatTableView::layOutRows, 0);
}

void chatTableView::layOutRows(float) {
  // Cleared first, so that a line added from now on schedules a layout of its own.
  mIsStale = false;
  mHeaderWidths.clear();
  mRowHeights.clear();
  for (const charting& line : mLines) {
    const std::string header = line.prefix + line.name;
    mHeaderWidths.push_back(measure(header, wrap()).width);
    mRowHeights.push_back(measure(header + line.content, wrap()).height);
  }
  // Comes after the measuring, because Init reloads the table and the number of rows is the size
  // of mRowHeights.
  if (!mTableView) Init();
  mTableView->reloadData();
  float total = 0;
  // The sum is cut to a whole number at each step: two rows of 30.6 give 30 and then 60, not 61.
  for (float height : mRowHeights) total = static_cast<float>(static_cast<int>(total + height));
  mTotalHeight = static_cast<int>(total);
  if (static_cast<float>(mTotalHeight) >= area().size.height) mTableView->setContentOffset({0, 0});
}

Size chatTableView::tableCellSizeForIndex(TableView*, int index) {
  const Size size = area().size;
  return {size.width, index < std::ssize(mRowHeights) ? mRowHeights[index] : size.height / 2};
}

TableViewCell* chatTableView::tableCellAtIndex(TableView* table, int index) {
  // A line that came after the last layout may not have a height yet.
  if (index >= std::ssize(mLines) || index >= std::ssize(mRowHeights)) return nullptr;
  TableViewCell* cell = table->dequeueCell();
  if (!cell) cell = make<TableViewCell>();
  // A reused cell still carries the text and icon of its former row.
  cell->removeChildByTag(kText);
  cell->removeChildByTag(kVoiceMark);
  const charting& line = mLines[index];
  const float height = mRowHeights[index];
  if (Node* text =
          UIMgr::createSomeColorWrapLabel(line.prefix + line.name + line.content, kFontSize, wrap(), color::kWhite)) {
    text->setPosition(15, height - 11);
    cell->addChild(text, 0, kText);
  }
  if (line.contentType == kChatVoice) {
    Node& mark = addNode(*cell, {}, kVoiceMark);
    // Puts the icon in the middle of the gap. With a header 120 wide and a gap of 36, the gap runs
    // from 135 to 171 and the icon stands at 18 + 120 + 15 = 153.
    addSprite(mark, "Chatting_icon.png", {spaceWidth() / 2 + mHeaderWidths[index] + 15, height - 11});
  }
  return cell;
}

void addTownChartContent(const charting& line) {
  if (chatTableView* ticker = chatTableView::of(MainUI::current())) ticker->AddData(line);
}

namespace {

chatTableView* battleTicker() {
  BattleHud* hud = BattleHud::current();
  return hud ? under(hud).find<chatTableView>(fighting_ui::kChat, fighting_ui::kChatView) : nullptr;
}

}  // namespace

void addChartContent(const charting& line) {
  addTownChartContent(line);
  if (chatTableView* ticker = battleTicker()) ticker->AddData(line);
}

void showHudTickers(bool shown) {
  for (chatTableView* ticker : {chatTableView::of(MainUI::current()), battleTicker()}) {
    if (ticker) ticker->setVisible(shown);
  }
}
