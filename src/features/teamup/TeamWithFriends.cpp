/*
 * Runs the panel that lists friends or guild members and acts on the one chosen. The opener sets
 * mKind, and one of the two list methods clears the table, sorts the roles, turns them into cards
 * and adds them. The choice itself lives in TeamTableView's static index and role id, or in
 * mWorshipTarget for worship, and the buttons read it from there to enter a copy, sweep, bless or
 * worship. mKind decides the captions, the buttons, whose record of today's fights counts and what
 * Go does, so it must be set before the controls and the list are made.
 */
#include "features/teamup/TeamWithFriends.h"

#include <algorithm>

#include "common/MultiLanguageAdapter.h"
#include "config/pve/DungeonCfg.h"
#include "config/pve/WaveCfg.h"
#include "config/world/SceneCfg.h"
#include "core/role/MainRole.h"
#include "engine/widgets/MenuItem.h"
#include "features/GameManagers.h"
#include "features/UiMessage.h"
#include "features/copy/Copy.h"
#include "features/dungeon/Dungeon.h"
#include "features/friendcopy/FriendCopy.h"
#include "features/guild/Guild.h"
#include "features/social/Social.h"
#include "features/sweep/Sweep.h"
#include "features/teamup/TeamTableView.h"
#include "features/teamup/TeamUp.h"
#include "hooks/Events.h"
#include "protocol/messages/CrossServerWar.h"
#include "protocol/messages/Guild.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/MaskingButton.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  // Lookups name the whole path: the tabs lie under kTabs and the buttons under kButtons, both
  // under kMain.
  kMain = 1700,
    kText = 1701, kTabs = 1710, kFriendsTab = 1711, kGuildTab = 1712, kCaption = 1768, kSecondCaption = 1777,
    kBlessDecoration = 1778, kTabDecoration = 1779, kTabDecoration2 = 1780, kSweepDecoration = 1781, kNoGuild = 1782,
    kButtons = 1790, kGo = 1791, kBless = 1792, kSweep = 1793, kSweepOff = 1794,
};
// clang-format on

enum TextId {
  kTextTakeAFriend = 66154,
  kTextOk = 10002,
  kTextWorship = 68137,
  kTextBlessWho = 60008,
  kTextFreeBlessing = 60021,
  kTextPaidBlessing = 60022,
  kTextNoneChosen = 68436,
  kTextAllFoughtToday = 77020,
  kTextJoinAGuild = 66056,
  kTextNoOtherMember = 75961,
  kTextSweeping = 12853,
  kTextNotPassed = 40707,
};

constexpr int kDepth = 251;
constexpr int kMaskPriority = -128;

// Dereferences without a test, so the main role must exist; onExit tests World::mMainRole itself
// for that reason.
MainRole& role() { return *World::mMainRole; }

/// Why nobody can go in yet: a friend to choose, or, where every friend has gone in today, that.
int noneChosenReason(const TeamTableView& table) {
  const std::vector<teamInfor>& cards = table.cards();
  // The test for an empty list is needed because all_of is true of no cards, which would report
  // that everyone has fought.
  const bool allFought =
      !cards.empty() && std::all_of(cards.begin(), cards.end(), [](const teamInfor& card) { return card.fought; });
  return allFought ? kTextAllFoughtToday : kTextNoneChosen;
}

// An offlineTime of 0 means online. The fought flag stays false here and is set by
// showFriendsListByScene; the blessing list leaves it so.
teamInfor cardOf(const GuildMemberData& member) {
  return {.roleId = member.roleId,
          .name = member.name,
          .templateId = member.templateId,
          .level = member.level,
          .blessable = member.offlineTime == 0,
          .battleForce = member.battleForce};
}

teamInfor cardOf(const obj_friendRoleinfo& friendRecord) {
  return {.roleId = friendRecord.roleId,
          .name = friendRecord.name,
          .templateId = friendRecord.templateId,
          .level = friendRecord.level,
          .intimacy = friendRecord.intimacy,
          .battleForce = friendRecord.battleForce};
}

