/*
 * Lists the players who ask to join the guild and sends the answer to each. The panel clears the
 * manager's rows on entry and asks for the first page; the manager's events then reach the panel,
 * which passes them to its view, and the view reads each row back from the manager as the table
 * builds cells. Accept and reject only send a request: the row stays until the server's answer
 * removes it. GuildApplyMgr::mOpenedFromTip decides how the panel enters and what closing it
 * restores.
 */
#include "features/guild/GuildApply.h"

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/guild/Guild.h"
#include "features/guild/GuildMember.h"
#include "features/guild/GuildPeopleMgrs.h"
#include "features/guild/GuildRows.h"
#include "features/guild/GuildScreenEvents.h"
#include "features/social/Social.h"
#include "graph/Kit.h"
#include "protocol/messages/Guild.h"
#include "tcp/Tcp.h"
#include "uilogic/TagAccess.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

using namespace engine;

namespace {

enum Tag {
  kName = 3001,
  kJob = 3002,
  kLevel = 3003,
  kBattleForce = 3004,
  kAccept = 3005,
  kReject = 3006,
  kAcceptCaption = 3007,
  kRejectCaption = 3008,
  kAcceptMenu = 3015,
  kRejectMenu = 3016,
  kBackdrop = 3210,
};
enum TextId { kTextAccept = 10006, kTextReject = 10007 };
constexpr int kPositionTexts[] = {0, 11857, 11858, 11859, 11860};
constexpr int kJobTexts[] = {11861, 11862, 11863, 68202};

constexpr Size kTableSize{770, 360};
constexpr Size kCellSize{770, 40};
constexpr Size kBackdropSize{720, 44};
constexpr int kInMemberScreenDepth = 600;

GuildApplyMgr& applicants() { return *GuildApplyMgr::mCurrent; }

// A roleId of 0 means that the row holds no applicant, so nothing is sent. The name goes along
// because the server's answer hands it back for the failure tips.
void send(bool accept, int row) {
  const GuildApplyData applicant = applicants().getApplyByIndex(row);
  if (applicant.roleId == 0) return;
  if (accept) {
    req_accept_apply_guild request;
    request.roleId = applicant.roleId;
    request.name = applicant.name;
    Tcp::send(request);
  } else {
    req_reject_apply_guild request;
    request.roleId = applicant.roleId;
    request.name = applicant.name;
    Tcp::send(request);
  }
}

}  // namespace

ZORQ_SCREEN(GuildApply, .layout = "GuildApply.layout", .depth = 300);

void showGuildApply() {
  GuildMember* members = uiMgr().find<GuildMember>();
  // Either check stops a second panel, including one already opened on its own. mApplyLayer is set
  // here and reset on closing, without which the panel could not open again from the members'
  // screen.
  if (!members || members->mApplyLayer || uiMgr().find<GuildApply>()) return;
  auto* panel = UILayer::load<GuildApply>();
  if (!panel) return;
  members->mApplyLayer = panel;
  members->addChild(panel, kInMemberScreenDepth);
  uiMgr().fillSlot(*panel);
}

void showGuildApplyInMainUI() {
  if (uiMgr().find<GuildApply>()) return;
  uiMgr().show<GuildApply>();
}

bool isGuildApplyOpen() { return uiMgr().find<GuildApply>() != nullptr; }

// The rows

GuildApplyView::GuildApplyView() {
  // One array holds both sets of texts: positions use their own number, and jobs start at 5, so
  // job 2 is mTexts[7]. Index 0 stays empty.
  for (int position = 1; position <= 4; ++position) mTexts[position] = localText(kPositionTexts[position]);
  for (int job = 0; job < 4; ++job) mTexts[5 + job] = localText(kJobTexts[job]);
}

void GuildApplyView::Init() {
  mTable = make<TableView>(this, kTableSize);
  mTable->setDelegate(this);
  mTable->setTouchPriority(guildrows::kTablePriority);
  // 385 is half the table's width of 770, which centres it: on a screen 960 wide it starts at x =
  // 95.
  mTable->setPosition({World::getWidth() / 2 - 385, World::getHeight() / 2 - 216});
  addChild(mTable);
  mTable->reloadData();
}

void GuildApplyView::addDatas(int /*from*/, int /*to*/) {
  // The table is made with the first rows that arrive, so an empty list has none. Later pages
  // reload it in place.
  if (!mTable) return Init();
  mTable->reloadDataInPlace();
}

void GuildApplyView::deleteAllData() {
  if (mTable) std::exchange(mTable, nullptr)->removeFromParent();
  // The starts must be forgotten with the rows, or a fresh list would never ask again for pages
  // that the old one had asked for.
  mAskedStarts.clear();
}

void GuildApplyView::deleteSingleData(int index) {
  // The index is that of a row already gone from the manager, so it may equal the size: when the
  // last of three rows goes, index 2 meets a size of 2.
  if (index < 0 || index > applicants().getApplySize()) return;
  if (applicants().getApplySize() == 0) return deleteAllData();
  if (mTable) mTable->reloadDataInPlace();
}

int GuildApplyView::numberOfCellsInTableView(TableView*) { return applicants().getApplySize(); }

