#pragma once

// The orders in which the game calls the features, by rank, lower first. A feature takes the rank whose name is its
// own; a marker above a name is a feature still to come, which removes the marker when it declares that rank.

/// When the managers are made as a game begins; they are deleted in reverse as it ends. A constructor may use the
/// managers of lower ranks and those that the game itself makes (the map, the other roles).
enum class ManagerRank : int {
  SyncFighting = 100,
  Mail = 200,
  Wardrobe = 300,
  Guidance = 400,
  Quests = 500,
  PvP = 1000,
  Rank = 1010,
  PetMatch = 1020,
  Guild = 1030,
  // TODO(LotteryMgr): take this rank.
  Lottery = 1040,
  // TODO(DailyAnswerMgr): take this rank.
  DailyAnswer = 1050,
  QueenBlessing = 1060,
  // TODO(MySticMerchantMgr): take this rank.
  MySticMerchant = 1070,
  // TODO(CapsuleToyMgr): take this rank.
  CapsuleToy = 1080,
  PetTotem = 1090,
  PetCollect = 1100,
  FriendInviteCode = 1110,
  WeaponEnchant = 1120,
  FashionCollect = 1130,
  // TODO(TwistEggMgr): take this rank.
  TwistEgg = 1140,
  Retinue = 1150,
  // TODO(CrossServiceWarMgr): take this rank.
  CrossServiceWar = 1160,
  ZodiacStore = 1170,
  // TODO(TreviMgr): take this rank.
  Trevi = 1180,
  FirstChargeAward = 1190,
  ZodiacCopy = 1200,
  Wing = 1210,
  DragonTrial = 1220,
  PetSystem = 1230,
  KingsWars = 1240,
  Mount = 1250,
  Sweep = 1260,
  // TODO(ElectionMgr): take this rank.
  Election = 1270,
  WakeBoss = 1280,
  SoulStar = 1290,
  CatcherGiftCopy = 1300,
  // TODO(DailyPvpMgr): take this rank.
  DailyPvp = 1310,
  Alliance = 1320,
  CutePet = 1330,
  VientianeTowerCopy = 1340,
  // TODO(AutoTestMgr): take this rank.
  AutoTest = 1350,
  // The managers of the activities, which fill the slots of Game::mActivityMgr.
  Makeprint = 2000,
  WorldBoss = 2010,
  PetCopy = 2020,
  DefendStatue = 2030,
  MysticalCopy = 2040,
  PetArena = 2050,
  FamousDunge = 2060,
  LimitTimer = 2070,
  // TODO(DiceGameMgr): take this rank, for Game::mActivityMgr->mDiceGameMgr.
  DiceGame = 2080,
  Challenge = 2090,
  PetElite = 2100,
  SynArena = 2110,
  TreasureFight = 2120,
  TreasureManors = 2130,
  TreasureScore = 2140,
  MonthCard = 2150,
  ChargeActivity = 2160,
  SyncTeamCopy = 2170,
  // TODO(FunnyActStateMgr): take this rank, for Game::mActivityMgr->mFunnyActStateMgr.
  FunnyActState = 2180,
  PetAdventure = 2190,
  DailySchedule = 2200,
  TortureCopy = 2210,
  // The small systems, which fill the slots of Game::mTinySystemMgr.
  LoginAward = 3000,
  CheckPlayer = 3010,
  ActivityEffect = 3020,
  ChatData = 3030,
  RoleAward = 3040,
  RoleBattleFoce = 3050,
  TitleTip = 3060,
};

/// The requests of the start-up burst after the login. The server answers in the order asked, and some handlers rely
/// on the answers before them, so this order is the wire's and must not change. The game's own steps are in
/// app/session/StartUpBurst.cpp; a marker here is a feature's request still to come.
enum class BurstRank : int {
  FashionCollect = 100,
  ServerTimeAndCharges = 110,
  Mounts = 120,
  // TODO(TreviMgr::reqTreviFreeTimes): call it here.
  Trevi = 130,
  PetList = 140,
  Quests = 150,
  Wardrobe = 160,
  Character = 170,
  Mail = 180,
  QueenBlessing = 190,
  DailyStates = 200,
  Illustrations = 210,
  Guild = 220,
  Titles = 230,
  PetArena = 240,
  ChatHistory = 250,
  GuildMembers = 260,
  PetTotem = 270,
  WeaponEnchant = 280,
  MonthCard = 290,
  DungeonState = 300,
  RedSpringAward = 310,
  // TODO(TwistEggMgr::reqTwistEggStatus): call it here.
  TwistEgg = 320,
  RoleAward = 330,
  RetinueSummon = 340,
  Retinue = 350,
  PvpPoint = 360,
  TortureCopy = 370,
  Wing = 380,
  ZodiacCopy = 390,
  DragonTrial = 400,
  MountProperties = 410,
  PetSystem = 420,
  Sweep = 430,
  KingsWars = 440,
  // TODO(ElectionMgr): reqCrossServerElectionGetRoleVoteNumAwardNotifys,
  // reqCrossServerElectionGetLastRankPosition, reqCrossServerElectionCommonData.
  Election = 450,
  SoulStar = 460,
  // TODO(DailyPvpMgr::reqDailyPvpRoleInfor): call it here.
  DailyPvp = 470,
  Alliance = 480,
  ChargeGroups = 490,
  CutePet = 500,
  VientianeTowerCopy = 510,
};
