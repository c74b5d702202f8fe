#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "config/world/SceneType.h"

class LivingObject;
class Monster;
class Portal;
class Role;

// What the game tells the managers of the modes, the kinds of copy and fight that a feature runs (the arena, the
// challenge, the dragon trial, ...), and asks of them. Each is told for every scene type; a mode's feature answers
// with `feature.on<…>` for its own types and ignores the rest, so that a mode is joined in its own folder. What a
// mode does with one is written beside the event, under the manager that does it, and stays there when it is built.

/// The main character fell, and no partner fights on. A town, the opening fight and the daily duel take the defeat
/// themselves; every other type is told.
/// - the copies' feature: the defeat panel for the plain, elite, hired, blueprint, pet elite and pet adventure copies.
/// - WorldBossMgr: the restore panel, and the character revives in place after the boss's wait.
/// - WakeBossMgr: the same, with WakeBossMgr::getWaitTime.
/// - PvPMgr::reqPvpResult: Arena, with false; in the tutorial's first fight reqFirstPvpResult, and clear its mark.
/// - ChallengeMgr::challengeFail: Challenge.
/// - TortureCopyMgr::reqTortureCopyResult: TortureCopy, with false.
/// - CrossServiceWarMgr::reqCSResult: CrossServerWar, with false.
/// - MysticalCopyMgr::mysticalCopyDead: MysticalCopy.
/// - FamousDungeMgr::famousDungeFail: FamousDungeon.
/// - LimitTimerMgr, with showTicketsAcounts: TimeLimitCopy, the settlement anew, with
///   setMenuItemCancelGotoCityEnable(false).
/// - SynArenaMgr::showPvpResult: SyncPvp, SyncArena.
/// - TreasureFightMgr::mainRoleDeadInTreasureFight: GuildTreasureFight.
/// - SyncTeamCopyMgr::mainRoleDead: SyncTeamCopy, ZodiacCopy.
/// - DragonTrialMgr::reqLeaveDragonTrialCopy: DragonTrial, with (1, the damage dealt).
/// - KingsWarsMgr::reqKingswarBattleResult: the four KingsWar types, with false.
/// - VientianeTowerCopyMgr::reqEnterVientianeTowerResult: VientianeTower, with (0, 0).
/// - CommonDialogPerform: Dungeon, FriendDungeon, PetDungeon, the award of the floors passed.
struct MainRoleDefeated {
  SceneType type = SceneType::Unknown;
};

/// The last monster of a copy's last area fell, and the game is won. The plain copies and the dungeons report it
/// themselves; every other type is told.
/// - MysticalCopyMgr::allMonsterClear: MysticalCopy, after the run is rated.
/// - FamousDungeMgr::famousDungeWin: FamousDungeon, and the hall's quest of this wave is finished if there is one.
/// - PvPMgr::reqPvpResult: Arena, with true; reqFirstPvpResult instead under the tutorial's first-PvP flag, which is
///   then cleared.
/// - TortureCopyMgr::reqTortureCopyResult: TortureCopy, with true.
/// - CrossServiceWarMgr::reqCSResult: CrossServerWar, with true.
/// - DragonTrialMgr::reqLeaveDragonTrialCopy: DragonTrial, with 1 and the damage dealt.
/// - ChallengeMgr::monsterWaveCleared: Challenge.
/// - the defended statue's manager: DefendStatue, its wave cleared.
/// - PetArenaMgr::petArenaWin: PetArena.
/// - KingsWarsMgr::reqKingswarBattleResult: KingsWarBreakingOut, KingsWarThird, KingsWarFourth, with true.
/// - VientianeTowerCopyMgr::reqEnterVientianeTowerResult: VientianeTower, with (1, 0), once its copy's closing
///   dialog is over.
struct CopyCleared {
  SceneType type = SceneType::Unknown;
};

/// The player passed a copy that its mode's manager reports to the server in place of the plain copy's report.
/// `reported` is set by the manager that sent its own; the plain report goes out otherwise.
/// - PetAdventureMgr::reqFinishPetAdventureCopy: PetAdventure, with (scene, stars, monsters killed, 1, its own flag),
///   and the pet-adventure quest is finished if there is one.
struct CopyPassed {
  SceneType type = SceneType::Unknown;
  int sceneId = 0;
  int stars = 0;
  int monstersKilled = 0;
  bool* reported = nullptr;
};

