// The activity runs of the test tool: the pet-elite copies one after another, the hall of fame's waves, and the
// three statue dungeons; each goes on from the answer or the result screen of the step before.

#include <algorithm>

#include "config/pve/DungeonCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/GameManagers.h"
#include "features/autotest/AutoTest.h"
#include "features/autotest/AutoTestMgr.h"
#include "features/autotest/AutoTestTexts.h"
#include "features/autotest/AutoTestUI.h"
#include "features/dungeon/Dungeon.h"
#include "features/famoushall/FamousHall.h"
#include "protocol/messages/Dungeon.h"
#include "protocol/messages/FamesHall.h"
#include "protocol/messages/PetCopy.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"

using namespace autotest;

namespace {

constexpr int kTopWave = 10;
constexpr int kFamousCopy = 501224;
constexpr int kStatueDungeons = 3;

MainRole& role() { return *World::mMainRole; }

std::vector<int> scenesOfType(SceneType type) {
  std::vector<int> scenes;
  SceneCfg::findSceneForType(type, scenes);
  return scenes;
}

void setEntered(int copyId) {
  AutoTestUI::mEntered = {.cityId = role().getSceneID(),
                          .cityName = sceneName(role().getSceneID()),
                          .copyId = copyId,
                          .copyName = sceneName(copyId)};
}

void askFamousHallData() {
  req_fameshall_player_data request;
  request.listVersion = 0;
  Tcp::send(request);
}

/// The statue's `number`th dungeon: the row of that id, or else, where the table numbers its dungeons across all its
/// lists, the one at that place in the statue's list.
const DungeonCfgDef* statueDungeon(int number) {
  if (const DungeonCfgDef* row = DungeonCfg::getDungeonCfg(SceneType::DefendStatue, number)) return row;
  const std::vector<const DungeonCfgDef*> rows = DungeonCfg::getDungeonDatasByType(SceneType::DefendStatue);
  return number >= 1 && number <= std::ssize(rows) ? rows[number - 1] : nullptr;
}

DefendStatueMgr& statues() { return *DefendStatueMgr::mCurrent; }

}  // namespace

// Pet elite

void AutoTestUI::onMenuItemPetEliteClicked() {
  mCopyOperateType = kPetElite;
  mAutoPetEliteTag = kPetEliteMark;
  role().stand("stand");
  coreSide().setLastTownId(role().getSceneID());
  const std::vector<int> copies = scenesOfType(SceneType::PetEliteCopy);
  mcopyId = copies.empty() ? 0 : copies.front();
  const std::vector<int>& pets = AutoTestMgr::mCurrent->mAutoPetElite.mPetIds;
  if (pets.empty()) return failTip(kTextPetNotFighting);
  onHandlePetElite(mcopyId, pets);
}

void AutoTestUI::onHandlePetElite(int copyId, const std::vector<int>& petIds) {
  setEntered(copyId);
  const std::vector<int> copies = scenesOfType(SceneType::PetEliteCopy);
  if (copies.empty() || copyId > copies.back()) return failTip(kTextPetEliteDone);
  const SceneCfgDef* scene = SceneCfg::getCfg(copyId);
  // Between two pet-elite copies the table may hold ids of no scene; those are passed over.
  if (!scene) {
    ++mcopyId;
    return onHandlePetElite(mcopyId, petIds);
  }
  if (role().getFat() < scene->energyConsumption) {
    mAutoPetEliteTag = 0;
    return failTip(kTextLowEnergy);
  }
  if (role().getPetEliteTimes() <= 0) {
    mAutoPetEliteTag = 0;
    return failTip(kTextNoPetTrials);
  }
  req_enter_petelite_copy request;
  request.petIds = petIds;
  request.sceneId = copyId;
  request.again = 0;
  Tcp::send(request);
}

// Hall of fame

void AutoTestUI::onMenuItemFamousHallClicked() {
  mCopyOperateType = kFamousHall;
  mFamousDunge = kFamousRun;
  if (!AutoTestMgr::mCurrent->mAutoFamousHall.mFamousList.empty()) return askFamousHallData();
  Tcp::send(req_fameshall_fameslist{});
}