/// Whether the role went into this kind of copy with the player today.
bool hasFought(int kind, int roleId) {
  // Each kind of copy keeps its own record, so a friend used up in one may still be free in
  // another. Blessing and worship have none and count nobody as fought.
  switch (kind) {
    case TeamWithFriends::kFriendTeamCopy: return role().mTeamCopyMgr->isFighted(roleId);
    case TeamWithFriends::kFriendDungeon: return role().mTeamDungeonMgr->isFighted(roleId);
    case TeamWithFriends::kPetDungeon: return role().mPetDungeonMgr->isFighted(roleId);
    default: return false;
  }
}

/// The row of the dungeon chosen on the open dungeons' screen, or null.
const DungeonCfgDef* chosenDungeon() {
  int dungeonId = 0;
  // The answer is written through the pointer to the local while the event is published. If nobody
  // answers, the id stays 0 and the result is null, which callers must test.
  events::publish(TeamUpDungeonWanted{&dungeonId});
  return dungeonId != 0 ? DungeonCfg::getDungeonCfg(dungeonId) : nullptr;
}

}  // namespace

ZORQ_SCREEN(TeamWithFriends, .layout = "TeamWithFriends.layout", .depth = kDepth, .mode = ScreenMode::Registered);

void showTeamWithFriendsUI(SceneType kind) {
  if (uiMgr().find<TeamWithFriends>()) return;
  // The scene type's number becomes mKind unchanged, so the values of Kind must match those of
  // SceneType. It is handed over with show because createControl, called from onEnter, reads it.
  uiMgr().show<TeamWithFriends>([kind](TeamWithFriends& panel) { panel.mKind = static_cast<int>(kind); });
}

// If a panel is already open it keeps its own mKind, and only its list is filled again.
void showTeamWithFriendsList(SceneType kind) {
  showTeamWithFriendsUI(kind);
  if (TeamWithFriends* panel = uiMgr().find<TeamWithFriends>()) panel->showFriendsListByScene(true);
}

TeamWithFriends::TeamWithFriends() {
  on("onMenuItemCloseClicked", &TeamWithFriends::onMenuItemCloseClicked);
  on("onMenuItemFriendListClicked", [this] {
    // showFriendsListByScene sets the index itself only for the three copy kinds. For the others
    // this reset keeps a tick from the former list off the new one.
    TeamTableView::mCellClickedIndex = TeamTableView::kNone;
    showFriendsListByScene(true);
  });
  on("onMenuItemGuildListClicked", [this] {
    TeamTableView::mCellClickedIndex = TeamTableView::kNone;
    showFriendsListByScene(false);
  });
  on("onMenuItemGoToItemCopyClicked", &TeamWithFriends::onMenuItemGoToItemCopyClicked);
  on("onMenuItemSweepCopyClicked", &TeamWithFriends::onMenuItemSweepCopyClicked);
  on("onMenuItemSweepCopyOffClicked", &TeamWithFriends::onMenuItemSweepCopyOffClicked);
  on("onMenuItemBlessClicked", &TeamWithFriends::onMenuItemBlessClicked);
  MaskingButton::createMaskingButton(this, screenCenter(), 0, kMaskPriority);
  // Made here but attached in createControl. Its constructor also clears the shared choice, so the
  // panel opens with nobody chosen.
  mTable = make<TeamTableView>();
}

void TeamWithFriends::onEnter() {
  UILayer::onEnter();
  createControl();
  if (FriendsMgr* friends = role().mFriendsMgr) friends->addListener(this);
}

void TeamWithFriends::onExit() {
  // The role and its friends' manager are tested because either may be null by now, and role()
  // would dereference a null pointer.
  if (World::mMainRole && World::mMainRole->mFriendsMgr) {
    World::mMainRole->mFriendsMgr->removeListener(this);
  }
  UILayer::onExit();
}

