// The copy walk: each step enters the next copy of one kind with the game's own request, and the fight's result
// screen calls the next step.

#include <algorithm>
#include <set>

#include "common/Log.h"
#include "common/StringTokenizer.h"
#include "config/pve/DungeonCfg.h"
#include "config/pve/MysticalCopyCfg.h"
#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/GameManagers.h"
#include "features/arena/Arena.h"
#include "features/autotest/AutoTestMgr.h"
#include "features/autotest/AutoTestTexts.h"
#include "features/autotest/AutoTestUI.h"
#include "features/friendcopy/FriendCopy.h"
#include "features/guild/Guild.h"
#include "features/mysticalcopy/MysticalCopy.h"
#include "features/printcopy/PrintCopy.h"
#include "features/social/Social.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/Dungeon.h"
#include "protocol/messages/FamesHall.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"

using namespace autotest;

namespace {

// Dungeons are numbered from 1, so this is both the count and the last number.
constexpr int kDailyDungeons = 4;
constexpr int kFriendDungeons = 3;
constexpr int kFriendDungeonStride = 10;  // the scenes of one friend dungeon's floors in the list
// goNextCopy joins the lists into one row of scenes, and enterCopy divides by this to get back to
// the list.
constexpr int kMysticalCopiesPerList = 3;
// getDungeonLevelByIndex gives this for a dungeon that the walk skips; 0 is a different answer and
// means its first floor.
constexpr int kNoLevel = -1;

MainRole& role() { return *World::mMainRole; }

std::vector<int> scenesOfType(SceneType type) {
  std::vector<int> scenes;
  SceneCfg::findSceneForType(type, scenes);
  return scenes;
}

/// The first floor of the `dungeonId`th dungeon of `type`; 0 without a row.
int firstMap(SceneType type, int dungeonId) {
  const DungeonCfgDef* row = DungeonCfg::getDungeonCfg(type, dungeonId);
  return row ? row->firstmap : 0;
}

// For the requests that need nothing but a sceneId; their other fields keep their defaults.
template <typename Request>
void sendWithScene(int sceneId) {
  Request request;
  request.sceneId = sceneId;
  Tcp::send(request);
}

}  // namespace

std::string AutoTestUI::getCopyOperateTyeName(int kind) {
  // The range check guards the table, which is indexed by the kind itself, so kTextKindNames must
  // follow the order of the kinds. The starting value -1 ends up as the unknown kind.
  return localText(kind >= kOrdinary && kind <= kPetElite ? kTextKindNames[kind] : kTextUnknownKind);
}

// Reads mCopyOperateType for two of its filters, so the kind has to be set before the call.
std::vector<int> AutoTestUI::getOpenScene(const std::vector<int>& scenes) {
  std::vector<int> open;
  for (const int sceneId : scenes) {
    const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
    // A scene above the hero's level is skipped and not taken as the end, so later scenes with a
    // lower level still count.
    if (!scene || scene->getMinLevel() > role().getLvl()) continue;
    // Ordinary copies unlock in a chain, so the first locked one ends the list. With 105 as the
    // last finished copy, scenes that need 104 and 105 stay, and one that needs 106 stops the
    // loop.
    if (scene->getSceneType() == SceneType::NormalCopy && scene->preCopy > role().getLastFinishCopy()) break;
    if (mCopyOperateType == kMutantElite) {
      const MakeprintMgr* prints = MakeprintMgr::mCurrent;
      // Copies already completed are left out; without a manager nothing is known about them and
      // they stay.
      if (prints && prints->isHasCompleteCopy(sceneId)) continue;
    }
    if (mCopyOperateType == kFriendCopy && role().mTeamCopyMgr && role().mTeamCopyMgr->isCopyFinished(sceneId))
      continue;
    open.push_back(sceneId);
  }
  return open;
}

