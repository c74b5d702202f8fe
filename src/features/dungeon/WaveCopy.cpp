/*
 * Builds what a wave copy shows and fights: monsters from wave entries, the wave's announcement,
 * the two red labels and the skeleton files. Launching reads the map's current area and the main
 * character's scene, so both must exist by then, while the announcement and the labels do nothing
 * without a battle HUD. Skeletons are loaded ahead from the same kind of entries that a launch
 * takes, and the list of loaded files is kept for unloading them later.
 */
#include "features/dungeon/WaveCopy.h"

#include "armature/GxConnectionData.h"
#include "common/DateTime.h"
#include "common/Format.h"
#include "common/Random.h"
#include "config/pve/WaveCfg.h"
#include "config/world/MonsterCfg.h"
#include "config/world/ResCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/World.h"
#include "core/object/Monster.h"
#include "core/object/ObjMgr.h"
#include "core/object/SceneManager.h"
#include "core/role/MainRole.h"
#include "engine/base/Diagnostics.h"
#include "graph/MapLayer.h"
#include "hooks/MonsterCounter.h"
#include "uilogic/Kit.h"
#include "uilogic/hud/battle/FightingUI.h"

using namespace engine;

namespace {

constexpr int kLastAnnouncedWave = 10;
constexpr float kFontSize = 30;
constexpr float kLabelHeight = 0.87f;  // of the window
constexpr float kTimeBelowWave = 40;
constexpr Color kLabelColor{255, 0, 0};

/// A whole number in [low, high), or low for an empty range.
int randomBetween(int low, int high) {
  // The upper end is left out: 5 and 8 give a span of 3, so 7 is the highest result.
  const int span = high - low;
  return span > 0 ? low + Random::next() % span : low;
}

}  // namespace

namespace waves {

// A fixed coordinate is taken as it stands, even outside the area. Each axis is decided by itself,
// so an entry may fix x and leave y random.
Point randomPosInArea(const Rect& area, int x, int y) {
  const auto left = static_cast<int>(area.minX());
  const auto bottom = static_cast<int>(area.minY());
  int placeX = randomBetween(left, static_cast<int>(area.maxX()));
  int placeY = randomBetween(bottom, static_cast<int>(area.maxY()));
  if (x != monsterWave::kAnywhere) placeX = x;
  if (y != monsterWave::kAnywhere) placeY = y;
  return {static_cast<float>(placeX), static_cast<float>(placeY)};
}

void launch(const std::vector<monsterWave>& monsters, float facingX) {
  // Read once, so the whole wave is placed in, and keeps as its own, the same area.
  const Rect area = World::mMapLayer->getCurArea();
  for (const monsterWave& entry : monsters) {
    if (entry.count <= 0) continue;
    const MonsterCfgDef* row = MonsterCfg::getCfg(entry.monsterId);
    if (!row) {
      engine::reportFault("monster_property.ini has no row {}", entry.monsterId);
      continue;
    }
    for (int i = 0; i < entry.count; ++i) {
      // Counted per monster put in, so entries skipped above for a zero count or a missing row add
      // nothing.
      ++Monsters::mMonsterCounter;
      auto* monster = ObjMgr::createAs<Monster>(ObjType::Monster, row->resID);
      monster->MonsterInit(entry.monsterId);
      const Point place = randomPosInArea(area, entry.x, entry.y);
      monster->setPosition(place);
      monster->setSceneID(World::mMainRole->getSceneID());
      monster->mAreaRect = area;
      if (place.x < facingX) monster->setOrient(ObjOrientation::Right);
      SceneManager::objJoinScene(monster);
      // An invisible monster gets No for both settings, a visible one Yes for both.
      const eTeamMateAffect mates = monster->getInvisible() ? eTeamMateAffect::No : eTeamMateAffect::Yes;
      const eEnemyBeAtk hittable = monster->getInvisible() ? eEnemyBeAtk::No : eEnemyBeAtk::Yes;
      monster->setGroupInfor(eGroupType::Enemy, mates, hittable);
      // Started last, when the monster already has its place, scene, area and group.
      monster->MonsterAIStart();
    }
  }
}

void showWave(int wave) {
  FightingUI* hud = FightingUI::current();
  const std::vector<int>& announcements = SeparateResIDs::sWaveCounts;
  // Waves count from 1 and the list from 0, so wave 3 reads element 2. A list shorter than ten
  // ends the announcements earlier.
  if (!hud || wave < 1 || wave > kLastAnnouncedWave || wave > std::ssize(announcements)) return;
  const ResCfg* resource = ResCfg::getCfg(announcements[wave - 1]);
  if (!resource) return;
  GameObject* effect = ObjMgr::create(ObjType::UIEffect, resource->resID);
  effect->setPosition(screenCenter());
  effect->setSceneID(World::mMainRole->getSceneID());
  hud->addChild(effect);
  effect->runAnimation(resource->getAnimationName());
}

std::string clockText(int seconds) {
  if (seconds <= 0) return "00:00";
  // Minutes are not carried into hours: 125 seconds give "02:05" and 3725 give "62:05".
  return Utils::twoDigits(seconds / kSecondsPerMinute) + ":" + Utils::twoDigits(seconds % kSecondsPerMinute);
}

// Call remove() before creating again: the handles are overwritten here, and labels already on the
// HUD would stay there out of reach.
void Labels::create() {
  FightingUI* hud = FightingUI::current();
  if (!hud) return;
  const Point at{World::getWidth() * 0.5f, World::getHeight() * kLabelHeight};
  mWave = &addLabel(*hud, "", kFontSize, at, kLabelColor);
  mTime = &addLabel(*hud, "", kFontSize, {at.x, at.y - kTimeBelowWave}, kLabelColor);
  hud->keepNumbersBelow(*mWave);
  hud->keepNumbersBelow(*mTime);
}

void Labels::remove() {
  // The handle is empty if the HUD has already taken the label along, so removing after the HUD's
  // end is harmless.
  if (Label* wave = mWave) wave->removeFromParent();
  if (Label* time = mTime) time->removeFromParent();
  mWave = nullptr;
  mTime = nullptr;
}

void Labels::setWave(int wave, int waveSum) {
  if (Label* label = mWave) label->setString(Utils::makeStr("%d/%d", wave, waveSum));
}

void Labels::setTime(const std::string& text) {
  if (Label* label = mTime) label->setString(text);
}

std::string Labels::waveText() const {
  const Label* label = mWave;
  return label ? label->getString() : std::string();
}

std::string Labels::timeText() const {
  const Label* label = mTime;
  return label ? label->getString() : std::string();
}

void Preloads::load(const std::vector<monsterWave>& monsters) {
  for (const monsterWave& entry : monsters) {
    const MonsterCfgDef* row = MonsterCfg::getCfg(entry.monsterId);
    const ResCfg* resource = row ? ResCfg::getCfg(row->resID) : nullptr;
    if (!resource) continue;
    const std::string file = resource->path + ".xml";
    GxConnectionData::addSkeletonXmlData(file);
    // Listed once per entry, even when two entries share a monster, so unload() makes one remove
    // call for each add call made here.
    mFiles.push_back(file);
  }
}

void Preloads::unload() {
  for (const std::string& file : mFiles) GxConnectionData::removeSkeletonXmlData(file);
  // Emptied so that a second unload() does not remove the files again.
  mFiles.clear();
}

}  // namespace waves