/// The party walks on to the next area of a copy. A mode whose own pet fights in place of the main character's walks
/// it and clears `petWalks`.
/// - PetAdventureMgr: PetAdventure, its fighting pet walks in place of the character's.
struct PartyMovingOn {
  SceneType type = SceneType::Unknown;
  bool* petWalks = nullptr;
};

/// The main character is about to leave a copy for the town; the copy's scene still runs.
/// - PetAdventureMgr: PetAdventure, its fighting pet's bone animation enabled again.
/// - the daily schedule: SyncTeamCopy, the town does not ask for it on the way back.
struct CopyLeaving {
  SceneType type = SceneType::Unknown;
};

/// A cut scene ended, and the fight of the area goes on.
/// - MysticalCopyMgr::isRandomMonsterInArea: MysticalCopy, with one in the area, beginReciprocal.
struct CutSceneEnded {
  SceneType type = SceneType::Unknown;
};

/// The player confirmed that they leave a copy for the town, and the game is lost. The plain copies, the dungeons
/// and the world boss give up themselves; every other type is told, the synchronised duels before they give up. `won`
/// tells whether the game was won before the player left.
/// - PetAdventureMgr::reqFinishPetAdventureCopy: PetAdventure, with (scene id, 0, 0, 0, its current adventure value);
///   the copy then goes back to the town.
/// - DragonTrialMgr::giveUp: DragonTrial, reqLeaveDragonTrialCopy with (0, 0), or home at once once the run's end
///   has been asked for (a run's end, or a give-up refused or left unanswered).
/// - PetArenaMgr::petArenaGiveUp: PetArena.
/// - FamousDungeMgr::famousDungeGiveUp: FamousDungeon.
/// - ChallengeMgr::challengeGiveUp: Challenge.
/// - MysticalCopyMgr::mysticalCopyGiveUp: MysticalCopy.
/// - the defended statue's manager: DefendStatue.
/// - SyncTeamCopyMgr::syncTeamCopyGiveUP: SyncTeamCopy and ZodiacCopy.
/// - TreasureFightMgr::treasureFightGiveUp: GuildTreasureFight.
/// - PvPMgr::reqFirstPvpResult, PvPMgr::reqPvpResult: Arena, with false; the first if NewGuildMgr's first-fight mark
///   is set, which is then cleared.
/// - CrossServiceWarMgr::reqCSResult: CrossServerWar, with false.
/// - TortureCopyMgr::reqTortureCopyResult: TortureCopy, with false.
/// - KingsWarsMgr::reqKingswarBattleResult: the four KingsWar types, with false.
/// - WakeBossMgr::reqWakeBossLeaveCopy: WakeBoss.
/// - VientianeTowerCopyMgr::reqEnterVientianeTowerResult: VientianeTower, with (won, 1).
/// - DailyPvpMgr: DailyPvp, its result mark set to 2 before the duel is given up.
/// - AutoTestUI::isAutoTest: with the tool on, the automatic run ends, unless it is that of the hall of fame.
struct CopyGivenUp {
  int sceneType = 0;  ///< a SceneType
  bool won = false;
};

/// The main character's pet fought or took damage; the battle HUD's bars of the player's pets are due again.
/// - PetArenaMgr: PetArena, FightingUI::setAllMyPetsHP with the totals of all the player's pets.
struct OwnPetsHpChanged {
  SceneType type = SceneType::Unknown;
};

/// A creature of the other side gained or lost health. `pet` tells an opponent's pet from a monster.
/// - PetArenaMgr: PetArena, FightingUI::setEnemyPetsHP with the opponent's totals.
/// - PvPMgr, CrossServiceWarMgr: Arena, CrossServerWar, the bar of the opponent's pet, as the synchronised arena's.
struct EnemyHpChanged {
  SceneType type = SceneType::Unknown;
  bool pet = false;
  std::int64_t hp = 0;
  std::int64_t maxHp = 0;
};

/// One of the main character's pets died in a fight.
/// - PetArenaMgr: PetArena, once all the player's pets are down and the game is neither won nor lost: the common
///   dialog closes, the game is lost, and the manager takes the defeat.
struct OwnPetFell {
  SceneType type = SceneType::Unknown;
  int petId = 0;
};