void AutoTestUI::gatherCompanions(bool dungeon) {
  // Friend copies and friend dungeons keep separate records of who has fought. Without the manager
  // the answer is false, so everyone counts as still free.
  const auto fought = [dungeon](int roleId) {
    if (dungeon) return role().mTeamDungeonMgr && role().mTeamDungeonMgr->isFighted(roleId);
    return role().mTeamCopyMgr && role().mTeamCopyMgr->isFighted(roleId);
  };
  mFriendListInfo.clear();
  mGuildFriendListInfo.clear();
  mCanFightFriendsListInfo.clear();

  // Remembers the friends, so that a guild member who is also a friend is listed once, as a
  // friend.
  std::set<int> friendIds;
  if (role().mFriendsMgr) {
    std::vector<obj_friendRoleinfo> friends = role().mFriendsMgr->getFriendsList();
    // Strongest first, and equals keep their order. The list is a local copy, so sorting leaves
    // the manager's own order alone.
    std::stable_sort(friends.begin(), friends.end(),
                     [](const auto& a, const auto& b) { return a.battleForce > b.battleForce; });
    for (const obj_friendRoleinfo& each : friends) {
      friendIds.insert(each.roleId);
      mFriendListInfo.push_back({.roleId = each.roleId,
                                 .name = each.name,
                                 .templateId = each.templateId,
                                 .level = each.level,
                                 .fought = fought(each.roleId),
                                 .intimacy = each.intimacy,
                                 .battleForce = each.battleForce});
    }
  }
  if (const GuildMemberMgr* guild = GuildMemberMgr::mCurrent) {
    std::vector<GuildMemberData> members = guild->getGuildMemberList();
    std::stable_sort(members.begin(), members.end(),
                     [](const auto& a, const auto& b) { return a.battleForce > b.battleForce; });
    for (const GuildMemberData& member : members) {
      // The hero is a guild member too and can't be the companion, hence the check against the own
      // id.
      if (member.roleId == role().getServerInstID() || friendIds.contains(member.roleId)) continue;
      mGuildFriendListInfo.push_back({.roleId = member.roleId,
                                      .name = member.name,
                                      .templateId = member.templateId,
                                      .level = member.level,
                                      .fought = fought(member.roleId),
                                      .battleForce = member.battleForce});
    }
  }
  for (const teamInfor& each : mFriendListInfo) {
    if (!each.fought) mCanFightFriendsListInfo.push_back(each);
  }
  // Guild members come after the friends whatever their strength, and the entry takes the front.
  // With friends A at 900, already fought, and B at 700, and guild member C at 1200, the list is
  // B, C and B is asked.
  mCanFightFriendsListInfo.insert(mCanFightFriendsListInfo.end(), mGuildFriendListInfo.begin(),
                                  mGuildFriendListInfo.end());
}

void AutoTestUI::walkKind(int kind) {
  // The kind goes first, as goNextCopy picks its list by it and getOpenScene filters by it.
  mCopyOperateType = kind;
  mSelectedCopyId = 0;
  goNextCopy();
}

