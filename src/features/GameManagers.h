#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/Poster.h"
#include "core/World.h"
#include "features/UiMessage.h"

class TaskDialog;
class TaskUI;

// Where the managers of the features are found, and what the features keep beside them for the game of one stay.
// Naming a class here declares it, so this header includes none of them. `Game` (app/game/Game.h) derives from
// GameManagers and World, so that app names them `Game::mRankMgr`; a feature names them `GameManagers::mRankMgr` and
// `World::mMainRole`, as it cannot include app. app/game/GameManagers.cpp makes the game's own managers; each
// feature's declaration (hooks/Feature.h) makes its own. The slots here are those still to move: a feature keeps its
// manager's slot in the manager's own class (`MailMgr::mCurrent`), reached through the feature's public header
// (CONTRIBUTING.md, "Adding a feature"), so that adding or changing one rebuilds only what includes that feature.

/// Owns managers that are reached through plain pointers. They are deleted in the order in which they were made, and
/// each pointer turns null as its manager goes.
class ManagerOwner {
 public:
  ManagerOwner() = default;
  ManagerOwner(const ManagerOwner&) = delete;
  ManagerOwner& operator=(const ManagerOwner&) = delete;
  ~ManagerOwner() { deleteAll(); }

  template <typename Manager>
  void make(Manager*& slot) {
    slot = new Manager();
    mDeleters.emplace_back([&slot] {
      delete slot;
      slot = nullptr;
    });
  }
  void deleteAll();

 private:
  std::vector<std::function<void()>> mDeleters;
};

/// The managers of the activities.
class ActivityMgr {
 public:
  class MakeprintMgr* mMakeprintMgr = nullptr;
  class WorldBossMgr* mWorldBossMgr = nullptr;
  class PetCopyMgr* mPetCopyMgr = nullptr;
  class DefendStatueMgr* mDefendStatueMgr = nullptr;
  class MysticalCopyMgr* mMysticalCopyMgr = nullptr;
  class PetArenaMgr* mPetArenaMgr = nullptr;
  class LimitTimerMgr* mLimitTimerMgr = nullptr;
  class DiceGameMgr* mDiceGameMgr = nullptr;
  class ChallengeMgr* mChallengeMgr = nullptr;
  class PetEliteMgr* mPetEliteMgr = nullptr;
  class SynArenaMgr* mSynArenaMgr = nullptr;
  class TreasureFightMgr* mTreasureFightMgr = nullptr;
  class TreasureManorsMgr* mTreasureManorsMgr = nullptr;
  class TreasureScoreMgr* mTreasureScoreMgr = nullptr;
  class monthCardMgr* mMonthCardMgr = nullptr;
  class chargeActivityMgr* mChargeActivityMgr = nullptr;
  class SyncTeamCopyMgr* mSyncTeamCopyMgr = nullptr;
  class FunnyActStateMgr* mFunnyActStateMgr = nullptr;
  class PetAdventureMgr* mPetAdventureMgr = nullptr;
};

/// The managers of the small systems.
class TinySystemMgr {
 public:
  class LoginAward* mLoginAward = nullptr;
  class CheckPlayerMgr* mCheckPlayerMgr = nullptr;
  class ActivityEffectMgr* mActivityEffectMgr = nullptr;
  class ChatDataMgr* mChatDataMgr = nullptr;
  class RoleAwardMgr* mRoleAwardMgr = nullptr;
  class RoleBattleFoceMgr* mRoleBattleFoceMgr = nullptr;
  class TitleTipMgr* mTitleTipMgr = nullptr;
};

