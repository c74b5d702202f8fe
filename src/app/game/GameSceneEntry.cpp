/*
 * Moves the main character from one scene to another in two halves. enterScene leaves the old
 * scene, creates the new one, changes the map and decides whether a loading screen is needed;
 * realyEnterScene, run once the queued objects are built, places the party, tells the server, sets
 * up HUD and speeds and ends the loading. With a loading screen the frame loop builds the queue in
 * between and completeLoadingBySchedule joins the halves; without one both run in the same call.
 * mMainRoleLastSceneID, mEntryPoint and mNoLoadingScreen carry what the second half needs from the
 * first.
 */
#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "app/GameMgr.h"
#include "app/game/FatalAlert.h"
#include "app/game/Game.h"
#include "app/game/SceneChange.h"
#include "app/game/SceneFighters.h"
#include "armature/GxConnectionData.h"
#include "common/Numbers.h"
#include "config/pve/TortureCopyCfg.h"
#include "config/system/GameCfg.h"
#include "config/system/SeparateValues.h"
#include "config/world/ResCfg.h"
#include "config/world/SceneCfg.h"
#include "core/AudioManager.h"
#include "core/combat/SkillAction.h"
#include "core/object/PetMonster.h"
#include "core/object/SceneManager.h"
#include "core/role/MainRole.h"
#include "core/sync/SyncFightingMgr.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/Theme.h"
#include "engine/sprites/TextureCache.h"
#include "engine/text/Label.h"
#include "engine/text/SystemFont.h"
#include "features/autotest/AutoTest.h"
#include "features/dungeon/Dungeon.h"
#include "features/mount/Mount.h"
#include "features/wardrobe/Wardrobe.h"
#include "graph/Graph.h"
#include "graph/MapLayer.h"
#include "graph/ObjLayer.h"
#include "hooks/Events.h"
#include "hooks/Feature.h"
#include "hooks/GameEvents.h"
#include "hooks/HudEvents.h"
#include "hooks/ModeEvents.h"
#include "hooks/TreasureFightEvents.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/Scene.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/SpecialSkill.h"