void TeamWithFriends::recv(int event, int roleId, Point, int) {
  if (event == static_cast<int>(UiMessage::FriendIntimacyChanged)) refreshData(roleId);
}

void TeamWithFriends::createControl() {
  // The table must be a direct child of this panel, since it finds the kind through its parent.
  // The test keeps it from being added twice if the panel enters again.
  if (!mTable->getParent()) addChild(mTable);
  mTable->setPosition({});
  // The sweep parts are hidden for every kind first, and only the friend team copy shows them
  // again.
  node(kMain, kButtons, kSweep).setVisible(false);
  node(kMain, kButtons, kSweepOff).setVisible(false);
  node(kMain, kSweepDecoration).setVisible(false);
  switch (mKind) {
    case kFriendTeamCopy: {
      label(kMain, kCaption).setString(localText(kTextTakeAFriend));
      node(kMain, kButtons, kSweep).setVisible(true);
      node(kMain, kButtons, kSweepOff).setVisible(true);
      node(kMain, kSweepDecoration).setVisible(true);
      // Sweep is enabled only if the chosen copy is finished. Otherwise a tap is answered by
      // onMenuItemSweepCopyOffClicked with a tip. The order of the tests keeps mCurrent from being
      // used while null.
      menuItem(kMain, kButtons, kSweep)
          .setEnabled(isCopyChooserOpen() && SweepMgr::mCurrent &&
                      SweepMgr::mCurrent->IsCopyFinish(chooserChosenCopy()));
      break;
    }
    case kFriendDungeon:
    case kPetDungeon: label(kMain, kCaption).setString(localText(kTextOk)); break;
    case kWorship:
      label(kMain, kSecondCaption).setString(localText(kTextWorship));
      node(kMain, kText).setVisible(false);
      break;
    default: break;
  }
}

// The tab of the list on show is the disabled one: showing friends passes false, which turns the
// friends' tab off and the guild's on.
void TeamWithFriends::setFriendImageIsEnable(bool enabled) {
  menuItem(kMain, kTabs, kFriendsTab).setEnabled(enabled);
  menuItem(kMain, kTabs, kGuildTab).setEnabled(!enabled);
}

void TeamWithFriends::addTeamInfor(const teamInfor& card) { mTable->addTeamInfor(card); }