// Takes one step: it counts the cycle down, builds the list of the current kind afresh, moves the
// position on by one and sends the entry. The list is rebuilt at each step because the hero's
// level and finished copies may have changed since the last fight. The arena, statue, hall and pet
// kinds leave inside the switch, as they have no position in a scene list.
void AutoTestUI::goNextCopy() {
  if (mIsCopyCycle) {
    // Counted down before anything is sent. A typed "3" lets three calls through, leaving "2", "1"
    // and "0", and the fourth returns here; a step that is refused later has still used up its
    // turn.
    const int left = getIntFromString(mInputCopyCycleNum);
    if (left <= 0) return;
    mInputCopyCycleNum = getStringFromInt(left - 1);
  }

  switch (mCopyOperateType) {
    case kOrdinary: mCurrCopyTargetScenes = getOpenScene(mStCopyTargetScenes); break;
    case kElite:
      mELiteCopyTargetScenes = scenesOfType(SceneType::EliteCopy);
      mCurrCopyTargetScenes = getOpenScene(mELiteCopyTargetScenes);
      break;
    case kMutantElite:
      mEnDrawingCopyTargetScenes = scenesOfType(SceneType::BlueprintCopy);
      mCurrCopyTargetScenes = getOpenScene(mEnDrawingCopyTargetScenes);
      break;
    case kFriendCopy:
      mTeamCopyTargetScenes = scenesOfType(SceneType::HireCopy);
      mCurrCopyTargetScenes = getOpenScene(mTeamCopyTargetScenes);
      // The companions are gathered anew for each step, so a friend who fought in the last one
      // drops out.
      gatherCompanions(false);
      break;
    case kMysticalCopy: {
      std::vector<int> copies;
      for (const int index : mMysticalCopyIndex) {
        const MysticalCopyListCfgDef* list = MysticalCopyListCfg::getCfg(index);
        if (!list) continue;
        const StringTokenizer ids(list->copylist, ";");
        for (const std::string& id : ids.tokens()) {
          // Empty or non-numeric parts convert to 0 and are dropped. The way back from a scene to
          // its list in enterCopy holds only while each list adds three scenes.
          if (const int sceneId = getIntFromString(id); sceneId > 0) copies.push_back(sceneId);
        }
      }
      mEChangeMysticalCopyTargetScenes = copies;
      mCurrCopyTargetScenes = std::move(copies);
      break;
    }
    case kDailyDungeon:
      mDailyUndergroundCityTargetScenes = scenesOfType(SceneType::Dungeon);
      // Not filtered by getOpenScene: enterDailyDungeon asks the dungeon manager which dungeon can
      // be entered.
      mCurrCopyTargetScenes = mDailyUndergroundCityTargetScenes;
      break;
    case kFriendDungeon:
      mTeamUndergroundCityTargetScenes = scenesOfType(SceneType::FriendDungeon);
      mCurrCopyTargetScenes = mTeamUndergroundCityTargetScenes;
      gatherCompanions(true);
      break;
    case kDailyArena: return fightFirstOpponent();
    case kDefendStatue: Tcp::send(req_get_towerdefense_data{}); return;
    case kFamousHall: {
      req_fameshall_player_data request;
      request.listVersion = 0;
      Tcp::send(request);
      return;
    }
    // mcopyId starts at 0 and is raised first, so the first step runs with 1.
    // AutoTestMgr::mCurrent must exist by then.
    case kPetElite: ++mcopyId; return onHandlePetElite(mcopyId, AutoTestMgr::mCurrent->mAutoPetElite.mPetIds);
    default: break;
  }

  // Another hero starts the walk from the first copy.
  if (mLastRoleId != 0 && mLastRoleId != role().getServerInstID()) mSelectedCopyId = 0;
  // Recorded after the comparison above, which would otherwise find no change of hero.
  mLastRoleId = role().getServerInstID();

  const std::vector<int>& copies = mCurrCopyTargetScenes;
  if (copies.empty()) return failTip(kTextNoCopies);
  // With copies 101, 102 and 103, position 0 is not found and becomes 101, 101 moves on to 102,
  // and 103 is the last, so the walk ends with a tip.
  auto at = std::find(copies.begin(), copies.end(), mSelectedCopyId);
  if (at != copies.end() && std::next(at) == copies.end()) return failTip(kTextAllTested);
  if (at != copies.end()) mSelectedCopyId = *std::next(at);
  if (mSelectedCopyId <= 0) mSelectedCopyId = copies.front();

  // The position goes in by reference and may come back changed, so mEntered is filled afterwards
  // from what was really entered. After a false, mEntered still describes the copy before.
  if (!enterCopy(mSelectedCopyId)) return;
  mEntered = {.cityId = role().getSceneID(),
              .cityName = sceneName(role().getSceneID()),
              .copyId = mSelectedCopyId,
              .copyName = sceneName(mSelectedCopyId)};
  Log::info("test tool: cityId={}, cityName={}, copyId={}, copyName={}, lastCopyId={}", mEntered.cityId,
            mEntered.cityName, mEntered.copyId, mEntered.copyName, mEntered.lastCopyId);
  successTip(kTextEntered, mEntered.copyName, mEntered.copyId);
}

bool AutoTestUI::enterCopy(int& position) {
  // Kept because a cycle may replace the position below, while the mystical copies need the list's
  // own scene to find their index.
  const int walked = position;
  // A cycle enters the typed copy each time.
  if (mIsCopyCycle && position > 0 && mCopyOperateType >= kOrdinary && mCopyOperateType <= kMysticalCopy) {
    position = getIntFromString(mInputCopyid);
  }
  switch (mCopyOperateType) {
    case kOrdinary:
      // A lock that can't be taken means that no entry is sent, so the step ends without a tip.
      if (!Utils::lockTcpMsg(RequestLock::EnterGeneralCopy)) return false;
      sendWithScene<req_enter_general_copy>(position);
      break;
    case kElite: sendWithScene<req_enter_elitecopy>(position); break;
    case kMutantElite: sendWithScene<req_begin_printcopy>(position); break;
    case kFriendCopy:
      // failTip gives no value, so the comma supplies the false.
      if (mCanFightFriendsListInfo.empty()) return failTip(kTextNoCompanion), false;
      if (!role().mTeamCopyMgr) return false;
      role().mTeamCopyMgr->readyIntoTeamCopy(position, mCanFightFriendsListInfo.front().roleId);
      break;
    case kMysticalCopy: {
      const auto at = std::find(mCurrCopyTargetScenes.begin(), mCurrCopyTargetScenes.end(), walked);
      if (at == mCurrCopyTargetScenes.end()) return false;
      // The fifth scene sits at 4, and 4 / 3 is 1, so it belongs to the second index in
      // mMysticalCopyIndex.
      const auto list = static_cast<size_t>(at - mCurrCopyTargetScenes.begin()) / kMysticalCopiesPerList;
      if (list >= mMysticalCopyIndex.size()) return failTip(kTextNoCopies), false;
      MysticalCopyMgr::mCurrent->reqEnterMysticalCopy(mMysticalCopyIndex[list], position, false);
      break;
    }
    case kDailyDungeon: return enterDailyDungeon(position);
    case kFriendDungeon: return enterFriendDungeon(position);
    default: return true;
  }
  // The two dungeon kinds return above and record the town themselves.
  coreSide().setLastTownId(role().getSceneID());
  return true;
}

