/*
 * Lists guilds in a scrolling table and lets a character without a guild apply to one or withdraw
 * the application. The rows live in the shared GuildListMgr; the table reads them each time it
 * draws a cell and asks for more when the last row comes up. A tap on a row's button finds its
 * guild through the cell, then sends a request or says why not. The button's caption follows the
 * manager's record of applications, both when a cell is drawn and when setApplyImageState is
 * called.
 */
#include "features/guild/GuildTableView.h"

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Saturating.h"
#include "config/guild/GuildCfgMgr.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/widgets/MenuItem.h"
#include "features/guild/GuildList.h"
#include "features/guild/GuildListMgr.h"
#include "features/guild/GuildRows.h"
#include "graph/Kit.h"
#include "protocol/messages/Guild.h"
#include "tcp/Tcp.h"
#include "uilogic/TagAccess.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

enum Tag {
  kRank = 1001,
  kName = 1002,
  kLevel = 1003,
  kMembers = 1004,
  kSecondText = 1005,
  kApplyMenu = 1006,
  kApplyCaption = 1007,
  kWealth = 1008,
  kBackdrop = 3210,
  kApplyItem = 10006,
};
enum TextId { kTextGuildFull = 11853, kTextTooManyApplications = 11854, kTextApply = 11851, kTextCancelApply = 66124 };

constexpr Size kTableSize{890, 400};
constexpr Size kCellSize{890, 40};
constexpr Size kBackdropSize{880, 44};
constexpr int kMostApplications = 5;
// Shared by makeCell, which creates a label for each entry, and tableCellAtIndex, which colours
// them, so a new column needs its entry here.
constexpr struct {
  Tag tag;
  float x;
} kColumns[] = {{kRank, 45}, {kName, 200}, {kLevel, 345}, {kMembers, 423}, {kWealth, 520}, {kSecondText, 655}};
constexpr float kApplyX = 810;
constexpr float kWideColumn = 150;
constexpr float kNarrowColumn = 90;
constexpr float kApplyCaptionWidth = 76;  // inside the rounded rim of the 97 px button
constexpr float kHeldSeconds = 0.5f;      // longer than the gap between the taps of a double tap

// Needs the list manager to exist for as long as the table draws or counts its rows.
GuildListMgr& guilds() { return *GuildListMgr::mCurrent; }
void setApplyCaption(Label& caption, bool applied) {
  setFittedString(caption, localText(applied ? kTextCancelApply : kTextApply), kApplyCaptionWidth);
}

bool inGuild() { return World::mMainRole && World::mMainRole->mGuildID != 0; }
bool showsSearch() {
  const GuildList* screen = uiMgr().find<GuildList>();
  return screen && screen->mIsSearchResult;
}

/// The rows' buttons take their touches before the founding dialog's mask does, so that they win over the table's
/// drag; while the dialog is open, they do nothing.
bool foundingDialogOpen() {
  const GuildList* screen = uiMgr().find<GuildList>();
  return screen && screen->mCreateLayer;
}

}  // namespace

void GuildTableView::Init() {
  mTable = make<TableView>(this, kTableSize);
  mTable->setDelegate(this);
  mTable->setPosition({World::getWidth() / 2 - 440, World::getHeight() * 0.884f - 457});
  addChild(mTable);
  mTable->reloadData();
}

void GuildTableView::addDatas(int /*from*/, int /*to*/) {
  // The range is not needed, as the table reads its count and rows from the manager. The first
  // rows to arrive create the table; later ones reload it in place.
  if (!mTable) return Init();
  mTable->reloadDataInPlace();
}

void GuildTableView::deleteAllData() {
  if (mTable) std::exchange(mTable, nullptr)->removeFromParent();
  // Forgets which starts were asked for, or a list filled afresh could not ask for the same pages
  // again.
  mAskedStarts.clear();
}

void GuildTableView::updateGuildListDateByIndex(int guildId) {
  for (int index = 0; index < guilds().getDataSize(); ++index) {
    GuildListData& row = guilds().mGuilds[index];
    const int most = calGuildMaxMember(row.level);
    // Takes a guild id and marks that guild as full: a row showing 28 of 30 members becomes 30.
    // From then on applyGuild refuses it without a request. A row already at its maximum is left
    // alone.
    if (row.guildId != guildId || row.memberCount >= most) continue;
    row.memberCount = most;
    if (mTable) mTable->updateCellAtIndex(index);
  }
}

void GuildTableView::setApplyImageState(int guildId, bool applied) {
  if (!mTable) return;
  for (int index = 0; index < guilds().getDataSize(); ++index) {
    if (guilds().mGuilds[index].guildId != guildId) continue;
    const TableViewCell* cell = mTable->cellAtIndex(index);
    // A row scrolled out of sight has no cell. Nothing is lost, as tableCellAtIndex reads
    // hasApplied when the row is drawn again.
    if (!cell) return;
    under(cell).menuItem(kApplyMenu, kApplyItem).setEnabled(true);
    setApplyCaption(under(cell).label(kApplyCaption), applied);
    return;
  }
}