namespace {

constexpr engine::Point kPetOffset{0, 30};
constexpr float kCutePetStep = 50;
constexpr int kTextSkillEquippedTwice = 66229;
constexpr int kAvatarSkill = 4004;
constexpr const char* kAvatarSkeleton = "jianshi-avatar.xml";
constexpr float kTownFiguresLookedForEvery = 1;  // seconds

SceneType typeOf(int sceneId) {
  const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
  return scene ? scene->getSceneType() : SceneType::Unknown;
}

/// The main character stays out of these, and its pets are placed by the map.
bool onlyPetsFight(SceneType type) { return type == SceneType::PetArena || type == SceneType::PetEliteCopy; }

// The order of the tests matters. A torture copy with a row of its own follows that row and never
// reaches the list, while one without a row falls through to it. A town entered from no known
// scene gets the loading screen even if the list names towns.
bool skipsLoadingScreen(const SceneChange& change) {
  if (change.to == SceneType::TortureCopy) {
    if (const auto* copy = TortureCopyCfg::getTortureCopyCfgDefByCopyId(change.sceneId)) return !copy->showloadui;
  }
  if (change.to == SceneType::Town && change.from == SceneType::Unknown) return false;
  const std::vector<SceneType>& quick = SeparateValues::mNoLoagingScenes;
  return std::find(quick.begin(), quick.end(), change.to) != quick.end();
}

// The pet is put 30 above the entry, so an entry at (200, 100) places it at (200, 130). The cute
// pet is not brought to the entry: outside town it is shifted by 50 from where it stands. The
// event carries the pet's spot even when the character has no pet.
void placeParty(MainRole& role, SceneType type, engine::Point entry) {
  role.setPosition(entry);
  if (PetMonster* pet = role.getPet(); pet && !onlyPetsFight(type)) pet->setPosition(entry + kPetOffset);
  if (LivingObject* cutePet = role.getCutePet()) {
    cutePet->setOrient(role.getOrient());
    if (type != SceneType::Town) cutePet->setPositionX(cutePet->getPositionX() + kCutePetStep);
  }
  events::publish(PartyPlaced{type, entry.x, entry.y, entry.x + kPetOffset.x, entry.y + kPetOffset.y});
}

// Restarts what arriveInBattle stops, the weapon enchant and the mount's footprints. The enchant
// stays off while a city body fashion is worn, and the footprints need one in use.
void arriveInTown(MainRole& role, SceneType from) {
  role.clearTriggerSkillColding();
  if (WardrobeMgr::mCurrent->getCurrentCityBodyFashion() <= 0) restartWeaponEnchant(role);
  if (MountMgr::mCurrent && MountMgr::mCurrent->footprintInUse() != 0) {
    role.setMountFootMarkValue(MountMgr::mCurrent->footprintInUse(), SeparateValues::sFootPrintStartTime,
                               SeparateValues::sFootPrintCircleTime);
  }

  role.clearSpeedFactor();
  for (PetMonster* pet : role.getPetList()) {
    if (!pet->getIsBattlePet()) pet->clearSpeedFactor();
  }
  // After a copy the server itself puts the character back into its town.
  if (from == SceneType::Unknown || from == SceneType::Town || from == SceneType::Newbie) {
    req_enter_city request;
    request.sceneId = role.getSceneID();
    Tcp::send(request);
  }
}

void arriveInBattle(MainRole& role) {
  role.stopWeaponEnchant();
  role.stopMountFootMarRun();
  if (role.checkHasSampleEquipSkills()) alertAndReturnToLogin(kTextSkillEquippedTwice);
}

// Runs after realyEnterScene has recalculated the properties, and before setUpTown: the head and
// foot stuff removed here for every scene is put back there for the town, so the reverse order
// would leave the character without it.
void restoreParty(MainRole& role) {
  role.setHp(role.getMaxHp());
  role.cleanHeadStuff();
  role.cleanFootStuff();
  if (PetMonster* pet = role.getPet()) {
    pet->setHp(pet->getMaxHp());
    pet->setChangedHp(0);
    showPetName(*pet);
  }
}

void setUpTown(MainRole& role) {
  Game::setAutoBatIsOPen(false);
  role.RolesAIStop();
  events::publish(QuestPathDue{});
  events::publish(SceneEntered{role.getSceneID(), static_cast<int>(SceneType::Town)});
  role.reSetHeadStuff();
  role.reSetFootStuff();
  role.setMp(role.getMaxMp());
}

/// The numbers that the scene table keeps in reserve have no HUD.
bool hasBattleHud(SceneType type) {
  // The reserved numbers are refused even where they fall between None and VientianeTower. A scene
  // refused here gets neither battleMode nor setUpBattle, and so no SceneEntered event from there
  // either.
  const int number = static_cast<int>(type);
  const bool reserved = (number >= 20 && number <= 29) || number == 34 || number == 40;
  return !reserved && type >= SceneType::None && type <= SceneType::VientianeTower;
}

void whitenPetName(const MainRole& role) {
  if (PetMonster* pet = role.getPet()) showFighterName(*pet);
}

void refreshHud(const MainRole& role, bool withPet) {
  FightingUI* hud = FightingUI::current();
  if (!hud) return;
  hud->setSceneName("");
  hud->setPlayHP();
  if (const PetMonster* pet = role.getPet(); pet && withPet) hud->setPetHP(pet->getHp(), pet->getMaxHp());
}

void setUpSynchronisedBattle(const MainRole& role, SceneType type, bool hadLoadingScreen) {
  // Has to precede the room name below, since refreshHud blanks the scene name. In the two modes
  // excluded here the pet gets neither a health bar nor, further down, a whitened name.
  refreshHud(role, type != SceneType::SyncArena && type != SceneType::GuildTreasureFight);
  if (type == SceneType::GuildTreasureFight) {
    std::string name;
    // The answer is written through the pointer before publish returns. If nobody answers, the
    // name stays empty and the blank title stands.
    events::publish(TreasureRoomNameWanted{&name});
    if (FightingUI* hud = FightingUI::current(); hud && !name.empty()) hud->setSceneName(name);
  }
  Game::mSyncFightingMgr->starShowPing();
  if (hadLoadingScreen && type != SceneType::GuildTreasureFight) Game::mSyncFightingMgr->showRoleHPInFightingUI();
  if (type != SceneType::SyncArena && type != SceneType::GuildTreasureFight) whitenPetName(role);
}

void setUpBattle(Game& game, MainRole& role, SceneType type) {
  events::publish(SceneEntered{role.getSceneID(), static_cast<int>(type)});
  switch (type) {
    case SceneType::Dungeon:
    case SceneType::FriendDungeon:
    case SceneType::PetDungeon: refreshHud(role, true); break;
    case SceneType::Arena:
    case SceneType::CrossServerWar: whitenPetName(role); break;
    case SceneType::WorldBoss: game.startPerSecTimer(); break;
    case SceneType::DefendStatue: {
      constexpr GroupInfor kIgnoredByEnemies{eGroupType::Player, eTeamMateAffect::Yes, eEnemyBeAtk::No};
      role.setGroupInfor(kIgnoredByEnemies);
      if (PetMonster* pet = role.getPet()) pet->setGroupInfor(kIgnoredByEnemies);
      DefendStatueMgr& statues = *DefendStatueMgr::mCurrent;
      FightingUI* hud = FightingUI::current();
      if (const Statue* statue = statues.getStatue(); statue && hud) {
        // Both values are the maximum, so the statue's bar starts full.
        hud->setFriendHP(statue->getMaxHp(), statue->getMaxHp());
      }
      statues.startDefendActivity(statues.level());
      break;
    }
    case SceneType::FamousDungeon: game.startPerSecTimer(); break;
    default: break;
  }
}

void resumeAutoBattle(MainRole& role, SceneType type) {
  // The test tool fights by itself, but for its pet-elite run, whose pets fight on their own.
  const bool toolFights = testToolRecords() && type != SceneType::Town && !testToolInPetEliteRun();
  // The player's mark and the test tool can each switch automatic fighting on, but the scene has
  // to allow it in both cases. If neither does, a setting that is already on is kept; setUpTown
  // has switched it off before this point.
  if ((Game::getAutoBatStateIsMark() || toolFights) && Game::copyCanAutoBattle(role.getSceneID())) {
    Game::setAutoBatIsOPen(true);
  }
  if (!Game::getAutoBatIsOPen()) return;

  // In a pet-elite copy the character's own AI stays idle, yet the HUD below still shows automatic
  // fighting.
  if (type != SceneType::PetEliteCopy) role.RolesAIStart();
  if (FightingUI* hud = FightingUI::current()) hud->setAutobattleLabelStata(true);
  uiMgr().showFightState(true);
}

// In town the pet takes its town speed and its health refresh is stopped; elsewhere it takes its
// fight speed and starts to regain health, except in scenes where only pets fight and in
// PetAdventure. CatcherGiftCopy leaves the character's speed untouched.
void setPace(MainRole& role, SceneType type) {
  if (type != SceneType::CatcherGiftCopy) role.setSpeed(Role::kBaseSpeed);
  PetMonster* pet = role.getPet();
  if (!pet) return;

  if (type == SceneType::Town) {
    pet->deleterefreshHpSchedule();
    pet->updateState(0);
    pet->setSpeed(static_cast<float>(pet->mTownSpeed));
    role.resetPetSpeed();
  } else {
    if (!onlyPetsFight(type) && type != SceneType::PetAdventure) pet->starIncrHP();
    pet->setSpeed(static_cast<float>(pet->getFightSpeed()));
  }
}

bool equipsAvatar(const Role& role) {
  return std::any_of(role.mEquipSkills.begin(), role.mEquipSkills.end(), [](const RoleEquipSkill& skill) {
    // The quotient names the skill and the remainder must not be zero. If the factor were 1000,
    // 4004001 would match and 4004000 would not.
    return skill.getSkillid() / SKILLID_MOD_FACTOR == kAvatarSkill && skill.getSkillid() % SKILLID_MOD_FACTOR != 0;
  });
}

/// The skeletons that the characters of the scene may call up in mid-fight, each once.
std::vector<std::string> skeletonsToPreload(const MainRole& mainRole) {
  std::vector<const Role*> roles{&mainRole};
  if (const Scene* scene = mainRole.getScene()) {
    for (GameObject* other : scene->getObjsByType(ObjType::Role)) roles.push_back(static_cast<Role*>(other));
  }
  // The main character may also be among the scene's roles, and several roles may share an
  // enchant; the set keeps one entry per file, which enterCopyPreloadingXml relies on to pair its
  // adds and removes.
  std::set<std::string> files;
  for (const Role* role : roles) {
    if (const ResCfg* enchant = ResCfg::getCfg(weaponEnchantOf(*role))) files.insert(enchant->name + ".xml");
    if (equipsAvatar(*role)) files.insert(kAvatarSkeleton);
  }
  return {files.begin(), files.end()};
}

/// Loads the skeletons of the figures that the features name for their screens, as the screens would, and lets go of
/// those that no feature names any more. A figure held here is on no stage; its skeleton stays loaded while it lives.
void holdFigures(std::map<int, engine::Handle<Graph>>& held) {
  // Repeated calls are cheap because figures already held are skipped. With 1 and 2 held and 2 and
  // 3 named, 1 is released, 2 is left alone and 3 is loaded.
  const std::vector<int> named = Feature::figuresForTown();
  std::erase_if(held, [&named](const auto& figure) {
    return std::find(named.begin(), named.end(), figure.first) == named.end();
  });
  for (const int resource : named) {
    if (held.contains(resource)) continue;
    Graph* figure = Graph::create(resource, ObjType::UIEffect);
    figure->loadAnimate();
    held.emplace(resource, figure);
  }
}

/// The pictures that every full screen shows, and those that the features name for their screens, decoded while the
/// player is in town rather than when a screen first opens; the screens' layouts, parsed then too; and the letters of
/// the theme's sizes of type, measured.
void prepareScreens() {
  engine::LayoutElement::prepareAll();
  const engine::Theme theme = engine::Theme::load();
  for (const float size : theme.fontSizes()) engine::SystemFont::get(engine::Label::kDefaultFont, size).measureAscii();
  for (const std::string& image : theme.imagesOf("screen")) engine::TextureCache::get().prepare(image);
  for (const std::string& image : Feature::picturesForTown()) engine::TextureCache::get().prepare(image);
}

}  // namespace

