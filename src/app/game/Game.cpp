/*
 * Sets up and tears down one stay in the world, and turns taps into walks. Construction takes the
 * shared static members over from an earlier game, init starts the timers, and createContent
 * builds managers, layers and main character before it enters a first scene for offline play or a
 * new character's opening battle. That battle lends the character looks, strength and a pet
 * through the helpers at the top. The static members belong to whichever game sCurrent names, and
 * releaseShared clears them together.
 */
#include "app/game/Game.h"

#include "app/GameMgr.h"
#include "app/game/MainRolePropCheck.h"
#include "app/game/SceneFighters.h"
#include "common/Clock.h"
#include "common/Log.h"
#include "common/Poster.h"
#include "config/role/RoleAwakeCfg.h"
#include "config/role/RoleTpltCfg.h"
#include "config/role/WingsCfg.h"
#include "config/system/GameCfg.h"
#include "config/system/LogSettings.h"
#include "config/system/SeparateValues.h"
#include "config/world/AutoBattleCfg.h"
#include "config/world/NewbieCfg.h"
#include "config/world/SceneCfg.h"
#include "core/item/BackBag.h"
#include "core/object/PetMonster.h"
#include "core/object/SceneManager.h"
#include "core/role/MainRole.h"
#include "engine/base/Diagnostics.h"
#include "engine/files/FileUtils.h"
#include "engine/sprites/FrameCache.h"
#include "features/guide/Guide.h"
#include "features/quest/Quest.h"
#include "graph/Map.h"
#include "graph/MapLayer.h"
#include "graph/ObjLayer.h"
#include "hooks/Feature.h"
#include "protocol/records/Pet.h"
#include "protocol/records/Role.h"
#include "uilogic/Huds.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/DialogState.h"
#include "uilogic/hud/Joystick.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace {

/// Within the game layer.
enum LayerDepth { kMapDepth = 19, kObjectsDepth = 30, kForegroundDepth = 31 };
/// Within the game scene.
enum SceneDepth {
  kBackgroundDepth = 17,
  kMiddlegroundDepth = 18,
  kGameDepth = 49,
};

constexpr int kTouchPriority = 10;
constexpr float kObjOrderInterval = 0.1f;
constexpr engine::Point kFirstPosition{300, 200};
constexpr engine::Color kOwnNameColor{255, 255, 0};
constexpr int kOfflineTown = 501101;
constexpr engine::Point kOfflineEntry{100, 150};
constexpr int kNewbieSpeaker = 10000;

/// What the opening battle lends to the job; null for a character that is past it.
const NewbieCfgDef* newbieLoan(ObjJob job) {
  // Also null when the table has no row for the job, so callers test the result even for a new
  // character.
  return GameMgr::mIsNewbie ? NewbieCfg::getCfg(static_cast<int>(job)) : nullptr;
}

// Picks the body by precedence: the loan's fashion for the character's sex, then a town fashion,
// then the plain body. With townFashionId 305 and bodyId 12 the result is 305; with townFashionId
// 0 it is 12.
int bodyOf(const obj_role& record, const RoleTpltCfg& tplt) {
  if (const NewbieCfgDef* loan = newbieLoan(tplt.job)) {
    return tplt.sex == ObjSex::Girl ? loan->femalefashion : loan->malefashion;
  }
  return record.townFashionId > 0 ? record.townFashionId : record.bodyId;
}

// Overwrites level and enchantment that createMainRole has just copied from the record, so it has
// to run after those setters.
void lendStrength(MainRole& role, const NewbieCfgDef& loan) {
  role.setLvl(loan.level);
  role.setHp(loan.hp);
  role.setMaxHp(loan.hp);
  role.setChangedHp(0);
  role.setAtk(loan.atk);
  role.setDef(loan.def);
  role.setHit(loan.hit);
  role.setDodge(loan.dodge);
  role.setCri(loan.cri);
  role.setHpPer(loan.hpper);
  // A weapon fashion of 0 means none is lent, and the weapon given by weaponqua is shown instead.
  role.changeCloth(BodyPart::Weapon, loan.weaponfashion != 0 ? loan.weaponfashion : loan.weaponqua);
  role.setEnchantId(loan.enchanttype);
  role.setEnchantLvl(loan.enchantlvl);
  role.startShowWingsEffect(WingsInforCfg::getResIDByWingsidAndDyeinid(loan.wingsid, loan.dyeingid), role.getJob(),
                            role.getSex());
}