const Node* GuildTableView::applyShownFor(int guildId) const {
  if (!mTable) return nullptr;
  for (int index = 0; index < guilds().getDataSize(); ++index) {
    if (guilds().mGuilds[index].guildId != guildId) continue;
    const TableViewCell* cell = mTable->cellAtIndex(index);
    // Cells are reused, so the button stands for this guild only until its cell is given to
    // another row.
    return cell ? &under(cell).menuItem(kApplyMenu, kApplyItem) : nullptr;
  }
  return nullptr;
}

int GuildTableView::numberOfCellsInTableView(TableView*) { return guilds().getDataSize(); }

Size GuildTableView::cellSizeForTable(TableView*) { return kCellSize; }

TableViewCell* GuildTableView::tableCellAtIndex(TableView* table, int index) {
  const int count = guilds().getDataSize();
  // Drawing the last row asks for the next page, once for each list length. With 20 rows, index 19
  // asks from 20 on; scrolling back to it asks no more, and when the list has grown its new length
  // asks anew. The insert stands last, so a start is recorded only if the request is really sent.
  if (!showsSearch() && count != GuildListMgr::kNoPage && index >= count - 1 && mAskedStarts.insert(count).second) {
    guilds().reqGuildListData(count, count + GuildListMgr::kPageSize);
  }
  TableViewCell* cell = table->dequeueCell();
  // A dequeued cell still carries another guild's row, so everything that depends on the row is
  // written again below, the white colour and the enabled button included.
  if (!cell) cell = makeCell();
  const GuildListData& row = guilds().mGuilds[index];
  const TagAccess parts = under(cell);
  // Ranks are held from 0 and shown from 1.
  parts.label(kRank).setString(Utils::makeStr("%d", saturatedSum(row.rank, 1)));
  setFittedString(parts.label(kName), row.name, kWideColumn);
  parts.label(kLevel).setString(Utils::makeStr("%d", row.level));
  parts.label(kMembers).setString(Utils::makeStr("%d", row.memberCount));
  parts.label(kWealth).setString(UIMgr::setShowNum(row.wealth));
  setFittedString(parts.label(kSecondText), row.secondText, kWideColumn);
  const bool own = World::mMainRole && row.guildId == World::mMainRole->mGuildID;
  for (const auto& column : kColumns) parts.label(column.tag).setColor(own ? guildrows::kOwnColor : color::kWhite);
  guildrows::showBackdrop(parts.node(kBackdrop), index);

  MenuItem& apply = parts.menuItem(kApplyMenu, kApplyItem);
  Label& caption = parts.label(kApplyCaption);
  apply.setVisible(!inGuild());
  caption.setVisible(!inGuild());
  // applyGuild may have disabled this button for a full guild that used the cell before.
  apply.setEnabled(true);
  setApplyCaption(caption, guilds().hasApplied(row.guildId));
  return cell;
}

TableViewCell* GuildTableView::makeCell() {
  auto* cell = make<TableViewCell>();
  const float middle = kCellSize.height / 2;
  addSlice(*cell, "GuilUItextframe.png", kBackdropSize, {kCellSize.width / 2, middle}, kBackdrop);
  for (const auto& column : kColumns) {
    Label& text = addLabel(*cell, "", guildrows::kFontSize, {column.x, middle});
    text.setTag(column.tag);
    text.setMaxWidth(column.tag == kName || column.tag == kSecondText ? kWideColumn : kNarrowColumn);
  }
  // The caption starts empty; tableCellAtIndex fills it for the row the cell is given to.
  guildrows::addRowButton(*cell, {kApplyX, middle}, kApplyMenu, kApplyItem, kApplyCaption, "",
                          {this, &GuildTableView::applyGuild}, "applyGuild");
  return cell;
}

void GuildTableView::applyGuild(MenuItem* item) {
  // The row is looked up at the tap, not when the button is made, since the cell may have changed
  // rows since.
  const GuildListData* row = guilds().getGuildListDataByIndex(guildrows::rowOf(item));
  if (!row || row->guildId == mHeldGuild || foundingDialogOpen()) return;
  // A double tap would otherwise apply and at once withdraw. For half a second further taps on the
  // same guild are dropped, while another guild's button still works.
  mHeldGuild = row->guildId;
  scheduleOnce("applyHeld", kHeldSeconds, [this] { mHeldGuild = 0; });
  // Withdrawing is tested before the limit, so that a character with five applications can still
  // take one back.
  if (guilds().hasApplied(row->guildId)) {
    req_cancel_apply_guild request;
    request.guildId = row->guildId;
    Tcp::send(request);
    return;
  }
  // With four applications out a fifth may go; with five the tap ends in the tip.
  if (static_cast<int>(guilds().mAppliedIds.size()) >= kMostApplications) return failTip(kTextTooManyApplications);
  if (row->memberCount < calGuildMaxMember(row->level)) {
    req_apply_guild request;
    request.guildId = row->guildId;
    Tcp::send(request);
    return;
  }
  // No request is sent for a full guild. Disabling the button hands later taps to the refusal,
  // which gives the same tip.
  item->setEnabled(false);
  item->setRefusal([](MenuItem*) {  // the grey button goes on saying so
    if (!foundingDialogOpen()) failTip(kTextGuildFull);
  });
  failTip(kTextGuildFull);
}
