/*
 * Draws the guild directory and, as its child, the panel that founds a guild. Entering the
 * directory empties the rows and asks for the first page; the answers do not come back as return
 * values but as events, which the handlers set up in the constructor pass on to the table and the
 * labels. GuildListMgr holds the rows, so the table and that list have to be emptied together. The
 * founding panel is reached through mCreateLayer, which allows one panel at a time. While it is
 * up, the directory's search field is moved away, and closing the panel brings it back.
 */
#include "features/guild/GuildList.h"

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/PlayerText.h"
#include "common/Saturating.h"
#include "common/WordMatchManager.h"
#include "config/guild/GuildCfgMgr.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/guide/Guide.h"
#include "features/guild/Guild.h"
#include "features/guild/GuildListEvents.h"
#include "features/guild/GuildListMgr.h"
#include "features/guild/GuildTableView.h"
#include "graph/Kit.h"
#include "hooks/Events.h"
#include "hooks/ScheduleEvents.h"
#include "protocol/messages/Guild.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

// Tags of nodes in the two layouts. The lookups take a path from parent to child, as in kButtons,
// kCreateMenu, kCreate, so a tag is only found under the right parent.
enum Tag {
  kCloseMenu = 1300,
  kBack = 1301,
  kClose = 1302,
  kRankPanel = 4000,
  kRankCaption = 4001,
  kRankFrame = 4002,
  kRank = 4003,
  kButtons = 10200,
  kCreateMenu = 10220,
  kCreate = 10221,
  kCreateDecoration = 10222,
  kFullListMenu = 10230,
  kFullList = 10231,
  kSearchMark = 10241,
  kListMark = 10242,
  kCreatePanel = 12200,
  kNeededLevel = 12201,
  kNeededGold = 12202,
};
enum TextId {
  kTextPlaceholderEmpty = 11856,
  kTextPlaceholderSearch = 11855,
  kTextNameTooShort = 11876,
  kTextNameTooLong = 11877,
  kTextNameForbidden = 11878,
  kTextForbidden1 = 11874,
  kTextForbidden2 = 11875,
};
constexpr int kCreateDepth = 100;
// Both limits count bytes and are themselves allowed. Where a character takes three bytes, two
// characters make 6 and pass, while seven make 21 and are too long.
constexpr std::size_t kShortestName = 4;
constexpr std::size_t kLongestName = 18;

// A guild ID of 0 means no guild, and a missing main role counts as the same, so callers need no
// check of their own.
bool inGuild() { return World::mMainRole && World::mMainRole->mGuildID != 0; }

void showItem(MenuItem& item, bool shown) {
  item.setVisible(shown);
  item.setEnabled(shown);
}

}  // namespace

ZORQ_SCREEN(GuildList, .layout = "GuildList.layout", .depth = 280, .mode = ScreenMode::Full);
ZORQ_SCREEN(GuildCreate, .layout = "GuildCreate.layout");

void showGuildList(bool flag) {
  // onEnter resets the marks and the button of the search state but leaves mIsSearchResult alone,
  // so the flag given here is not undone by it.
  uiMgr().show<GuildList>([flag](GuildList& screen) { screen.mIsSearchResult = flag; });
}

bool isGuildListOpen() { return uiMgr().find<GuildList>() != nullptr; }

void showGuildCreate() {
  GuildList* list = uiMgr().find<GuildList>();
  // The panel needs the open directory as its parent, and a second call while one is up does
  // nothing.
  if (!list || list->mCreateLayer) return;
  auto* panel = UILayer::load<GuildCreate>();
  if (!panel) return;
  // This pointer is also the guard above: GuildCreate has to set it back to null when it closes,
  // or the panel could not be opened again.
  list->mCreateLayer = panel;
  list->addChild(panel, kCreateDepth);
  uiMgr().fillSlot(*panel);
}

// The directory

GuildList::GuildList() {
  on("onMenuItemCloseClicked", &GuildList::onMenuItemCloseClick);
  on("onMenuItemGoBackClicked", &GuildList::onMenuItemGobackClick);
  on("onMenuItemCreateClicked", &GuildList::onMenuItemCreateClick);
  on("onMenuItemSearchClicked", &GuildList::onMenuItemSearchClick);
  answerKeys("", "onMenuItemCloseClicked");
  closesPopUps({"onMenuItemGoBackClicked"});  // a member's way back to the hall, shown in the place of the close
  takeAllTouches(1);
  // The handlers from here on reach mTable without a null check, so they rely on onLoaded having
  // made it before an event comes.
  mHeard.on<GuildRowsAdded>([this](const GuildRowsAdded& rows) { table().addDatas(rows.from, rows.to); });
  mHeard.on<OwnGuildRankCame>([this](const OwnGuildRankCame& own) { setRankNum(own.rank); });
  mHeard.on<GuildRowsCleared>([this](const GuildRowsCleared&) { deleteData(); });
  mHeard.on<GuildSearchFound>([this](const GuildSearchFound&) { mIsSearchResult = true; });
  mHeard.on<GuildApplicationMarked>(
      [this](const GuildApplicationMarked& marked) { setApplyListImageState(marked.guildId, marked.applied); });
  mHeard.on<GuildRowFull>([this](const GuildRowFull& full) { updateListDateByIndex(full.guildId); });
}