void AutoTestUI::onHandleGetFamousHallId(int wave, int errorCode) {
  if (errorCode != 0) return;
  if (wave == mFamousHallId) {
    failTip(kTextFamousNoProgress);
    showAutoTestUI();
  } else if (wave < kTopWave) {
    FamousDungeMgr::mCurrent->setCurWave(wave + 1);
    mFamousHallId = wave;
    return onHandleFamousHall(wave + 1, kFamousCopy);
  } else {
    showAutoTestUI();
    failTip(kTextFamousTop);
  }
  mFamousHallId = -1;
  mFamousDunge = 0;
}

void AutoTestUI::onHandleFamousHall(int wave, int copyId) {
  setEntered(copyId);
  coreSide().setLastTownId(role().getSceneID());
  req_fameshall_beginBattle request;
  request.wave = wave;
  request.sceneId = copyId;
  Tcp::send(request);
}

void AutoFamousHall::ackFamousHallList(const ack_fameshall_fameslist& answer) {
  if (answer.errorCode != 0) return World::showError(answer.errorCode);
  const std::vector<obj_fames_info>* lists[] = {&answer.position0, &answer.position1, &answer.position2};
  // The three lists go side by side as far as the shortest.
  const size_t rows = std::min({lists[0]->size(), lists[1]->size(), lists[2]->size()});
  for (size_t row = 0; row < rows; ++row) {
    for (int list = 0; list < 3; ++list) {
      const obj_fames_info& fame = (*lists[list])[row];
      const int key = static_cast<int>(lists[list]->size() - row) * 10 + list;
      mFamousList[key] = {
          .key = key, .name = fame.name, .mValue1 = fame.templateId, .mValue2 = fame.weaponId, .mValue3 = fame.level};
    }
  }
  askFamousHallData();
}

// The statue

void AutoTestUI::onMenuItemDefendStatueClicked() {
  mCopyOperateType = kDefendStatue;
  Tcp::send(req_get_towerdefense_data{});
  mDefendStatue = kStatueRun;
}

void AutoTestUI::ackDefendStatue(int times) {
  statues().setEnterTimes(times);
  const auto stop = [](int textId) {
    mDefendStatue = 0;
    failTip(textId);
  };
  if (role().getFat() < 0) {
    mDefendStatue = 0;
    return uiMgr().showAddEnergyDialog();
  }
  if (mDefendStatueId > kStatueDungeons) return stop(kTextStatuesDone);
  if (statues().getEnterTimes() < 1) return stop(kTextNoStatueEntries);
  const DungeonCfgDef* row = statueDungeon(mDefendStatueId);
  if (!row) return stop(kTextStatuesDone);
  // A hero of the dungeon's least level may enter it.
  if (row->minlvl > role().getLvl()) return stop(kTextLevelTooLow);
  setEntered(row->firstmap);
  coreSide().setLastTownId(role().getSceneID());
  // Nothing goes while an earlier entry waits for its answer; the run then halts with its mark still set.
  statues().reqEnterDefendStatue(mDefendStatueId, row->firstmap);
}

// The shared activity result screen

bool AutoTestUI::onActivityResult(bool won) {
  if (!isAutoTest) return false;
  if (mDefendStatue == kStatueRun) {
    statues().deleteLabel();
    statues().clearPreloadMonsterXmls();
    coreSide().copyBackToTown();
    if (won) {
      ++mDefendStatueId;
      goNextCopy();
    } else {
      failTip(kTextStatueLost);
      isAutoTest = false;
      mDefendStatue = 0;
    }
    return true;
  }
  if (mFamousDunge != kFamousRun) return false;
  FamousDungeMgr::mCurrent->deleteTimer();
  coreSide().copyBackToTown();
  if (AutoTestMgr::mCurrent->mAutoFamousHall.mHasAward) {
    askFamousHallData();
  } else {
    failTip(kTextFamousLost);
    isAutoTest = false;
    mFamousHallId = -1;
    mFamousDunge = 0;
  }
  return true;
}