void TeamWithFriends::showFriendsListByScene(bool friends) {
  // The old table must go before mShowIntimacy changes, so that the cards added below get cells of
  // the right layout.
  mTable->clearData();
  mTable->mShowIntimacy = friends;
  setFriendImageIsEnable(!friends);

  std::vector<teamInfor> cards;
  if (friends) {
    std::vector<obj_friendRoleinfo> list = role().mFriendsMgr->getFriendsList();
    // The list is a local copy, so sorting leaves the friends' manager's order alone; friends of
    // equal battle force keep their order.
    std::stable_sort(list.begin(), list.end(), [](const obj_friendRoleinfo& a, const obj_friendRoleinfo& b) {
      return a.battleForce > b.battleForce;
    });
    for (const obj_friendRoleinfo& each : list) cards.push_back(cardOf(each));
  } else if (GuildMemberMgr::mCurrent) {
    // The guild's members by battle force, without the player and the player's friends.
    std::vector<GuildMemberData> members = GuildMemberMgr::mCurrent->getGuildMemberList();
    std::stable_sort(members.begin(), members.end(),
                     [](const GuildMemberData& a, const GuildMemberData& b) { return a.battleForce > b.battleForce; });
    const FriendsMgr* friendsOfRole = role().mFriendsMgr;
    for (const GuildMemberData& member : members) {
      if (member.roleId == role().getServerInstID()) continue;
      if (friendsOfRole && friendsOfRole->getFrinedInfo(member.roleId)) continue;
      cards.push_back(cardOf(member));
    }
  }
  for (teamInfor& card : cards) card.fought = hasFought(mKind, card.roleId);
  // The guild's tab found empty says why: the hero is in no guild, or the guild has no one else to come along.
  Label& empty = label(kMain, kNoGuild);
  empty.setVisible(!friends && (role().mGuildID == 0 || cards.empty()));
  empty.setString(localText(role().mGuildID == 0 ? kTextJoinAGuild : kTextNoOtherMember));

  // The first card not yet fought opens ticked, and the tick is the choice: OK takes that friend without a tap.
  if (mKind == kFriendTeamCopy || mKind == kFriendDungeon || mKind == kPetDungeon) {
    const auto free = std::find_if(cards.begin(), cards.end(), [](const teamInfor& card) { return !card.fought; });
    // Covers an empty list as well as one where all have fought. Clearing both values makes Go and
    // Sweep answer with the reason instead of using a role from an earlier list.
    if (free == cards.end()) {
      TeamTableView::mFriendID = TeamTableView::kNone;
      TeamTableView::mCellClickedIndex = TeamTableView::kNone;
    } else {
      // The free card changes places with the front one. With A and B fought and C and D free, the
      // order A B C D becomes C B A D, mFriendID is C's role id and the index is 0. If the front
      // card is free already, nothing moves.
      std::iter_swap(cards.begin(), free);
      TeamTableView::mFriendID = cards.front().roleId;
      TeamTableView::mCellClickedIndex = 0;
    }
  }
  // Added only after the choice is set, because each addition reloads the table and fillCell reads
  // the chosen index.
  for (const teamInfor& card : cards) addTeamInfor(card);
}

// Called when the guild hall opens the panel and again after each blessing, so that the cards are
// drawn with the new state. initBlessUI comes first because it sets the kind by which the cards
// are greyed. Without a member manager the list stays empty.
void TeamWithFriends::showGuildMemberBlessTo() {
  initBlessUI();
  mTable->clearData();
  mTable->mShowIntimacy = false;
  if (!GuildMemberMgr::mCurrent) return;
  std::vector<GuildMemberData> members = GuildMemberMgr::mCurrent->getGuildMemberList();
  std::erase_if(members, [](const GuildMemberData& member) { return member.roleId == role().getServerInstID(); });
  // Online ones first, then by the last time offline, latest first.
  std::stable_sort(members.begin(), members.end(), [](const GuildMemberData& a, const GuildMemberData& b) {
    // Online members have offlineTime 0 and would come last in a descending order, so they are
    // compared apart. Times 500, 0, 900 are sorted as 0, 900, 500.
    if ((a.offlineTime == 0) != (b.offlineTime == 0)) return a.offlineTime == 0;
    return a.offlineTime > b.offlineTime;
  });
  for (const GuildMemberData& member : members) addTeamInfor(cardOf(member));
}

void TeamWithFriends::initBlessUI() {
  // Turns the panel into the blessing one whatever kind it was opened with. The tabs are hidden
  // below, so the player cannot switch to another list.
  mKind = kGuildBless;
  for (const Tag tag : {kTabs, kTabDecoration, kTabDecoration2}) node(kMain, tag).setVisible(false);
  const ChallengeGuildCfg* training = ChallengeCfg::getGuildDef();
  const int blessed = GuildPlayerMgr::mCurrent ? GuildPlayerMgr::mCurrent->mData.blessCount : 0;
  // With a blessedNum of 3, a count of 2 still shows the free text and a count of 3 shows the
  // price. Without a guild row the free text is used, and training is not read.
  label(kMain, kText)
      .setString(!training || blessed < training->blessedNum ? localText(kTextFreeBlessing)
                                                             : localText(kTextPaidBlessing, training->blessingRmb));
  label(kMain, kSecondCaption).setString(localText(kTextBlessWho));
  node(kMain, kCaption).setVisible(false);
  node(kMain, kBlessDecoration).setVisible(true);
  node(kMain, kButtons, kGo).setVisible(false);
  node(kMain, kButtons, kBless).setVisible(true);
}

