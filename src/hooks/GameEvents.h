#pragma once

#include <string>

// What the game tells the features that count things: quests, daily tasks and activities. Core publishes these with
// events::publish when the server has agreed; a feature listens with `feature.on<CopyWon>(…)` in its declaration.
// Plain values, so that a listener needs no other header.

/// A copy of the world (a plain or an elite one) was won.
struct CopyWon {
  int sceneId = 0;
  bool elite = false;
  int stars = 0;     ///< what the player earned in it
  int maxCombo = 0;  ///< the longest run of hits
};

/// The hero came into a town, or into a scene with a battle HUD; `sceneType` is a SceneType. A mode sets up its
/// fight here:
/// - TeamDungeonMgr, PetDungeonMgr: the dungeons, the partner's HP bar from the record of the dungeon's manager.
/// - FamousDungeMgr: FamousDungeon, the HUD's HP bars and timer label refreshed, the hall's name shown, and its timer
///   made; the game's per-second timer runs there.
/// - ChallengeMgr::showStartChallengeTimer: Challenge.
/// - KingsWarsMgr::createMonsterBoss: KingsWarFourth.
/// - DailyPvpMgr::townEntered: Town, the tip of the daily PvP copy just left, which waited for the town to show.
/// - BattleSuccessUI::noVictoryFollows: Town, the notice of an award mailed in a fight that ended with no victory
///   screen.
struct SceneEntered {
  int sceneId = 0;
  int sceneType = 0;
};

/// A dungeon's floor was entered; -1 when the server names none.
struct DungeonEntered {
  int dungeonId = -1;
};

/// A monster of the scene died by the player's side.
struct MonsterKilled {
  int monsterId = 0;
  int sceneId = 0;
};

/// The server taught the character a skill.
/// - AutoTestUI::autoGetSkillStype: with that screen open, tells it the outcome by its mode.
struct SkillLearned {
  int skillId = 0;
  bool passive = false;  ///< else an active one; other kinds are not told
};

/// The character reached a level.
/// - FunnyActStateMgr::reqMoneyTreeState: asks for it, and clears the first of that manager's state flags.
/// - QueenBlessingMgr: relights a waiting "queenblessing".
struct LevelReached {
  int level = 0;
};

/// Items came into the bag.
struct ItemGained {
  int itemId = 0;
  int count = 0;
};

/// A piece of equipment was strengthened to a level.
struct EquipStrengthened {
  int itemId = 0;
  int level = 0;
};

/// A piece of equipment was baptised.
struct EquipBaptized {};

/// The hero came up to an NPC that the player chose; `conversation` is what the NPC says when no quest is due.
struct NpcReached {
  int npcId = 0;
  std::string conversation;
};

/// A talk with an NPC, or a copy's dialog, came to its end.
struct DialogFinished {
  int npcId = 0;     ///< or the monster that spoke in a copy
  int dialogId = 0;  ///< its first line
};

/// The skills on the battle HUD's buttons changed: one was put on or taken off, or the whole list arrived (skill 0).
struct EquippedSkillsChanged {
  int skillId = 0;
  int slot = -1;
  bool equipped = false;
  bool quiet = false;  ///< the game put it on by itself, and no tip is due
};

// What the bag's answers tell an open bag screen.

/// The whole bag is about to be read again.
struct BagReloading {};

/// Grids were bought; the bag has its new size.
struct BagGridsBought {};

/// An item was used; `itemType` is its row's "type".
struct ItemUsed {
  int itemType = 0;
};

/// The server has checked a new name (0: it is free), or has given it (0: done).
struct NameChecked {
  int renameType = 0;
  int errorCode = 0;
};
struct NameChanged {
  int renameType = 0;
  int errorCode = 0;
};

/// The main character's look changed; `part` is a BodyPart.
struct RoleDressed {
  int part = 0;
  int id = 0;
};

/// Another weapon was put in the main character's weapon slot; the wardrobe shows it unless an outfit's weapon is worn.
struct WeaponReplaced {
  int itemId = 0;
};

/// The character's awakening rose to a level.
struct RoleAwakened {
  int level = 0;
};

/// The server sent new battle properties of one of the character's pets.
struct PetPropertiesChanged {
  int petId = 0;
};

/// A confirmation dialog came up in front of the screens.
struct ConfirmDialogShown {};
