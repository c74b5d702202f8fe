#pragma once

#include <string>
#include <vector>

#include "common/ItemGroup.h"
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
};

/// The copy's result screen has taken the character back to town during a run: the tool enters the next copy.
struct TestToolCopyLeft {};

/// The copy that the battle HUD's one-key pass finished has been settled.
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
