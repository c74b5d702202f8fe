/*
 * Sets up the game's global state around one player, so that the rules of creatures can be tested
 * on the stage's clock. The constructor loads the tables first, then fills the static pointers of
 * Game, and only then creates the player from its table row. From there each stage frame updates
 * the scenes through the hook, and creatures enter the player's scene through place(). The
 * destructor clears the scenes and the static pointers.
 */
#include "support/game/Battlefield.h"

#include "common/MultiLanguageAdapter.h"
#include "common/Random.h"
#include "config/role/RoleTpltCfg.h"
#include "core/object/ObjMgr.h"
#include "core/object/SceneManager.h"
#include "graph/MapLayer.h"
#include "graph/ObjLayer.h"

namespace test {

namespace {

constexpr int kWarrior = 1;

}  // namespace

Battlefield::Battlefield() {
  loadSampleTables();
  // The texts are read at their first use, which an earlier test of the process may have made without the sample.
  MultiLanguageAdapter::Instance().loadDictionaryDatas();
  Random::pin(1);
  mGame = engine::make<Game>();
  Game::mMapLayer = mStage.add<MapLayer>();
  Game::mMapLayer->setCurArea(kArea);
  Game::mObjLayer = mStage.add<ObjLayer>();
  Game::setState(GameState::Playing);
  Game::setIsReadyToNextArea(false);
  mStage.setFrameHook(SceneManager::updateAll);

  mPlayer = ObjMgr::createAs<MainRole>(ObjType::MainRole, RoleTpltCfg::getCfg(kWarrior)->res_id);
  Game::mMainRole = mPlayer;
  mPlayer->setObjTpltID(kWarrior);
  mPlayer->setSceneID(SceneManager::create(kCopyID)->getSceneID());
  // The player needs its scene ID before this call, because place() gives every creature the ID
  // that the player has.
  place(mPlayer, kPlayerPosition, eGroupType::Player);
  mPlayer->setOrient(ObjOrientation::Right);
  mPlayer->stand("stand");
}

// This body runs before the members are destroyed, so the scenes are cleared and the static
// pointers dropped while the stage, the game and the player still exist.
Battlefield::~Battlefield() {
  SceneManager::clearAllData();
  Game::mMainRole = nullptr;
  Game::mMapLayer = nullptr;
  Game::mObjLayer = nullptr;
}

Monster* Battlefield::addMonster(engine::Point position, int tpltId) {
  auto* monster = ObjMgr::createAs<Monster>(ObjType::Monster, MonsterCfg::getCfg(tpltId)->resID);
  monster->MonsterInit(tpltId);
  monster->mAreaRect = kArea;
  monster->setOrient(ObjOrientation::Left);
  place(monster, position, eGroupType::Enemy);
  return monster;
}

void Battlefield::place(LivingObject* creature, engine::Point position, eGroupType group) {
  // Wipes the battle numbers set so far, such as by MonsterInit(), so place() must come after such
  // setup. What is not set below keeps its default.
  static_cast<BattleProp&>(*creature) = {};
  creature->setLvl(1);
  creature->setMaxHp(kHp);
  creature->setHp(kHp);
  creature->setAtk(kAtk);
  creature->setGroupInfor({group});
  creature->setPosition(position);
  creature->setSceneID(mPlayer->getSceneID());
  SceneManager::objJoinScene(creature);
}

void Battlefield::moveTo(int sceneID) {
  // The old scene is found through the player, so it has to go before the player gets the new ID.
  SceneManager::removeScene(&scene());
  mPlayer->setSceneID(SceneManager::create(sceneID)->getSceneID());
  SceneManager::objJoinScene(mPlayer);
}

}  // namespace test