void Game::enterScene(int sceneId, Point point) {
  MainRole& role = *mMainRole;
  // A new entry can arrive while the previous one is still loading. Its queue and its pending
  // timer have to go, or the old scene's objects would be built in the new one and the entry
  // completed too early.
  if (mIsSwitchingScene) abandonEntry();
  // A window that changed its shape during a fight lays the game out anew as the next scene begins.
  if (GameMgr::takePendingLayout()) rebuildUI();
  clearAllPreCreateCityObj();
  role.clearHitStat();
  mMapLayer->setCurArea({});
  mFriendRole = nullptr;
  mFriendPet = mFriendRetinueObj = mFriendCutepetObj = nullptr;
  if (Scene* scene = role.getScene()) leaveScene(scene);
  sIsReadyToNextArea = false;  // a last kill in the old scene must not open an area of the new one

  mEntryPoint = point;
  role.setVisible(true);
  role.standStrongly("stand");
  // Has to be read before setSceneID overwrites it. The origin of the change, and later the choice
  // in arriveInTown whether to send req_enter_city, come from it.
  mMainRoleLastSceneID = role.getSceneID();
  SceneManager::create(sceneId);
  role.setSceneID(sceneId);
  role.ResetBeHitStatistic();
  role.setChangedHp(0);
  role.setDeadEffectNull();

  SceneChange change{.sceneId = sceneId, .from = typeOf(mMainRoleLastSceneID), .to = typeOf(sceneId)};
  const bool withPartner = change.to == SceneType::FriendDungeon || change.to == SceneType::PetDungeon;
  // startFloor clears mIsFirstInDungeon when the first floor starts, so that floor is entered with
  // false here and the next one with true.
  change.isLaterFloor = withPartner && !mIsFirstInDungeon;
  change.isArenaRole = entersArenaRole(change.to);
  dressForScene(change);
  joinParty(change);

  mMapLayer->changeTiledMap(fmt::format("{}.tmx", sceneId));
  if (change.to == SceneType::Town) uiMgr().townMode();

  // Counted after the map change and before anything is built; update hands the number to
  // BeginLoading as the length of the progress.
  mCreationSteps = getPreCreateObjsCount();
  mNoLoadingScreen = skipsLoadingScreen(change);
  // With both flags set, this call ends here and update does the rest, handling no packets until
  // the switch is over. Otherwise everything queued is built at once and the scene is entered
  // before the call returns.
  mIsSwitchingScene = mIsStartLogingSchedule = !GameMgr::mIsNewbie && !mNoLoadingScreen;
  if (!mIsSwitchingScene) {
    createAllObjData();
    realyEnterScene();
  }
}