Size GuildApplyView::cellSizeForTable(TableView*) { return kCellSize; }

TableViewCell* GuildApplyView::tableCellAtIndex(TableView* table, int index) {
  const int count = applicants().getApplySize();
  // Building the last row asks for the next page: with 20 rows held, row 19 asks from 20 on. If no
  // more rows come, the count stays 20, and the set keeps redraws of that row from asking again.
  if (count != GuildApplyMgr::kNoPage && index >= count - 1 && mAskedStarts.insert(count).second) {
    applicants().reqGuildApplyData(count, count + GuildApplyMgr::kPageSize);
  }
  // A recycled cell keeps its parts and tags and still shows another applicant, so only a new cell
  // is built, while the texts below are written for both.
  TableViewCell* cell = table->dequeueCell();
  const float middle = kCellSize.height / 2;
  if (!cell) {
    cell = make<TableViewCell>();
    addSlice(*cell, "GuilUItextframe.png", kBackdropSize, {kCellSize.width / 2, middle}, kBackdrop);
    for (const auto& [tag, x] : {std::pair{kName, 90.0f}, {kJob, 235.0f}, {kLevel, 340.0f}, {kBattleForce, 440.0f}}) {
      Label& text = addLabel(*cell, "", guildrows::kFontSize, {x, middle});
      text.setTag(tag);
      text.setMaxWidth(tag == kName ? 160 : 100);
    }
    guildrows::addRowButton(*cell, {570, middle}, kAcceptMenu, kAccept, kAcceptCaption, localText(kTextAccept),
                            {this, &GuildApplyView::agreeGuild}, "agreeGuild");
    guildrows::addRowButton(*cell, {700, middle}, kRejectMenu, kReject, kRejectCaption, localText(kTextReject),
                            {this, &GuildApplyView::rejectGuild}, "rejectGuild");
  }
  const GuildApplyData row = applicants().getApplyByIndex(index);
  const TagAccess parts = under(cell);
  parts.label(kName).setString(row.name);
  // A job outside 0 to 3 shows an empty text instead of reading past the four job texts.
  parts.label(kJob).setString(row.job >= 0 && row.job < 4 ? mTexts[5 + row.job] : "");
  parts.label(kLevel).setString(Utils::makeStr("%d", row.level));
  parts.label(kBattleForce).setString(Utils::makeStr("%d", row.battleForce));
  guildrows::showBackdrop(parts.node(kBackdrop), index);
  return cell;
}

void GuildApplyView::agreeGuild(MenuItem* item) { send(true, guildrows::rowOf(item)); }

void GuildApplyView::rejectGuild(MenuItem* item) { send(false, guildrows::rowOf(item)); }

// The panel

GuildApply::GuildApply() {
  on("onMenuItemCloseClicked", &GuildApply::onMenuItemCloseClick);
  takeAllTouches(1);
  blockTouchesBehind();
  mHeard.on<GuildApplicantsAdded>([this](const GuildApplicantsAdded& rows) { addDatas(rows.from, rows.to); });
  mHeard.on<GuildApplicantRemoved>([this](const GuildApplicantRemoved& removed) { deleteSingleData(removed.index); });
  mHeard.on<GuildApplicantsCleared>([this](const GuildApplicantsCleared&) { deleteAllData(); });
}

void GuildApply::onLoaded() {
  mView = make<GuildApplyView>();
  addChild(mView);
}

void GuildApply::onEnter() {
  UILayer::onEnter();
  // Opened from the tip, the panel has no members' screen around it, so it clears the other layers
  // and then registers itself; in the other order it would be removed with them.
  if (GuildApplyMgr::mOpenedFromTip) {
    uiMgr().removeAllLayer();
    uiMgr().hideAllLayer();
    uiMgr().addLayer(this);
    uiMgr().moveTownHud({});
  }
  initApply();
}

void GuildApply::initApply() {
  mView->setPosition({});
  // Manager and view are emptied before the request, so that the first page fills a fresh list
  // from row 0.
  applicants().clearData();
  mView->deleteAllData();
  applicants().reqGuildApplyData(0, GuildApplyMgr::kPageSize);
}

void GuildApply::onMenuItemCloseClick() {
  GuildMember* members = uiMgr().find<GuildMember>();
  // Both facts are taken before the panel leaves its parent; after that the method uses only
  // locals and shared state, not the panel's members. Without a members' screen, closing counts as
  // from the tip.
  const bool fromTip = GuildApplyMgr::mOpenedFromTip || !members;
  removeFromParent();
  if (fromTip) {
    uiMgr().removeAllLayer();
    uiMgr().moveTownHud({});
    applicants().notifyGuildApply();
    GuildApplyMgr::mOpenedFromTip = false;
  } else {
    members->mApplyLayer = nullptr;
    // The flag is used up here, so applications that arrived while the panel was open are
    // announced once and then count as seen.
    if (std::exchange(MainUI::mHasGuildApplyMessage, false)) applicants().notifyGuildApply();
  }
  if (World::mMainRole && World::mMainRole->mFriendsMgr) World::mMainRole->mFriendsMgr->uiGetAckFriendList();
}
