/*
 * Builds a scene's objects in portions so that loading is spread over frames. The scene queue is
 * worked off from the front, one portion or one closing message per call; once it is empty,
 * finishLoading keeps the screen up for its shortest time before the scene is entered. The town
 * queue works alike without a loading screen and can pause between objects.
 */
#include <algorithm>

#include "app/GameMgr.h"
#include "app/LoadingLayer.h"
#include "app/game/Game.h"
#include "config/system/SeparateValues.h"

namespace {

/// The objects leave the entry before they are built, since a factory may change the queue.
void buildFrom(CreateGameObjFunData& entry, int count) {
  std::vector<std::function<void()>> batch;
  for (; count > 0 && !entry.objects.empty(); --count) {
    batch.push_back(std::move(entry.objects.front()));
    entry.objects.pop_front();
  }
  for (const auto& build : batch) build();
}

}  // namespace

void Game::addPreCreateObjData(CreateGameObjFunData entry) {
  if (entry.perStep < 1) entry.perStep = std::max(1, SeparateValues::sEachFrameCreateObj);
  mSceneQueue.push_back(std::move(entry));
}

int Game::getPreCreateObjsCount() const {
  int steps = 0;
  for (const CreateGameObjFunData& entry : mSceneQueue) {
    const int count = static_cast<int>(entry.objects.size());
    // One step per portion, a partial one included, plus one for the closing message. Seven
    // objects at three per step give 2 + 1 + 1 = 4, the number of calls createSingleObjData spends
    // on them.
    steps += count / entry.perStep + (count % entry.perStep != 0) + 1;
  }
  return steps;
}

void Game::createSingleObjData() {
  if (mSceneQueue.empty()) {
    finishLoading();
    return;
  }
  CreateGameObjFunData& entry = mSceneQueue.front();
  if (entry.objects.empty()) {
    GameMgr::LoadingProgressUp(entry.doneText);
    mSceneQueue.pop_front();
  } else {
    GameMgr::LoadingProgressUp(entry.progressText);
    buildFrom(entry, entry.perStep);
  }
}

void Game::finishLoading() {
  const LoadingLayer* screen = GameMgr::mIsLoading ? GameMgr::mLoadingLayer.get() : nullptr;
  const float timeLeft = screen ? SeparateValues::sLoadingShortestTime - screen->getElapsedTime() : 0;
  const bool wasWorking = std::exchange(mIsStartLogingSchedule, false);
  if (timeLeft <= 0) {
    completeLoadingBySchedule();
  } else if (wasWorking) {
    // Scheduled by the call that clears the flag, so asking again while the time runs out does not
    // start a second wait.
    scheduleOnce(&Game::completeLoadingBySchedule, timeLeft);
  }
}

void Game::createAllObjData() {
  for (const CreateGameObjFunData& entry : std::exchange(mSceneQueue, {})) {
    for (const auto& build : entry.objects) build();
  }
}

void Game::addPreCreateCityObjData(CreateGameObjFunData entry) { mTownQueue.push_back(std::move(entry)); }

void Game::createSingleCityObjData() {
  if (mTownQueue.empty()) return;

  CreateGameObjFunData& entry = mTownQueue.front();
  if (entry.objects.empty()) {
    mTownQueue.pop_front();
  } else if (entry.interval == 0) {
    buildFrom(entry, std::max(1, entry.perStep));
  } else if (entry.perStep < entry.interval) {
    // With an interval, perStep counts calls: at an interval of 3 it goes from 1 to 2 to 3, then
    // one object is built and it returns to 1, so every third call builds.
    ++entry.perStep;
  } else {
    entry.perStep = 1;
    buildFrom(entry, 1);
  }
}

void Game::clearAllPreCreateCityObj() { mTownQueue.clear(); }
