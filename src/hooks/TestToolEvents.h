#pragma once

#include <string>
#include <vector>

#include "common/ItemGroup.h"
#include "common/Rewards.h"
#include "config/world/SceneType.h"
#include "hooks/Events.h"
#include "protocol/records/Pvp.h"

// What the game tells the developer test tool, which sits above the features that it drives. The game publishes these
// whatever the tool's state; the tool answers only while the server has switched it on and a tester uses it.

/// Asks whether an automatic run is under way: the tool is switched on and in use. Nobody answers without the tool.
struct TestToolRunWanted {
  bool* running = nullptr;
};

/// Whether an automatic run is under way.
inline bool testToolRuns() {
  bool running = false;
  events::publish(TestToolRunWanted{&running});
  return running;
}

/// Asks whether the server has switched the tool on, whether or not a tester uses it. Nobody answers without the tool.
struct TestToolOpenWanted {
  bool* open = nullptr;
};

/// Whether the server has switched the tool on.
inline bool testToolOpen() {
  bool open = false;
  events::publish(TestToolOpenWanted{&open});
  return open;
}

/// The battle HUD's one-key pass, shown only while the tool is on, was pressed in a scene of `type`. The tool marks
/// the pass as under way; the mode of that type ends its copy at once as won, with the game's own requests:
/// - Copies (the copies' declaration): NormalCopy, EliteCopy, HireCopy, BlueprintCopy, req_finishcopy as passed.
/// - MysticalCopyMgr: MysticalCopy, req_pass_mysticalcopy with no kills.
/// - PetEliteMgr: PetEliteCopy, req_finish_petelite_copy as cleared.
/// - DefendStatueMgr: DefendStatue, `waves` waves reported cleared, then the defence won.
/// Other types are not passed.
struct TestToolOneKeyPassed {
  SceneType type = SceneType::Unknown;
  int waves = 0;  ///< of a defend-statue copy
};

/// Asks whether a one-key pass is under way: the tool is on and the pass not yet settled.
struct TestToolOneKeyPassWanted {
  bool* on = nullptr;
};

/// Whether a one-key pass is under way.
inline bool testToolOneKeyPass() {
  bool on = false;
  events::publish(TestToolOneKeyPassWanted{&on});
  return on;
}

/// A fight's award was shown; during a run the tool writes it into its report.
struct TestToolAwardShown {
  enum class From { Copy, Dungeon, FamousHall };
  From from = From::Copy;
  const std::vector<ItemGroup>* items = nullptr;
  int exp = 0;
  int gold = 0;
  int batPoint = 0;
  int consVal = 0;
  int petExp = 0;

  static TestToolAwardShown of(From from, const std::vector<ItemGroup>& items, const RewardStruct& totals) {
    return {.from = from,
            .items = &items,
            .exp = totals.exp,
            .gold = totals.gold,
            .batPoint = totals.batpoint,
            .consVal = totals.consval,
            .petExp = totals.petexp};
  }
};

/// The copy's result screen has taken the character back to town during a run: the tool enters the next copy.
struct TestToolCopyLeft {};

/// The copy that the battle HUD's one-key pass finished has been settled: its award arrived, or the mystical copy was
/// left after its win.
struct TestToolOneKeyPassSettled {};

/// The mystical copies' lists arrived; `listIds` are those of the lists on offer.
struct TestToolMysticalLists {
  const std::vector<int>* listIds = nullptr;
};

/// The arena's opponents arrived with a good answer.
struct TestToolArenaOpponents {
  const std::vector<obj_pvp_role>* opponents = nullptr;
};

/// The friend dungeons' data arrived; `lastPartner` is the partner of a run left half-way.
struct TestToolFriendDungeonData {
  int lastPartner = 0;
};

/// The statue's entries left today arrived. The tool sets `taken` when its run takes them instead of the statue's
/// manager.
struct TestToolStatueEntries {
  int timesLeft = 0;
  bool* taken = nullptr;
};

/// The player's hall-of-fame data arrived. The tool sets `taken` when its run takes it instead of the hall's manager.
struct TestToolFamousHallData {
  int wave = 0;
  int errorCode = 0;
  bool* taken = nullptr;
};

/// The hall of fame's result arrived; `hasAward` when it names a wave won.
struct TestToolFamousHallResult {
  bool hasAward = false;
};

/// The shared activity result screen opened. The tool sets `leave` when its run goes on from there (or ends): the
/// screen then takes itself away.
struct TestToolActivityResult {
  bool won = false;  ///< of a statue copy
  bool* leave = nullptr;
};

/// The guild training's challenge result shows these figures.
struct TestToolChallengeResult {
  int passedWaves = 0;
  int value1 = 0;
  int value2 = 0;
  std::string extra;
};

/// A pet-elite copy is entered with these pets.
struct TestToolPetEliteEntered {
  const std::vector<int>* petIds = nullptr;
};

/// The constellation moved to a new step.
struct TestToolConstellationRaised {};

/// A guild skill was raised.
struct TestToolGuildSkillRaised {};

/// An answer to a pet's skill study or unlock was handled, well or not.
struct TestToolPetSkillAnswered {};