/// The main character or its pet hit a monster; the world boss reports its own.
/// - WakeBossMgr::reqWakeBossAttack: WakeBoss, the attacker's type, whether the hit was critical and the damage are
///   reported with the manager's two copy values.
struct MonsterHurt {
  SceneType type = SceneType::Unknown;
  int attackerType = 0;  ///< an ObjType
  bool critical = false;
  int damage = 0;
};

/// The main character, its pet or its retinue dealt damage to a monster, which a mode may count.
/// - DragonTrialMgr::setAttackDamage: DragonTrial, unless getIsGameEnd(), `damage` is added to getAttackDamage() and
///   the total shows on the battle HUD's damage line.
struct DamageCollected {
  SceneType type = SceneType::Unknown;
  int damage = 0;
};

/// A skill of the main character's side hurt a boss; the world boss reports its own.
/// - WakeBossMgr::reqWakeBossSkillHurt: WakeBoss, with the manager's boss key, the attacker's ObjType, skillId,
///   effectIndex, whether the hit is critical, the manager's time and the damage.
struct BossSkillHurt {
  SceneType type = SceneType::Unknown;
  int attackerType = 0;  ///< an ObjType
  int skillId = 0;
  int effectIndex = 0;
  bool critical = false;
  int damage = 0;
};

/// A monster of a limited-time kill copy was killed; it still stands where it died.
/// - LimitTimerMgr::reqkillLimitTimerMonsters: reports (getServerInstID(), getTpltID()). Then, with a battle HUD,
///   FightingUI::startLimitTimeEffect at the monster's world position raised by its box's height, with the value of
///   TimeLimitKillCopyCfg::getTlkMonsterCfg(the manager's copy, getTpltID()).
struct LimitTimerMonsterKilled {
  const LivingObject* monster = nullptr;
};

/// A monster that runs a count-down died.
/// - MysticalCopyMgr::stopReciprocal: MysticalCopy, the count-down stops.
struct TimeMonsterKilled {
  SceneType type = SceneType::Unknown;
};

/// A monster of the area died; `allDead` tells whether none of its side is left standing, after the wave copies
/// were asked (WaveCopyWavesAsked). `endsFight` is whether that ends the fight: allDead where the client drives the
/// monsters, false where the server does (`remote`), until a mode says otherwise.
/// - KingsWarsMgr::startFreshMonster: in the four kings-war types. In KingsWarThird the remaining count goes down
///   and shows (FightingUI::showRemainingMonster), and the fight ends only if allDelayMonsterIsCreate().
/// - SyncTeamCopyMgr::isLastArea: SyncTeamCopy and ZodiacCopy, the fight ends if allDead && isLastArea().
struct LastMonsterFell {
  SceneType type = SceneType::Unknown;
  bool remote = false;
  bool allDead = false;
  bool* endsFight = nullptr;
};

/// The monsters of a local area are all down and the party would move on. A mode clears `moveOn` while it waits.
/// - KingsWarsMgr::allDelayMonsterIsCreate: KingsWarThird, not until that holds.
struct AreaClearedAsked {
  SceneType type = SceneType::Unknown;
  bool* moveOn = nullptr;
};

/// A duel's mode timer ran out, and the HUD reports the loss. The mode that knows the opponent gives its id.
/// - CrossServiceWarMgr: CrossServerWar, the stored opponent's id.
struct OpponentWanted {
  SceneType type = SceneType::Unknown;
  int* roleId = nullptr;
};

/// The main character's side won a synchronised fight other than the daily duel, and the victory box is due.
/// - SynArenaMgr::showPvpResult: shows the result.
struct SyncFightWon {
  SceneType type = SceneType::Unknown;
};

/// The player tapped the battle HUD's button that leaves for the town. A mode that closes its copy with a settlement
/// of its own shows it and sets `settled`; the HUD asks whether to leave otherwise.
/// - LimitTimerMgr, with showTicketsAcounts: TimeLimitCopy.
/// - UIMgr::showFunPlaySettlementUI: the fun play's copy.
struct LeaveAsked {
  SceneType type = SceneType::Unknown;
  bool* settled = nullptr;
};