void Game::abandonEntry() {
  mSceneQueue.clear();
  unschedule(&Game::completeLoadingBySchedule);
}

// Needs the old scene still in place, so enterScene calls it before creating the next. It stops
// the search for town figures but does not release those in mTownFigures.
void Game::leaveScene(Scene* scene) {
  mMainRole->clearHitEffects();
  if (PetMonster* pet = mMainRole->getPet()) pet->clearHitEffects();
  SkillAction::clearAllSkillAction();
  clearNoOverlapActions();
  if (SpecialSkill* bar = SpecialSkill::current()) bar->resetAllSkillButton();
  SceneManager::removeScene(scene);
  stopPerSecTimer();
  unschedule(&Game::holdTownFigures);
}

void Game::completeLoadingBySchedule() {
  // Cleared before the entry proper, so update no longer treats the scene as loading.
  mIsSwitchingScene = false;
  realyEnterScene();
}

void Game::realyEnterScene() {
  MainRole& role = *mMainRole;
  const SceneType type = role.getSceneType();
  // The next update sees this state and calls startScene, by which time the party and HUD below
  // are set up.
  mState = GameState::Entering;

  if (role.getCtrlMode() != ObjCtrlMode::Own) placeParty(role, type, mEntryPoint);
  mMapLayer->mainRoleIn(&role);
  bornView();
  mCurSceneData = SceneCfg::getCfg(role.getSceneID());
  if (mCurSceneData) {
    AudioManager::mBackgroundMusicIndex = mCurSceneData->getMusicID();
    AudioManager::playAudio(AudioManager::mBackgroundMusicIndex);
  }
  role.setOrient(ObjOrientation::Right);
  if (type != SceneType::Newbie && !GameCfg::isOffline()) role.calcPlayerProp(SceneType::Town);
  role.clearMonsterDeadNum();

  mObjLayer->setPickEnabled(type == SceneType::Town);
  if (type == SceneType::Town) {
    arriveInTown(role, typeOf(mMainRoleLastSceneID));
  } else {
    arriveInBattle(role);
  }
  if (type != SceneType::Newbie) {
    req_enter_scene request;
    request.sceneId = role.getSceneID();
    Tcp::send(request);
  }

  restoreParty(role);
  if (type == SceneType::Town) {
    setUpTown(role);
  } else if (hasBattleHud(type)) {
    uiMgr().battleMode();
    setUpBattle(*this, role, type);
    // Comes after setUpBattle and adds to it; the flag is inverted because the callee asks whether
    // there was a loading screen.
    if (isSynchronised(type)) setUpSynchronisedBattle(role, type, !mNoLoadingScreen);
  }
  resumeAutoBattle(role, type);
  setPace(role, type);

  GxConnectionData::clearUnuseSkeletonData();
  // Clean-up comes before prepareScreens, since pictures decoded for screens that are not yet open
  // could otherwise count as unused and be dropped again.
  engine::TextureCache::get().removeUnused();
  if (type == SceneType::Town) {
    prepareScreens();
    holdTownFigures();
    // What a screen shows may come in answers after the town is shown.
    schedule(&Game::holdTownFigures, kTownFiguresLookedForEvery);
  }
  GameMgr::EndLoading();
  if (type == SceneType::GuildTreasureFight) startFighting();
  enterCopyPreloadingXml();
}

void Game::holdTownFigures() { holdFigures(mTownFigures); }

void Game::enterCopyPreloadingXml() {
  // The last scene's files are given back before the list is replaced, as the list is the record
  // of what was added. In town the new list is empty, so nothing is loaded in exchange.
  for (const std::string& file : mPreloadedSkeletons) GxConnectionData::removeSkeletonXmlData(file);
  mPreloadedSkeletons = mainRoleIsInTown() ? std::vector<std::string>() : skeletonsToPreload(*mMainRole);
  for (const std::string& file : mPreloadedSkeletons) GxConnectionData::addSkeletonXmlData(file);
}