// Builds the pet from a table row, whose id serves as both pet id and template id. If creation
// fails the battle simply goes on without a pet.
void lendPet(MainRole& role, const NewbieCfgDef& loan) {
  obj_petinfo record;
  record.petId = loan.id;
  record.battleFlag = 1;
  record.templateId = loan.id;
  record.level = loan.level;
  record.baseAttack = loan.atk;
  record.baseDefence = loan.def;
  record.baseHp = loan.hp;
  record.baseDodge = loan.dodge;
  record.baseHit = loan.hit;
  record.skillIds = loan.skills;

  PetMonster* pet = PetMonster::create(record, true);
  if (!pet) return;
  role.addPet(pet);
  if (pet->getIsBattlePet()) role.activePet(record.petId);
}

}  // namespace

// The chat counter starts at the full cool-down, as if that many seconds had already passed since
// the last message to the world.
Game::Game() : mMsgType(-1), mTimerCount(SeparateValues::sWorldChatCd) {
  // The last game lives until its scene is released, which may be after this one was made.
  if (sCurrent) sCurrent->releaseShared();
  // Must follow the release above, which sets sCurrent to null; the other way round the new game
  // would be forgotten.
  sCurrent = this;
  mState = GameState::Playing;
  mAutoBatIsOPen = mAutoBatStateIsMark = sIsReadyToNextArea = mIsFirstNotifyPetProp = false;
  mPetAiType = 0;
}

// A game that has already been replaced no longer matches sCurrent, so its late destruction leaves
// the successor's shared members alone.
Game::~Game() {
  if (sCurrent == this) releaseShared();
}

void Game::releaseShared() {
  // Timers stop before the managers are deleted, so that none is left to run against them.
  clearGameData();
  deleteManagers();
  sCurrent = nullptr;
  // Clears only the shared pointer. mKeptMainRole still holds its reference until this game itself
  // is destroyed.
  mMainRole = nullptr;
  mMapLayer = nullptr;
  mObjLayer = nullptr;
  mForegroundLayer = mBackgroundLayer = mMiddlegroundLayer = nullptr;
  forgetQuestPanels();
  mCurSceneData = nullptr;
  mIsSwitchingScene = mIsStartLogingSchedule = false;
}

bool Game::init() {
  if (!Layer::init()) return false;

  setTouchPriority(kTouchPriority);
  setSwallowsTouches(false);
  setTouchEnabled(true);
  scheduleUpdate();
  schedule(&Game::updateObjOrder, kObjOrderInterval);
  log_init(engine::FileUtils::fullPath("log.ini"), engine::FileUtils::writablePath());
  engine::FrameCache::get().addSheet("BattleNum.plist", "BattleNum.png");
  // Both times start at the present, since their default of 0 would make the first interval
  // measured from them enormous.
  mLinkCheckedAt = mLinkAskedAt = Clock::now();
  return true;
}

void Game::clearGameData() { unscheduleAll(); }

engine::Node* Game::createContent(Node* scene) {
  // Comes first because the property check and the map used just below are made by it.
  createManagers();
  scene->addChild(mMainRolePropCheck);
  mMapLayer = mMap->getMapLayer();
  mForegroundLayer = engine::make<engine::Layer>();
  mBackgroundLayer = engine::make<engine::Layer>();
  mMiddlegroundLayer = engine::make<engine::Layer>();
  mObjLayer = static_cast<ObjLayer*>(Layer::create(LayerType::Objects));

  createMainRole();
  GameMgr::LoadingProgressUp("creating content");

  // Depths compare among siblings only. Map 19, objects 30 and foreground 31 are ordered inside
  // this layer, which as a whole sits at 49 in the scene, in front of the background at 17 and the
  // middleground at 18.
  addChild(mMapLayer, kMapDepth);
  addChild(mObjLayer, kObjectsDepth);
  addChild(mForegroundLayer, kForegroundDepth);
  scene->addChild(mBackgroundLayer, kBackgroundDepth);
  scene->addChild(mMiddlegroundLayer, kMiddlegroundDepth);
  scene->addChild(this, kGameDepth);
  Feature::makePanels(*scene);
  // Without a template row no character was made. The layers and panels stay, but no scene is
  // entered, as both branches below use the role.
  if (!mMainRole) return scene;

  if (GameCfg::isOffline()) {
    enterScene(kOfflineTown, kOfflineEntry);
    RoleQuestMgr& book = *mMainRole->mRoleQuestMgr;
    book.getAcceptableQuestIDs();
    book.uiAddDoingList();
    book.uiAddAcceptableList();
  }
  if (GameMgr::mIsNewbie) startNewbieFight();
  return scene;
}

