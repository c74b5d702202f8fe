#pragma once

// What the test tool's files share: the kinds of its runs and the numbers of its texts.

#include <string>

#include "config/world/SceneCfg.h"

namespace autotest {

/// The kinds of copy run.
enum CopyKind {
  kOrdinary = 0,
  kElite = 1,
  kMutantElite = 2,
  kFriendCopy = 3,
  kMysticalCopy = 4,
  kDailyDungeon = 5,
  kFriendDungeon = 6,
  kDailyArena = 7,
  kDefendStatue = 8,
  kFamousHall = 9,
  kPetElite = 10,
};

/// The growth operation under way, which tells the game's notices which run goes on.
enum Operation { kCompose = 1, kStrengthen = 2, kMerge = 3, kInlay = 4, kPetSkills = 5 };

enum TextId {
  kTextNoCopies = 71701,
  kTextAllTested = 71702,
  kTextEntered = 71703,
  kTextIdNotANumber = 71704,
  kTextCountNotANumber = 71705,
  kTextCountNotAbove0 = 71706,
  kTextNoSuchCopy = 71707,
  kTextIsTown = 71708,
  kTextUnsupported = 71709,
  kTextRecord = 71710,
  kTextUnknownKind = 71715,
  kTextEntryHead = 71716,
  kTextEntryRewards = 71717,
  kTextEntryItems = 71718,
  kTextNoOpponent = 71726,
  kTextNoEntriesLeft = 71727,
  kTextEntryOpponent = 71728,
  kTextNoCompanion = 71729,
  kTextPetNotFighting = 71745,
  kTextPetEliteDone = 71746,
  kTextFamousNoProgress = 71747,
  kTextFamousTop = 71748,
  kTextStatuesDone = 71749,
  kTextLevelTooLow = 71750,
  kTextStatueLost = 71751,
  kTextFamousLost = 71752,
  kTextLowEnergy = 12104,
  kTextNoPetTrials = 66085,
  kTextNoStatueEntries = 11565,
};

/// The names of the kinds, 0 to 10.
constexpr int kTextKindNames[] = {71711, 71712, 71713, 71719, 71720, 71714, 71721, 71722, 71723, 71724, 71725};

inline std::string sceneName(int sceneId) {
  const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
  return scene ? scene->name : std::string();
}

}  // namespace autotest