// The table is made once here; onEnter only positions and fills it, and would fail on a null
// mTable if this had not run first.
void GuildList::onLoaded() {
  mTable = make<GuildTableView>();
  addChild(mTable);
}

void GuildList::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud(kParkingPlace);
  initList();
  initEditBox();
  setGobackAndCloseImageShowStata();
  isShowCreate();
  setSearchState(false);
  showRank();
  // Asked for without a guild too; ackMyGuildRank then drops the answer, and showRank has already
  // hidden the labels it would fill.
  GuildListMgr::mCurrent->reqMyGuildRank();
}

void GuildList::onExit() {
  // Done on leaving rather than in the button handlers, so that both the close and the way back to
  // the hall end the guide state.
  if (NewGuildMgr::mCurrent) NewGuildMgr::mCurrent->mGuildGuide = false;
  UILayer::onExit();
}

void GuildList::initList() {
  mTable->setPosition({});
  setListViewShow();
}

void GuildList::setListViewShow() {
  // Emptying has to come before the request. ackGuildListData takes a page only if it starts at
  // the number of rows held, so with 50 old rows left a page starting at 0 would be dropped.
  GuildListMgr::mCurrent->clearData();
  GuildListMgr::mCurrent->reqAppliedGuilds();
  GuildListMgr::mCurrent->reqGuildListData(0, GuildListMgr::kPageSize);
}

void GuildList::initEditBox() {
  // Entering again keeps the box that exists instead of stacking a second one on it.
  if (mSearchEditBox) return;
  // The screen is handed over as the box's delegate: editBoxTextChanged keeps mSearchText up to
  // date, and editBoxReturn starts the search from that copy.
  mSearchEditBox = UIMgr::createCEditBox("GuildSearch", this, World::getWidth() / 2 - 30,
                                         World::getHeight() * 0.884f - 506, 230, 48);
  if (!mSearchEditBox) return;
  mSearchEditBox->setInputMode(InputMode::SingleLine);
  addChild(mSearchEditBox);
}

// Undoes hideEditBox. That call hid both marks but left the button's enabled state alone, so the
// state can be read back from the button to pick the right mark.
void GuildList::showEditBox() {
  if (mSearchEditBox) mSearchEditBox->setPosition({World::getWidth() / 2 - 33, World::getHeight() * 0.884f - 506});
  // "All guilds" is enabled exactly while search results are shown.
  setSearchState(menuItem(kButtons, kFullListMenu, kFullList).isEnabled());
}

// The search field's hint goes with it, as it speaks of the field.
void GuildList::hideEditBox() {
  // Parked, not removed, so the box survives with its text; showEditBox has to give it its
  // position again.
  if (mSearchEditBox) park(*mSearchEditBox);
  for (const Tag hint : {kSearchMark, kListMark}) node(kButtons, hint).setVisible(false);
}

// The two items are opposites: a member gets the way back to the hall, a player without a guild
// gets the plain close. It is decided on entering and not followed afterwards.
void GuildList::setGobackAndCloseImageShowStata() {
  showItem(menuItem(kCloseMenu, kBack), inGuild());
  showItem(menuItem(kCloseMenu, kClose), !inGuild());
}

void GuildList::isShowCreate() {
  showItem(menuItem(kButtons, kCreateMenu, kCreate), !inGuild());
  node(kButtons, kCreateDecoration).setVisible(!inGuild());
}

// The enabled state of kFullList doubles as the record of whether a search is shown, and
// showEditBox reads it. Enabling that item anywhere else would make the wrong mark come back.
void GuildList::setSearchState(bool searching) {
  menuItem(kButtons, kFullListMenu, kFullList).setEnabled(searching);
  node(kButtons, kSearchMark).setVisible(searching);
  node(kButtons, kListMark).setVisible(!searching);
}

// This only hides. For a member the labels stay as the layout has them until OwnGuildRankCame
// fills in the number.
void GuildList::showRank() {
  if (inGuild()) return;
  for (const Tag tag : {kRankCaption, kRank, kRankFrame}) node(kRankPanel, tag).setVisible(false);
}

void GuildList::setRankNum(int rank) {
  // Ranks arrive counted from 0, so rank 0 is shown as 1. The sum saturates, which keeps the
  // largest int from overflowing.
  label(kRankPanel, kRank).setString(Utils::makeStr("%d", saturatedSum(rank, 1)));
}

// The one place where the rows themselves are dropped: the manager's clearData only publishes an
// event that ends up here. The list and the table go together, as the size of the list decides
// which page is accepted next. The applied guild IDs are kept.
void GuildList::deleteData() {
  GuildListMgr::mCurrent->mGuilds.clear();
  mTable->deleteAllData();
}

void GuildList::updateListDateByIndex(int guildId) { mTable->updateGuildListDateByIndex(guildId); }

