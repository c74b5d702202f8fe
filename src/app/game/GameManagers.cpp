#include "app/game/GameManagers.h"

#include "app/game/MainRolePropCheck.h"
#include "common/Poster.h"
#include "core/role/OtherRoleMgr.h"
#include "core/sync/SyncFightingMgr.h"
#include "features/guide/NewGuildMgr.h"
#include "features/mail/MailMgr.h"
#include "features/quest/TaskManager.h"
#include "features/wardrobe/WardrobeMgr.h"
#include "graph/Map.h"

void ManagerOwner::deleteAll() {
  for (const auto& deleteOne : std::exchange(mDeleters, {})) deleteOne();
}

ActivityMgr::ActivityMgr() {
  // TODO(MakeprintMgr): mOwner.make(mMakeprintMgr);
  // TODO(WorldBossMgr): mOwner.make(mWorldBossMgr);
  // TODO(PetCopyMgr): mOwner.make(mPetCopyMgr);
  // TODO(DefendStatueMgr): mOwner.make(mDefendStatueMgr);
  // TODO(MysticalCopyMgr): mOwner.make(mMysticalCopyMgr);
  // TODO(PetArenaMgr): mOwner.make(mPetArenaMgr);
  // TODO(FamousDungeMgr): mOwner.make(mFamousDungeMgr);
  // TODO(LimitTimerMgr): mOwner.make(mLimitTimerMgr);
  // TODO(DiceGameMgr): mOwner.make(mDiceGameMgr);
  // TODO(ChallengeMgr): mOwner.make(mChallengeMgr);
  // TODO(PetEliteMgr): mOwner.make(mPetEliteMgr);
  // TODO(SynArenaMgr): mOwner.make(mSynArenaMgr);
  // TODO(TreasureFightMgr): mOwner.make(mTreasureFightMgr);
  // TODO(TreasureManorsMgr): mOwner.make(mTreasureManorsMgr);
  // TODO(TreasureScoreMgr): mOwner.make(mTreasureScoreMgr);
  // TODO(monthCardMgr): mOwner.make(mMonthCardMgr);
  // TODO(chargeActivityMgr): mOwner.make(mChargeActivityMgr);
  // TODO(SyncTeamCopyMgr): mOwner.make(mSyncTeamCopyMgr);
  // TODO(FunnyActStateMgr): mOwner.make(mFunnyActStateMgr);
  // TODO(PetAdventureMgr): mOwner.make(mPetAdventureMgr);
  // TODO(DailyScheduleMgr): mOwner.make(mDailyScheduleMgr);
  // TODO(TortureCopyMgr): mOwner.make(mTortureCopyMgr);
}

TinySystemMgr::TinySystemMgr() {
  // TODO(LoginAward): mOwner.make(mLoginAward);
  // TODO(CheckPlayerMgr): mOwner.make(mCheckPlayerMgr);
  // TODO(ActivityEffectMgr): mOwner.make(mActivityEffectMgr);
  // TODO(ChatDataMgr): mOwner.make(mChatDataMgr);
  // TODO(RoleAwardMgr): mOwner.make(mRoleAwardMgr);
  // TODO(RoleBattleFoceMgr): mOwner.make(mRoleBattleFoceMgr);
}

// A constructor may use the managers above it. The main character does not exist yet.
void GameManagers::createManagers() {
  mOwner.make(mOtherRoleMgr);
  // TODO(PvPMgr): mOwner.make(mPvPMgr);
  mMainRolePropCheck = engine::make<MainRolePropCheck>();  // a node, which the scene will own
  mOwner.make(mTinySystemMgr);
  mOwner.make(mActivityMgr);
  mOwner.make(mSyncFightingMgr);
  // TODO(RankMgr): mOwner.make(mRankMgr);
  mOwner.make(mMailMgr);
  // TODO(PetMatchMgr): mOwner.make(mPetMatchMgr);
  // TODO(GuildListMgr): mOwner.make(mGuildListMgr);
  // TODO(GuildMemberMgr): mOwner.make(mGuildMemberMgr);
  // TODO(GuildApplyMgr): mOwner.make(mGuildApplyMgr);
  // TODO(GuildNewsMgr): mOwner.make(mGuildNewsMgr);
  // TODO(GuildRoomMgr): mOwner.make(mGuildRoomMgr);
  // TODO(GuildPlayerMgr): mOwner.make(mGuildPlayerMgr);
  // TODO(GuildShopMgr): mOwner.make(mGuildShopMgr);
  // TODO(LotteryMgr): mOwner.make(mLotteryMgr);
  // TODO(DailyAnswerMgr): mOwner.make(mDailyAnswerMgr);
  // TODO(QueenBlessingMgr): mOwner.make(mQueenBlessingMgr);
  // TODO(MySticMerchantMgr): mOwner.make(mMySticMerchantMgr);
  // TODO(CapsuleToyMgr): mOwner.make(mCapsuleToyMgr);
  mOwner.make(mWardrobeMgr);
  // TODO(PetTotemMgr): mOwner.make(mPetTotemMgr);
  // TODO(PetCollectMgr): mOwner.make(mPetCollectMgr);
  mOwner.make(mUpdateUIPoster);
  // TODO(FriendInviteCodeMgr): mOwner.make(mFriendInviteCodeMgr);
  // TODO(WeaponEnchantMgr): mOwner.make(mWeaponEnchantMgr);
  // TODO(FashionCollectMgr): mOwner.make(mFashionCollectMgr);
  // TODO(TwistEggMgr): mOwner.make(mTwistEggMgr);
  // TODO(RetinueMgr): mOwner.make(mRetinueMgr);
  // TODO(CrossServiceWarMgr): mOwner.make(mCrossServiceWarMgr);
  mOwner.make(mNewGuildMgr);
  // TODO(ZodiacStoreMgr): mOwner.make(mZodiacStoreMgr);
  // TODO(TreviMgr): mOwner.make(mTreviMgr);
  // TODO(FirstChargeAwardMgr): mOwner.make(mFirstChargeAwardMgr);
  // TODO(ZodiacCopyMgr): mOwner.make(mZodiacCopyMgr);
  // TODO(WingMgr): mOwner.make(mWingMgr);
  // TODO(DragonTrialMgr): mOwner.make(mDragonTrialMgr);
  // TODO(PetSystemMgr): mOwner.make(mPetSystemMgr);
  // TODO(KingsWarsMgr): mOwner.make(mKingsWarsMgr);
  // TODO(MountMgr): mOwner.make(mMountMgr);
  // TODO(SweepMgr): mOwner.make(mSweepMgr);
  // TODO(ElectionMgr): mOwner.make(mElectionMgr);
  // TODO(WakeBossMgr): mOwner.make(mWakeBossMgr);
  // TODO(SoulStarMgr): mOwner.make(mSoulStarMgr);
  // TODO(CatcherGiftCopyMgr): mOwner.make(mCatcherGiftCopyMgr);
  // TODO(DailyPvpMgr): mOwner.make(mDailyPvpMgr);
  // TODO(AllianceMgr): mOwner.make(mAllianceMgr);
  // TODO(CutePetMgr): mOwner.make(mCutePetMgr);
  // TODO(VientianeTowerCopyMgr): mOwner.make(mVientianeTowerCopyMgr);
  // TODO(AutoTestMgr): mOwner.make(mAutoTestMgr);
  mOwner.make(mMap);
}

void GameManagers::createTaskManager() { mTaskOwner.make(mTaskMgr); }

void GameManagers::deleteManagers() {
  mTaskOwner.deleteAll();
  mOwner.deleteAll();
  mMainRolePropCheck = nullptr;
}