/// The part of Game that holds its managers: `GameManagers::mRankMgr`. All are null while no game exists.
class GameManagers {
 public:
  static inline class PvPMgr* mPvPMgr = nullptr;
  static inline class MainRolePropCheck* mMainRolePropCheck = nullptr;
  static inline TinySystemMgr* mTinySystemMgr = nullptr;
  static inline ActivityMgr* mActivityMgr = nullptr;
  static inline class RankMgr* mRankMgr = nullptr;
  static inline class PetMatchMgr* mPetMatchMgr = nullptr;
  static inline class GuildListMgr* mGuildListMgr = nullptr;
  static inline class GuildMemberMgr* mGuildMemberMgr = nullptr;
  static inline class GuildApplyMgr* mGuildApplyMgr = nullptr;
  static inline class GuildNewsMgr* mGuildNewsMgr = nullptr;
  static inline class GuildRoomMgr* mGuildRoomMgr = nullptr;
  static inline class GuildPlayerMgr* mGuildPlayerMgr = nullptr;
  static inline class GuildShopMgr* mGuildShopMgr = nullptr;
  static inline class LotteryMgr* mLotteryMgr = nullptr;
  static inline class DailyAnswerMgr* mDailyAnswerMgr = nullptr;
  static inline class QueenBlessingMgr* mQueenBlessingMgr = nullptr;
  static inline class MySticMerchantMgr* mMySticMerchantMgr = nullptr;
  static inline class CapsuleToyMgr* mCapsuleToyMgr = nullptr;
  static inline class WardrobeMgr* mWardrobeMgr = nullptr;
  static inline class PetTotemMgr* mPetTotemMgr = nullptr;
  static inline class PetCollectMgr* mPetCollectMgr = nullptr;
  static inline class Poster* mUpdateUIPoster = nullptr;
  static inline class FriendInviteCodeMgr* mFriendInviteCodeMgr = nullptr;
  static inline class WeaponEnchantMgr* mWeaponEnchantMgr = nullptr;
  static inline class FashionCollectMgr* mFashionCollectMgr = nullptr;
  static inline class TwistEggMgr* mTwistEggMgr = nullptr;
  static inline class RetinueMgr* mRetinueMgr = nullptr;
  static inline class CrossServiceWarMgr* mCrossServiceWarMgr = nullptr;
  static inline class NewGuildMgr* mNewGuildMgr = nullptr;
  static inline class ZodiacStoreMgr* mZodiacStoreMgr = nullptr;
  static inline class TreviMgr* mTreviMgr = nullptr;
  static inline class FirstChargeAwardMgr* mFirstChargeAwardMgr = nullptr;
  static inline class ZodiacCopyMgr* mZodiacCopyMgr = nullptr;
  static inline class WingMgr* mWingMgr = nullptr;
  static inline class PetSystemMgr* mPetSystemMgr = nullptr;
  static inline class KingsWarsMgr* mKingsWarsMgr = nullptr;
  static inline class MountMgr* mMountMgr = nullptr;
  static inline class SweepMgr* mSweepMgr = nullptr;
  static inline class ElectionMgr* mElectionMgr = nullptr;
  static inline class WakeBossMgr* mWakeBossMgr = nullptr;
  static inline class CatcherGiftCopyMgr* mCatcherGiftCopyMgr = nullptr;
  static inline class AllianceMgr* mAllianceMgr = nullptr;
  static inline class CutePetMgr* mCutePetMgr = nullptr;
  static inline class VientianeTowerCopyMgr* mVientianeTowerCopyMgr = nullptr;
  static inline class AutoTestMgr* mAutoTestMgr = nullptr;
  static inline class Map* mMap = nullptr;
  static inline class TaskManager* mTaskMgr = nullptr;

  static AllianceMgr* getAllianceMgr() { return mAllianceMgr; }

  // The quest panels that the game keeps for its whole life (the quest feature makes them), and what features post.

  static inline TaskDialog* mDialog = nullptr;
  static inline TaskUI* mTaskui = nullptr;
  static inline int mMonsterCounter = 0;

  /// An object of a map's object group: "x", "y", "name" and so on.
  using MapObject = std::map<std::string, std::string, std::less<>>;

  /// Tells the screens that listen to mUpdateUIPoster. Without a game nothing happens.
  static void post(UiMessage::Code code, int value = 0) {
    if (mUpdateUIPoster) mUpdateUIPoster->send(code, value, {});
  }

 protected:
  void createManagers();
  void deleteManagers();

 private:
  ManagerOwner mOwner;
};