void Game::createMainRole() {
  const obj_role record = GameMgr::mRoleData;
  const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(record.templateId);
  if (!tplt) {
    // Returning here leaves mMainRole null, which createContent checks before it goes on.
    engine::reportFault("role_tplt.ini has no row {}", record.templateId);
    return;
  }

  const int awakeLight = RoleAwakeCfg::getRoleAwakeLightResId(tplt->job, record.awakeLvl);
  mKeptMainRole = mMainRole = MainRole::create(mainRoleID, tplt, bodyOf(record, *tplt), awakeLight);
  MainRole& role = *mMainRole;
  role.setObjTpltID(record.templateId);
  role.setJob(tplt->job);
  role.setSex(tplt->sex);
  role.setName(record.name);
  role.setLvl(record.level);
  role.setEnchantId(record.enchantId);
  role.setEnchantLvl(record.enchantLvl);
  role.setRoleAwakeLvl(record.awakeLvl);
  if (record.townFashionId == 0) restartWeaponEnchant(role);
  role.resetSkillList();
  if (const NewbieCfgDef* loan = newbieLoan(tplt->job)) lendStrength(role, *loan);

  SceneManager::objJoinScene(&role);
  role.setPosition(kFirstPosition);
  role.showObjNameNew(kOwnNameColor, Role::kNameFontSize);
  role.showRoleAwakeEffect();
}

void Game::relayout() {
  // The pending layout is taken before anything is rebuilt, so that the new HUD and panels are
  // made for the new window.
  GameMgr::takePendingLayout();
  rebuildUI();
  if (mainRoleIsInTown()) uiMgr().townMode();
  // The new HUD shows the quest's next step at once, as an entry into the town would.
  if (MainUI* hud = MainUI::current(); hud && mMainRole) hud->checkFindPathIcon();
  if (mMainRole) bornView();  // a narrower window could leave the hero beyond its edge
}

void Game::rebuildUI() {
  uiMgr().closeAllScreens();
  if (TownHud* hud = TownHud::current()) hud->close();
  // The old quest panels are forgotten before makePanels creates their successors. Without a
  // parent scene no new ones are made.
  forgetQuestPanels();
  if (Node* scene = getParent()) Feature::makePanels(*scene);
}

void Game::startNewbieFight() {
  showNewbie(true);
  const NewbieCfgDef* loan = newbieLoan(mMainRole->getJob());
  if (!loan) return;

  uiMgr().showBattleDialog(kNewbieSpeaker, loan->dialogID, DialogState::OperationGuide);
  // The pet is lent before the scene is entered, so it is already with the character on arrival.
  // The entry point is the scene row's birth position, and an unknown scene id means no entry.
  if (const NewbieCfgDef* pet = NewbieCfg::getNewbiePetCfg()) lendPet(*mMainRole, *pet);
  if (const SceneCfgDef* scene = SceneCfg::getCfg(loan->newbieSceneID)) {
    enterScene(loan->newbieSceneID, {scene->bornX, scene->bornY});
  }
}

void Game::setLastTownId(int sceneId) {
  const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
  if (scene && scene->getSceneType() == SceneType::Town) mLastTownId = sceneId;
}

void Game::setJoystick(Joystick* joystick) { mJoystick = joystick; }

// Both thresholds must be met: with need_viplvl 2 and need_rolelvl 30, a VIP 3 at level 29 is
// refused. An unknown scene, or a scene type without a rule, gives false before the role is
// touched; otherwise a main role must exist.
bool Game::copyCanAutoBattle(int sceneId) {
  const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
  const AutoBattleDef* rule = scene ? autoBattleCfg::getOpenBattleVipLvl(scene->getSceneType()) : nullptr;
  return rule && mMainRole->getVipLvl() >= rule->need_viplvl && mMainRole->getLvl() >= rule->need_rolelvl;
}

void Game::onTouchEnded(const engine::Touch& touch) {
  if (mState == GameState::MovingOn) return;

  // A tap drops the chosen NPC and any path finding even if no walk follows, as when the joystick
  // is held or the scene is no town.
  mClickNPCid = 0;
  mIsFindingPath = false;
  if (mJoystick && mJoystick->isHeld()) {
    if (FightingUI* hud = FightingUI::current(); hud && GameMgr::mIsNewbie) hud->stopHandShow();
    return;
  }
  if (!mainRoleIsInTown()) return;

  // Subtracts the view offset: with a view of (-200, 0), a tap at (300.7, 120.4) is world point
  // (500.7, 120.4), cut to (500, 120). The map layer then gets to correct that point before the
  // walk starts.
  const Point tapped = screenToWorldPos(touch.location);
  Point destination(std::trunc(tapped.x), std::trunc(tapped.y));
  mMapLayer->correctPoint(destination);
  mMainRole->walkTo(destination, 0, "run");
}