void GuildList::setApplyListImageState(int guildId, bool applied) { mTable->setApplyImageState(guildId, applied); }

void GuildList::editBoxReturn(EditBox* box) {
  // An empty search sends nothing and leaves the rows as they are; only the hint in the box
  // changes.
  if (mSearchText.empty()) {
    box->setPlaceholder(localText(kTextPlaceholderEmpty));
    return;
  }
  // ackSearchData appends without looking at a start index, so rows left here would stand in front
  // of the results.
  deleteData();
  GuildListMgr::mCurrent->reqSearchData(mSearchText);
  setSearchState(true);
}

// Unlike the way back to the hall, this returns to the town: the HUD parked by onEnter is put
// back, and the end of the schedule shortcut is announced.
void GuildList::onMenuItemCloseClick() {
  close();
  uiMgr().moveTownHud({});
  events::publish(ScheduleShortcutEnded{});
}

void GuildList::onMenuItemGobackClick() {
  close();
  showGuildUI();
}

void GuildList::onMenuItemCreateClick() {
  showGuildCreate();
  // The field stays away until GuildCreate::onMenuItemCloseClick calls showEditBox.
  hideEditBox();
}

// Despite its name this ends a search and goes back to the full list; searching itself starts in
// editBoxReturn.
void GuildList::onMenuItemSearchClick() {
  if (mSearchEditBox) {
    mSearchEditBox->setText("");
    mSearchEditBox->setPlaceholder(localText(kTextPlaceholderSearch));
  }
  // Cleared directly, without counting on setText to report the change. editBoxReturn looks at
  // this copy, and old text in it would repeat the last search.
  mSearchText.clear();
  mIsSearchResult = false;
  // Before the request for the same reason as in setListViewShow: a page starting at 0 is only
  // taken by an empty list.
  deleteData();
  GuildListMgr::mCurrent->reqGuildListData(0, GuildListMgr::kPageSize);
  setSearchState(false);
}

// Founding a guild

bool GuildCreate::checkGuildNameIsAvailable(const std::string& name) {
  const std::size_t bytes = name.size();
  if (bytes == 0) {
    failTip(kTextPlaceholderEmpty);
    return false;
  }
  if (bytes < kShortestName) {
    failTip(kTextNameTooShort);
    return false;
  }
  if (bytes > kLongestName) {
    failTip(kTextNameTooLong);
    return false;
  }
  std::vector<MatchResult> found;
  // A name that hides or turns its letters could pass for another guild's, as a hero's could.
  bool forbidden = WordMatchManager::match(name, found) || playertext::hidesCharacters(name);
  for (const std::string& word : {std::string(" "), localText(kTextForbidden1), localText(kTextForbidden2)}) {
    // The empty check matters because find reports an empty string at position 0 of every name, so
    // a missing text would forbid them all. The space in the list refuses names with a space
    // anywhere.
    if (!word.empty() && name.find(word) != std::string::npos) forbidden = true;
  }
  if (forbidden) failTip(kTextNameForbidden);
  return !forbidden;
}

GuildCreate::GuildCreate() {
  on("onMenuItemCreateClick", &GuildCreate::onMenuItemCreateClick);
  on("onMenuItemCloseClick", &GuildCreate::onMenuItemCloseClick);
  answerKeys("", "onMenuItemCloseClick");
  blockTouchesBehind();
}

void GuildCreate::onEnter() {
  UILayer::onEnter();
  initEditBox();
  initLvlAndMoney();
}

void GuildCreate::initEditBox() {
  if (mNameEditBox) return;
  mNameEditBox =
      UIMgr::createCEditBox("GuildCreate", this, World::getWidth() / 2, World::getHeight() / 2 + 20, 235, 40);
  if (!mNameEditBox) return;
  mNameEditBox->setInputMode(InputMode::SingleLine);
  addChild(mNameEditBox);
}

void GuildCreate::initLvlAndMoney() {
  label(kCreatePanel, kNeededLevel).setString(Utils::makeStr("%d", GuildCfgMgr::sBasicCfg.need_lvl));
  label(kCreatePanel, kNeededGold).setString(UIMgr::setShowNum(GuildCfgMgr::sBasicCfg.need_gold));
}

void GuildCreate::onMenuItemCreateClick() {
  // Checked again although the end of editing already did so, since that check only shows a tip
  // and does not keep the button from being pressed.
  if (!checkGuildNameIsAvailable(mName)) {
    // The tip alone passes; the hint in the box remains for an empty name.
    if (mName.empty() && mNameEditBox) mNameEditBox->setPlaceholder(localText(kTextPlaceholderEmpty));
    return;
  }
  req_create_guild request;
  request.name = mName;
  Tcp::send(request);
}

void GuildCreate::onMenuItemCloseClick() {
  // Looked up before the removal, because the panel may be destroyed by removeFromParent. After
  // that line only the local pointer is used, not a member of the panel.
  GuildList* list = uiMgr().find<GuildList>();
  removeFromParent();
  if (!list) return;
  list->mCreateLayer = nullptr;
  list->showEditBox();
}