// The card is replaced where it stands and the list is not sorted again, so the chosen index still
// means the same role.
void TeamWithFriends::refreshData(int roleId) {
  const obj_friendRoleinfo* friendRecord = role().mFriendsMgr->getFrinedInfo(roleId);
  if (!friendRecord) return;
  teamInfor card = cardOf(*friendRecord);
  card.fought = hasFought(kFriendTeamCopy, roleId);
  mTable->refreshData(card);
}

void TeamWithFriends::onMenuItemCloseClicked() { close(); }

void TeamWithFriends::onMenuItemGoToItemCopyClicked() {
  if (mKind == kWorship) {
    // A tapped card wins. With no tap the front card is taken, the one the table ticks by itself,
    // and with no cards the target stays 0.
    const int target = mWorshipTarget != 0 || mTable->cards().empty() ? mWorshipTarget : mTable->cards().front().roleId;
    // Without a card there is nobody to worship: the panel only closes.
    if (target != 0) {
      req_worship request;
      request.roleId = target;
      Tcp::send(request);
    }
    return close();
  }
  // From here on the choice is the shared mFriendID, set by a tap or by showFriendsListByScene.
  if (TeamTableView::mFriendID == TeamTableView::kNone) return failTip(noneChosenReason(*mTable));
  switch (mKind) {
    case kFriendTeamCopy: {
      const int copyId = chooserChosenCopy();
      // Ends without a tip of its own, and the panel stays open with the choice kept.
      if (copyId == -1 || !World::roleBagIsEmpty()) return;
      return role().mTeamCopyMgr->readyIntoTeamCopy(copyId, TeamTableView::mFriendID);
    }
    case kFriendDungeon: {
      const DungeonCfgDef* row = chosenDungeon();
      if (!row || !World::roleBagIsEmpty()) return;
      // The dungeon is entered by the row's firstmap, not by the dungeon's id.
      return role().mTeamDungeonMgr->readyIntoTeamDungeon(row->firstmap, TeamTableView::mFriendID);
    }
    case kPetDungeon: {
      const DungeonCfgDef* row = chosenDungeon();
      if (!row) return;
      return role().mPetDungeonMgr->readyIntoPetDungeon(row->firstmap, TeamTableView::mFriendID);
    }
    default: return;
  }
}

void TeamWithFriends::onMenuItemSweepCopyClicked() {
  if (TeamTableView::mFriendID == TeamTableView::kNone) return failTip(noneChosenReason(*mTable));
  if (!isCopyChooserOpen()) return;
  const int copyId = chooserChosenCopy();
  const SceneCfgDef* copy = SceneCfg::getCfg(copyId);
  if (!copy) return;
  // Having exactly the cost is enough: with a cost of 12, 12 goes on and 11 opens the energy
  // dialog.
  if (role().getFat() < copy->energyConsumption) return uiMgr().showAddEnergyDialog();
  SweepMgr::mCurrent->mFriendId = TeamTableView::mFriendID;
  SweepMgr::mCurrent->reqHangUp(copyId, TeamTableView::mFriendID, 1);
  // Shown as soon as the request is made, without waiting for an answer.
  successTip(kTextSweeping);
}

void TeamWithFriends::onMenuItemSweepCopyOffClicked() {
  if (isCopyChooserOpen() && SweepMgr::mCurrent && !SweepMgr::mCurrent->IsCopyFinish(chooserChosenCopy()))
    failTip(kTextNotPassed);
}

// The panel stays open after the request. The list is built again when GuildMemberBlessed arrives,
// which calls showGuildMemberBlessTo.
void TeamWithFriends::onMenuItemBlessClicked() {
  if (TeamTableView::mFriendID == TeamTableView::kNone) return;
  req_guild_bless request;
  request.roleId = TeamTableView::mFriendID;
  Tcp::send(request);
}
