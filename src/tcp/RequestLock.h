#pragma once

#include <vector>

/// The kinds of request that must not be sent again while unanswered. The sender takes the lock and gives up silently
/// when it is held; the handler of the answer releases it, on success and on error alike. An answer that never comes
/// (a lost or hostile server) does not hold it for ever: the game lets overdue locks go and tells the player.
enum class RequestLock {
  RecvQuest = 0,
  GiveUpQuest = 1,
  FinishQuest = 2,
  LoginAward = 3,
  VipAward = 4,
  MoneyTreeBox = 5,
  MoneyTreeOp = 6,
  HangUp = 7,
  BeginPvp = 8,  ///< also a freshman's
  BeginTeamCopy = 9,
  Activation = 11,
  BeginFriendDunge = 12,
  BeginPetDunge = 13,
  BeginPrintCopy = 14,
  RefreshArenaList = 15,  ///< no arena fight begins while it is held
  BeginPetCamp = 16,
  ActStats = 17,
  EnterBossScene = 18,
  EnterTowerRoom = 21,
  IllustrationsReward = 22,
  EnterMysticalCopy = 25,
  RefreshDailyQuest = 26,
  PetPvpData = 27,
  SearchPetPvpEnemy = 28,
  BeginPetPvp = 29,
  TrainGuildBoss = 30,
  GuildDonate = 31,
  PetStudySkill = 32,  ///< also the question for its chance
  PetUnlockSkill = 33,
  PetRefineGrowth = 34,
  EnterTlkCopy = 35,
  EnterGuildTrainRoom = 36,
  UnequipSkill = 37,
  EquipSkill = 38,
  EnterPetEliteCopy = 39,
  EnterGeneralCopy = 40,
  PetEliteCopyList = 41,
  RechargeAward = 42,  ///< the five recharge and consumption awards
  RealPvp = 43,        ///< matching, the medal exchange and duel invitations
  VipLevelAward = 44,
  BeginNormalDunge = 45,
  EnterEliteCopy = 46,
  PutOnFashion = 47,
  TakeOffFashion = 48,
  TotemImmolation = 49,
  MonthRechargeAward = 50,
  TeamCopyCreateOrJoin = 51,
  TeamCopyChangeScene = 52,
  TeamCopyRoom = 53,  ///< start, ready and talk
  FightingTeamInvite = 54,
  DungeSweeping = 55,
  BeginPetAdventure = 56,
  BeginCsPvp = 58,
  CsPvpChallengeData = 59,  ///< no cross-server fight begins while it is held
  Enchant = 60,
  ActivateBagGrids = 61,
  RoleAward = 62,
  AwakeLevelUp = 63,
  UpgradeEquip = 64,
  EquipBaptize = 65,
  ArenaShop = 66,  ///< its list and the exchange
  RetinueLevelUp = 69,
  RetinueStarUp = 70,
  ConvertMaterials = 71,
  SortRetinueBag = 72,
  EnterTortureCopy = 73,
  DragonTrainBless = 75,
  DragonTrainGuildBless = 76,
  DragonTrainScene = 77,  ///< entering and leaving
  PetEquipUnload = 78,
  PetEquipLoad = 79,
  SortPetBag = 80,
  PetEquipIntensify = 81,
  PetEquipDecompose = 82,
  PetEquipDecomposeByQuality = 83,
  KingsWarBeginBattle = 84,
  ElectionSearchRole = 85,
  ElectionVote = 86,
  ElectionRankList = 87,
  ElectionPersonData = 88,
  WakeBossScoreExchange = 89,
  ChangeDailyPvpCopy = 92,
  EnterVientianeTower = 93,
  ResetNormalDunge = 94,
};

// Main thread only.
namespace Utils {

/// Takes the lock; false when it is held already.
bool lockTcpMsg(RequestLock lock);

/// Releases the lock; false when it was not held.
bool unLockTcpMsg(RequestLock lock);

bool TcpMsgIsLocked(RequestLock lock);

/// Releases every lock, on the way back to login.
void clearLockTcpMsg();

/// How long a lock waits for its answer before it lets go, in seconds of the monotonic clock.
inline constexpr double kTcpMsgLockWait = 10;

/// Releases the locks taken `wait` seconds ago or earlier, and returns them in the order of their ids. Nothing is
/// released while received messages wait to be handled: the answer may be among them. An answer that comes later
/// releases nothing (or the lock of the same kind that a later request took) and is handled as usual.
std::vector<RequestLock> releaseOverdueTcpMsgLocks(double wait = kTcpMsgLockWait);

}  // namespace Utils