// Enters the first of the four dungeons that has a level. The map sent and the position handed
// back can differ: the map may be a deeper floor, while the position names the dungeon's first
// floor.
bool AutoTestUI::enterDailyDungeon(int& position) {
  int dungeon = kDailyDungeons;
  int map = kNoLevel;
  if (const DungeonMgr* dungeons = role().mDungeonMgr) {
    for (int each = 1; each <= kDailyDungeons; ++each) {
      const int level = dungeons->getDungeonLevelByIndex(each);
      if (level == kNoLevel) continue;
      dungeon = each;
      // A level other than 0 is itself the scene to enter. If dungeon 1 gives -1 and dungeon 2
      // gives 0, the request takes the first floor of dungeon 2.
      map = level == 0 ? firstMap(SceneType::Dungeon, each) : level;
      break;
    }
  }
  // The walk's position names the dungeon's first floor, for the log and the tip.
  const std::vector<int>& floors = mDailyUndergroundCityTargetScenes;
  const int first = firstMap(SceneType::Dungeon, dungeon);
  // front() needs a list with entries; goNextCopy has already turned back on an empty one.
  position = std::find(floors.begin(), floors.end(), first) != floors.end() ? first : floors.front();

  if (!Utils::lockTcpMsg(RequestLock::BeginNormalDunge)) return false;
  coreSide().setIsFirstInDungeon(true);
  coreSide().setLastTownId(role().getSceneID());
  req_begin_normal_dunge request;
  // A cycle sends the typed scene instead of the one found above.
  request.sceneId = mIsCopyCycle && position > 0 ? getIntFromString(mInputCopyid) : map;
  Tcp::send(request);
  return true;
}

bool AutoTestUI::enterFriendDungeon(int& position) {
  TeamDungeonMgr* dungeons = role().mTeamDungeonMgr;
  if (!dungeons) return false;
  for (int dungeon = 1; dungeon <= kFriendDungeons; ++dungeon) {
    // Dungeons 1, 2 and 3 begin at places 0, 10 and 20 of the list, so this relies on ten floors
    // each, in order.
    const int floor = (dungeon - 1) * kFriendDungeonStride;
    if (floor >= std::ssize(mCurrCopyTargetScenes)) return failTip(kTextNoCopies), false;
    position = mCurrCopyTargetScenes[static_cast<size_t>(floor)];
    // A dungeon left half way is taken up again before any check of entries or companions.
    if (dungeons->isHalfWayQuit(dungeon)) {
      if (!World::roleBagIsEmpty()) return false;
      const int record = dungeons->getRecordByIndex(dungeon);
      // A record of 0 means that no floor was kept, so the dungeon starts from its first floor.
      const int map = record != 0 ? record : firstMap(SceneType::FriendDungeon, dungeon);
      if (!Utils::lockTcpMsg(RequestLock::BeginFriendDunge)) return false;
      coreSide().setLastTownId(role().getSceneID());
      req_begin_friend_dunge request;
      request.sceneId = map;
      // The companion of the earlier run goes along again; -1 stands when none was recorded.
      request.partnerId = mFriendLastTime;
      Tcp::send(request);
      return true;
    }
    if (!dungeons->isNewFight(dungeon)) continue;
    if (dungeons->getLeftTimes() <= 0) {
      failTip(kTextNoEntriesLeft);
      // Goes on instead of giving up, because a later dungeon may have been left half way, and
      // that branch needs no entry.
      continue;
    }
    if (mCanFightFriendsListInfo.empty()) return failTip(kTextNoCompanion), false;
    coreSide().setLastTownId(role().getSceneID());
    dungeons->readyIntoTeamDungeon(position, mCanFightFriendsListInfo.front().roleId);
    return true;
  }
  return false;
}

// Needs the opponents from the server's answer in mPvpRoles and takes the first, the same one that
// addAward later names in the report.
void AutoTestUI::fightFirstOpponent() {
  if (mPvpRoles.empty()) return failTip(kTextNoOpponent);
  PvPMgr::mCurrent->reqBeginPvp(mPvpRoles.front().roleId);
  Utils::unLockTcpMsg(RequestLock::BeginPvp);
  // Only the city is set, since an arena fight has no copy; the copy fields keep their earlier
  // values.
  mEntered.cityId = role().getSceneID();
  mEntered.cityName = sceneName(mEntered.cityId);
}