/// A visible portal of the main character's scene that it is not latched to, each frame. A mode that sends the
/// party through it without the character stepping on it sets `enter`.
/// - AutoTestUI: while the tool runs copy operation 5 or 6 by itself, a portal outside the town.
/// - TeamDungeonMgr: FriendDungeon while the player is dead, when the friend's character stands inside.
struct PortalStandingBy {
  SceneType type = SceneType::Unknown;
  const Portal* portal = nullptr;
  bool* enter = nullptr;
};

/// The player stepped on a portal of the daily duel, which leads to another room.
/// - DailyPvpMgr::reqChangeDailyPvpCopy: asks for the room `sceneId`.
struct DuelRoomPortalEntered {
  int sceneId = 0;
};

/// The main character's party was placed at the entry of a scene, at (x, y); its pet stands at (petX, petY).
/// - PetAdventureMgr: PetAdventure, its fighting pet where the pet stands.
struct PartyPlaced {
  SceneType type = SceneType::Unknown;
  float x = 0;
  float y = 0;
  float petX = 0;
  float petY = 0;
};

/// The main character's party joined a new scene, before its map objects are made.
/// - PetAdventureMgr::addFigtingPetToScene: PetAdventure.
struct PartyJoinedScene {
  SceneType type = SceneType::Unknown;
};

/// The map of a scene places a character that a mode keeps, at the map object `object` (its "name", its place);
/// the mode makes it. Without the mode the place stays empty.
/// - The game builds the stored opponents of the Arena and of the CrossServerWar itself, from the opponent of PvPMgr
///   and of CrossServiceWarMgr, with its pet, retinue and cute pet.
/// - TeamCopyMgr: kPartner, World::mFriendRole is the partner from its record, stored back there, with mFriendPet,
///   mFriendRetinueObj and mFriendCutepetObj.
/// - PetDungeonMgr, TeamDungeonMgr: kDungeonPartner, unless the partner is off or has no id, World::mFriendRole is the
///   partner from the record of the first in a PetDungeon (with its pet), of the second in a FriendDungeon (with all
///   three companions, and stored back there).
/// - PetArenaMgr: kPetArenaPet, "name" 1 to 9 fields one of the chosen pets, 11 and up one of the opponent's as a
///   monster; then that side's total is refreshed with setMyAllPetsHP or setEnemyAllPetsHP.
struct MapCharacterPlaced {
  enum Kind { kEnemy, kPartner, kDungeonPartner, kPetArenaPet };
  Kind kind = kEnemy;
  SceneType type = SceneType::Unknown;
  const std::map<std::string, std::string, std::less<>>* object = nullptr;
};

/// The partner who fights beside the main character fell.
/// - TeamDungeonMgr, TeamCopyMgr: FriendDungeon, HireCopy, the death is recorded with the main role's manager of that
///   copy.
/// - PetDungeonMgr: PetDungeon, the death is recorded with the main role's manager.
struct PartnerFell {
  SceneType type = SceneType::Unknown;
};

/// Another character's health changed in a scene whose battle HUD does not show it by itself.
/// - SyncTeamCopyMgr::partnerHpPro: SyncTeamCopy, ZodiacCopy.
struct PartnerHpChanged {
  SceneType type = SceneType::Unknown;
  const Role* role = nullptr;
};

/// A character fell in a synchronised fight, and the mode shows the result.
/// - SynArenaMgr::showPvpResult: shows the result.
struct SyncFighterFell {
  SceneType type = SceneType::Unknown;
  const Role* role = nullptr;
};

/// The server ended the synchronised duel of the arena: its result is due.
/// - SynArenaMgr::showPvpResult: shows the result.
struct SyncPvpEnded {};

/// Every opponent left a synchronised fight of the arena, and only partners are left.
/// - SynArenaMgr::showPvpResult: shows the result.
struct SyncOpponentsGone {
  SceneType type = SceneType::Unknown;
};

/// The main character leaves a synchronised arena fight for the town. A mode that wants its arena panel back there
/// sets `backToArena`.
/// - SynArenaMgr: unless the fight was a duel.
struct SyncArenaLeft {
  bool* backToArena = nullptr;
};
