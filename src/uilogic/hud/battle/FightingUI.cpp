/*
 * Runs the battle HUD: the health of the player, the companions and the target, the scene's name,
 * the network state and the buttons. onLoaded subscribes to the fight's events, reads the scene
 * type and lets Init build the parts which that type calls for. From then on the events drive the
 * bars and labels, and the handlers for companions skip a panel whose bar was not built. The
 * target's panel is shared by duels and ordinary fights, and named timers decide when it hides and
 * whose health it may show.
 */
#include "uilogic/hud/battle/FightingUI.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/RoleTpltCfg.h"
#include "config/system/ConnectionCfg.h"
#include "config/system/SeparateValues.h"
#include "config/world/MonsterCfg.h"
#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/sprites/FrameCache.h"
#include "engine/sprites/ProgressBar.h"
#include "hooks/BattleHudScreenEvents.h"
#include "hooks/Events.h"
#include "hooks/FighterEvents.h"
#include "hooks/ModeEvents.h"
#include "uilogic/ColorText.h"
#include "uilogic/CreatureGrade.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/CommonDialogPerform.h"
#include "uilogic/hud/Joystick.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/battle/FightingUITags.h"
#include "uilogic/hud/battle/HitsShow.h"
#include "uilogic/widgets/FightCues.h"

using namespace engine;
using namespace fighting_ui;

namespace {

enum Text {
  kTextConfirm = 10002,
  kTextCancel = 10003,
  kTextLeaveTitle = 11702,
  kTextLeave = 11716,
  kTextLeaveToTheRoom = 77381,
  kTextLeaveTreasureTitle = 66321,
  kTextLeaveTreasure = 66322,
  kTextWatching = 66388,
  kTextPing = 11717,
  kTextPingGovernment = 11718,
};

constexpr int kPortraitDepth = 2;
// The companions' panels and the chat's button, as FightingUI.xml and its picture make them: a panel is 210 wide
// about its place, the button 68.
constexpr float kCompanionHalfWidth = 105;
constexpr float kChatButtonHalfWidth = 34;
constexpr float kChatGap = 8;
constexpr Point kSmallBar{0.5f, 0.7f};
constexpr Point kMirrored{-1, 1};
constexpr Point kMonsterScale{1.4f, 1.4f};
// These name timers of this node. A timer is found, replaced and asked after by its name, so the
// two must differ.
constexpr const char* kHideTarget = "hide the target";
constexpr const char* kHoldRoleBar = "hold the opponent's bar";

bool isOneOf(SceneType type, std::initializer_list<SceneType> types) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

bool hasPartner(SceneType type) {
  using enum SceneType;
  return isOneOf(type, {HireCopy, FriendDungeon, PetDungeon, DefendStatue});
}

// Lists the scenes without anger, so a scene type added later has it unless it is named here.
bool hasAnger(SceneType type) {
  using enum SceneType;
  return !isOneOf(type, {None, PetArena, PetEliteCopy, SyncArena, GuildTreasureFight, SyncTeamCopy, ZodiacCopy,
                         CatcherGiftCopy, DailyPvp});
}

std::string hpText(std::int64_t hp, std::int64_t max) { return fmt::format("{}/{}", hp, max); }

// The node under `placeTag` only marks where the bar goes. The bar starts full, as 1 of 1, until
// the first health is told.
ProgressBar* addSmallBar(Node& panel, int placeTag) {
  ProgressBar* bar = UIMgr::createCProgressTimer("PlayHPProgress", under(panel).node(placeTag).getPosition(), &panel);
  if (bar) bar->setScale(kSmallBar.x, kSmallBar.y);
  showShare(bar, 1, 1);
  return bar;
}

}  // namespace

// Reckoned in doubles, so that a large health times 100 cannot overflow: 300 of 1200 gives 25.
// With a maximum of 0 the bar stays as it was, and a null bar is let through.
void showShare(ProgressBar* bar, std::int64_t value, std::int64_t max) {
  if (bar && max != 0)
    bar->setPercentage(static_cast<float>(100.0 * static_cast<double>(value) / static_cast<double>(max)));
}

ZORQ_SCREEN(FightingUI, .layout = "FightingUI.layout", .depth = 131, .mode = ScreenMode::Hud);

// Null when no battle HUD is up, and also when the one that is up is of another class.
FightingUI* FightingUI::current() { return dynamic_cast<FightingUI*>(BattleHud::current()); }

// The names are those by which the layout calls its handlers, odd spellings included, so one is
// changed in both places or in neither.
FightingUI::FightingUI() {
  on("onMenuItemGotoCityClicked", &FightingUI::onMenuItemGotoCityClicked);
  on("onMenuIteMoutboarmotorClicked", &FightingUI::onMenuIteMoutboarmotorClicked);
  on("onMenuItemOneKeyPassClicked", &FightingUI::onMenuItemOneKeyPassClicked);
  on("onMenuItemOpenAngerClicked", &FightingUI::castAnger);
  on("onMenuItemChartClicked", &FightingUI::onMenuItemChartClicked);
  on("onMenuItemChatClicked", [] { events::publish(ChatScreenWanted{}); });
  on("onMenuItemTreasureFightRankClicked", &FightingUI::onMenuItemTreasureFightRankClicked);
  on("onMenuItemShowRankClicked", &FightingUI::onMenuItemShowRankClicked);
  on("onMenuItemShowLitmitKillNodeClicked", &FightingUI::onMenuItemShowLitmitKillNodeClicked);
  on("onMenuItemWakeUpMonstersClicked", &FightingUI::onMenuItemWakeUpMonstersClicked);
}

// Not on entry: the HUD of the opening fight is filled before its scene runs.
void FightingUI::onLoaded() {
  listenToTheFighters();
  // Without a main role nothing is built: Init and the functions it calls read the role without
  // asking for null.
  if (!World::mMainRole) return;
  // Read before Init, which chooses nearly every part by it.
  mSceneType = coreSide().getMainRoleSceneType();
  setKeysEnabled(true);
  Init();
  // A name that passes behind the hero waits rather than stand on his, as in town, or lie across his body.
  schedule("namesClear", 0,
           [this](float) { keepNamesClear(this, mCaptions, mNameLifts, mNamesBoard.get(), &mBoardCaptions); });
}

void FightingUI::listenToTheFighters() {
  mHeard.on<MainRoleHpChanged>([this](const MainRoleHpChanged&) { setPlayHP(); });
  mHeard.on<MainRoleAngerChanged>([this](const MainRoleAngerChanged& changed) { setAngerValue(changed.anger); });
  mHeard.on<OwnPetHpShown>([this](const OwnPetHpShown& shown) { setPetHP(shown.hp, shown.maxHp); });
  mHeard.on<PartnerHpShown>([this](const PartnerHpShown& shown) { setFriendHP(shown.hp, shown.maxHp); });
  mHeard.on<TargetHpShown>([this](const TargetHpShown& shown) { setBlameHP(shown.hp, shown.maxHp, shown.keep); });
  mHeard.on<TargetRowShown>(
      [this](const TargetRowShown& shown) { setBlameFixedAttribute(shown.monsterId, shown.type); });
  mHeard.on<TargetShown>([this](const TargetShown& shown) { setBlameFixedAttribute(shown.target); });
  mHeard.on<OpponentHpShown>([this](const OpponentHpShown& shown) {
    setBlameHP4PVP(shown.hp, shown.maxHp, shown.keep, shown.pet ? ObjType::Pet : ObjType::Role);
  });
  mHeard.on<OpponentShown>([this](const OpponentShown& shown) { setBlameFixedAttribute4PVP(shown.opponent); });
  mHeard.on<PingShown>(
      [this](const PingShown& ping) { ping.refresh ? refreshPing(ping.milliseconds) : showPing(ping.milliseconds); });
  mHeard.on<WatchingOthersFight>([this](const WatchingOthersFight&) { showWatchOthersFightTips(); });
  mHeard.on<VictoryBoxDue>([this](const VictoryBoxDue&) { starPopupVictoryBoxSchedule(); });
  mHeard.on<DailyPvpPlayersChanged>([this](const DailyPvpPlayersChanged&) { showDailyPvpSort(); });
  mHeard.on<SyncPvpStarted>([this](const SyncPvpStarted&) { showSynPvpTimer(); });
  mHeard.on<SyncTeamFightStarted>([this](const SyncTeamFightStarted& started) {
    // Any synchronised fight that starts ends the count-down, which may be gone already; only the
    // zodiac copy gets a timer here.
    if (auto* countDown = getChildByTag<CNumShow>(CNumShow::kTag)) countDown->stopCount();
    if (started.type == SceneType::ZodiacCopy) showZodiacCopyTimer();
  });
  mHeard.on<HitRunCounted>([this](const HitRunCounted& run) {
    // The counter is built in Init, so a run may be told before it exists. A run of 0 hits hides
    // it.
    if (!mHitsShow) return;
    if (run.hits > 0) {
      mHitsShow->setHitsNum(run.hits);
    } else {
      mHitsShow->setVisible(false);
    }
  });
  // Silence and control share the steps begun, renewed and ended. A renewal matters to silence
  // alone, whose remaining seconds are refreshed.
  mHeard.on<MainRoleHindered>([this](const MainRoleHindered& hindered) {
    const bool silence = hindered.kind == MainRoleHindered::kSilence;
    switch (hindered.step) {
      case MainRoleHindered::kBegun:
        return silence ? createSilenceEffect(hindered.seconds) : createControlEffect(hindered.seconds);
      case MainRoleHindered::kRenewed:
        if (silence) refreshSilenceTime(hindered.seconds);
        return;
      case MainRoleHindered::kEnded: return silence ? endSilenceTime() : endControlTime();
    }
  });
}

// The order counts. The player's bar is made before createRoleInfor, which fills it, and the
// companions' panels are shown before placeChat, which measures them. The anger's parts are
// created before their first value is set.
void FightingUI::Init() {
  FrameCache::get().addSheet("BattleNum.plist");
  // The pet elite copy's feature adds a panel for each of its pets when the HUD is built (BattleHudBuilt).
  if (!isOneOf(mSceneType, {SceneType::PetArena, SceneType::PetEliteCopy})) InitJoyStick(true);
  const auto& chatScenes = SeparateValues::mOpenChatInCopy;
  node(kChat).setVisible(std::find(chatScenes.begin(), chatScenes.end(), mSceneType) != chatScenes.end());

  mHitsShow = make<HitsShow>();
  mHitsShow->setLeftMiddlePos(engine::winSize().width - 400, engine::winSize().height - 150);
  addChild(mHitsShow);

  mPlayerBar = UIMgr::createCProgressTimer("PlayHPProgress", node(kPlayer, kPlayerBar).getPosition(), &node(kPlayer));
  mTargetBar = UIMgr::createCProgressTimer("BlameHPProgress", node(kTarget, kTargetBar).getPosition(), &node(kTarget));
  showShare(mTargetBar, 30, 100);  // until a target is known
  // In the pet elite copy the player's part is hidden, and its name, level and portrait are not
  // filled in at all.
  mSceneType == SceneType::PetEliteCopy ? setRoleInforIsShow(false) : createRoleInfor();
  setSceneName("");

  // For a newcomer the button is disabled as well as hidden, and leaveButton then gives null.
  const bool mayLeave = !coreSide().isNewbie() && mSceneType != SceneType::Newbie;
  menuItem(kLeave, kLeaveMenu, kLeaveButton).setEnabled(mayLeave);
  node(kLeave, kLeaveMenu, kLeaveButton).setVisible(mayLeave);
  node(kPlayer, kLeaveFrame).setVisible(mayLeave);

  createPetProgress();
  createFriendsProgress();
  placeChat();
  if (hasAnger(mSceneType)) {
    createAngerFuntion();
    // The event tells of changes only, so the anger that the role brings along is set by hand.
    setAngerValue(World::mMainRole->getCurAnger());
  }
  setUpMode();
  isVipToOutboarmotor();
  if (mSceneType == SceneType::CatcherGiftCopy) node(kPlayer).setVisible(false);
  // Comes after createPetProgress, which shows the panel for any role with a pet and would undo
  // this.
  if (isOneOf(mSceneType, {SceneType::CatcherGiftCopy, SceneType::VientianeTower})) node(kPet).setVisible(false);
}

// The player and its companions

void FightingUI::createRoleInfor() {
  const MainRole& role = *World::mMainRole;
  label(kPlayer, kPlayerLevel).setString(std::to_string(role.getLvl()));
  label(kPlayer, kPlayerName).setString(role.getName());
  // A role without its row still gets name, level and health, but no portrait.
  if (role.mRoleTplt) {
    addSprite(node(kPlayer), role.mRoleTplt->headimage, node(kPlayer, kPlayerPortrait).getPosition())
        .setDepth(kPortraitDepth);
  }
  setPlayHP();
}

void FightingUI::setPlayerLevel(int level) { label(kPlayer, kPlayerLevel).setString(std::to_string(level)); }

// The death mark and the leave button's frame are not in the list: setPlayHP and Init decide over
// those.
void FightingUI::setRoleInforIsShow(bool show) {
  for (const Tag tag : {kPlayerBack, kPlayerBar, kPlayerHp, kPlayerPortrait, kPlayerFrame, kPlayerLevel, kPlayerName}) {
    node(kPlayer, tag).setVisible(show);
  }
}

void FightingUI::setPlayHP() {
  const MainRole& role = *World::mMainRole;
  label(kPlayer, kPlayerHp).setString(hpText(role.getHp(), role.getMaxHp()));
  showShare(mPlayerBar, role.getHp(), role.getMaxHp());
  // Set both ways, so that the mark goes again when a fallen role is revived.
  node(kPlayer, kPlayerDeath).setVisible(role.getHp() == 0);
}

void FightingUI::createPetProgress() {
  const PetMonster* pet = World::mMainRole->getPet();
  // In a pet adventure the pet of the run is not the battle pet: its feature shows it.
  if (!pet || isOneOf(mSceneType, {SceneType::PetArena, SceneType::PetEliteCopy, SceneType::PetAdventure})) return;
  showPetProgress(*pet);
}

void FightingUI::showPetProgress(const PetMonster& pet) {
  node(kPet).setVisible(true);
  mPetBar = addSmallBar(node(kPet), kPetBar);
  // Without a row the grade and the portrait stay as the layout has them, and the pet's own values
  // are still shown.
  if (const MonsterCfgDef* row = MonsterCfg::getCfg(pet.getMonterTpltID())) {
    sprite(kPet, kPetGrade).setImage(getPetMonsterDegreeStr(row->degree));
    sprite(kPet, kPetIcon).setImage(row->monsterHead);
  }
  label(kPet, kPetLevel).setString(std::to_string(pet.getLvl()));
  label(kPet, kPetName).setString(pet.getName());
  label(kPet, kPetHp).setString(hpText(pet.getHp(), pet.getMaxHp()));
  // The panel may have just appeared, also long after Init, so the chat has to make room again.
  placeChat();
}

void FightingUI::placeChat() {
  // The chat's button and its lines stand beside the panels of the pet and the partner when these show, rather than
  // over their portraits; the modes place their own boards below the panels.
  float right = 0;
  for (const Tag panel : {kPet, kPartner}) {
    if (node(panel).isVisible()) right = std::max(right, node(panel).getPositionX() + kCompanionHalfWidth);
  }
  // Reckoned from the button, as the whole chat node moves. With a panel at 120 and the button at
  // 50 within the node, the panel ends at 120 + 105 = 225 and the shift is 225 + 8 + 34 - 50 =
  // 217. The button's middle then lies at 267 and its left edge at 233, 8 beyond the panel. With
  // no panel shown the node goes to 0.
  const float shift = right + kChatGap + kChatButtonHalfWidth - node(kChat, kChatMenu).getPositionX();
  node(kChat).setPositionX(right > 0 ? shift : 0);
}

void FightingUI::setPetHP(std::int64_t hp, std::int64_t max) {
  // No bar means that this HUD never showed the pet's panel, as in the modes that
  // createPetProgress leaves out.
  if (!mPetBar) return;
  showShare(mPetBar, hp, max);
  // With a maximum of 0 the text keeps its last value, as the bar does; the death mark below still
  // follows the health.
  if (max != 0) label(kPet, kPetHp).setString(hpText(hp, max));
  node(kPet, kPetDeath).setVisible(hp == 0);
}

void FightingUI::createFriendsProgress() {
  // Needs no placeChat of its own, since Init calls that next; hidePartnerPanel, which comes
  // later, does.
  if (!hasPartner(mSceneType)) return;
  node(kPartner).setVisible(true);
  mPartnerBar = addSmallBar(node(kPartner), kPartnerBar);
  // The statue's feature shows the statue's portrait, level and name once it stands.
}

void FightingUI::hidePartnerPanel() {
  node(kPartner).setVisible(false);
  placeChat();
}

void FightingUI::setFriendHP(std::int64_t hp, std::int64_t max) {
  if (!mPartnerBar) return;
  showShare(mPartnerBar, hp, max);
  if (hp == 0) node(kPartner, kPartnerDeath).setVisible(true);
}

// The target

void FightingUI::setBlameHP(std::int64_t hp, std::int64_t max, bool keep) {
  node(kTarget).setVisible(true);
  label(kTarget, kTargetHp).setString(hpText(hp, max));
  showShare(mTargetBar, hp, max);
  if (keep) return;

  const bool isDuel = isOneOf(mSceneType, {SceneType::Arena, SceneType::SyncArena, SceneType::CrossServerWar});
  // Each hit starts the wait afresh. In an ordinary fight, hits at 0 and 2 seconds hide the panel
  // at 7, not at 5; in a duel they hide it at 5.
  unschedule(kHideTarget);
  scheduleOnce(kHideTarget, isDuel ? 3 : 5, [this] { node(kTarget).setVisible(false); });
}

// The timer does nothing when it runs out: that it is still scheduled is the whole of the flag.
bool FightingUI::holdsRoleBar() const { return isScheduled(kHoldRoleBar); }

// Keeps an opponent's pet from taking the bar from its master in the middle of an exchange. A role
// hit at 0 seconds holds the bar until 1: a pet hit at 0.4 is passed over, one at 1.2 is shown.
// Another role hit meanwhile is shown but does not lengthen the hold. Monsters are shown at any
// time, and other types not at all.
void FightingUI::setBlameHP4PVP(std::int64_t hp, std::int64_t max, bool keep, ObjType type) {
  if (type == ObjType::Role && !holdsRoleBar()) scheduleOnce(kHoldRoleBar, 1, [] {});
  const bool shown = type == ObjType::Role || type == ObjType::Monster || (type == ObjType::Pet && !holdsRoleBar());
  if (shown) setBlameHP(hp, max, keep);
}

void FightingUI::showTarget(int level, const std::string& name, const std::string& portrait, Point scale) {
  label(kTarget, kTargetLevel).setString(std::to_string(level));
  label(kTarget, kTargetName).setString(name);
  // Taken off before the check for an empty picture, so that a target without a portrait does not
  // wear the face of the one before.
  node(kTarget).removeChild(mTargetPortrait);
  if (portrait.empty()) return;
  mTargetPortrait = &addSprite(node(kTarget), portrait, node(kTarget, kTargetPortrait).getPosition());
  mTargetPortrait->setScale(scale.x, scale.y);
  mTargetPortrait->setDepth(kPortraitDepth);
}

// A null row is allowed: level and name are shown, without a portrait.
void FightingUI::showMonsterAsTarget(const MonsterCfgDef* row, int level, const std::string& name) {
  showTarget(level, name, row ? row->monsterHead : "", kMonsterScale);
}

void FightingUI::setBlameFixedAttribute(int id, SceneType type) {
  using enum SceneType;
  // These modes show the opponent that they hold when the HUD is built (BattleHudBuilt).
  if (isOneOf(type, {Arena, PetArena, CrossServerWar, TortureCopy})) return;
  // An id without a row leaves the former target in place.
  if (const MonsterCfgDef* row = MonsterCfg::getCfg(id)) showMonsterAsTarget(row, row->getLvl(), row->name);
}

// `target` must not be null. One with a role's row is shown as a player, its portrait mirrored to
// look the other way. Any other is looked up among the monsters, a pet by its monster's id and the
// rest by their own.
void FightingUI::setBlameFixedAttribute(const LivingObject* target) {
  if (target->mRoleTplt)
    return showTarget(target->getLvl(), target->getName(), target->mRoleTplt->headimage, kMirrored);
  const auto* pet = dynamic_cast<const PetMonster*>(target);
  const MonsterCfgDef* row = MonsterCfg::getCfg(pet ? pet->getMonterTpltID() : target->getTpltID());
  // A monster of a map is given no name of its own: it goes by its row's.
  const std::string& name = target->getName().empty() && row ? row->name : target->getName();
  showMonsterAsTarget(row, target->getLvl(), name);
}

// Keeps to the rule of setBlameHP4PVP, so that a pet's name does not come to stand over its
// master's health. It only reads the hold and never starts one.
void FightingUI::setBlameFixedAttribute4PVP(const LivingObject* target) {
  if (target->mRoleTplt || target->isMonster() || (target->isPet() && !holdsRoleBar())) setBlameFixedAttribute(target);
}

// The scene

void FightingUI::setSceneName(const std::string& name) {
  const SceneCfgDef* scene = SceneCfg::getCfg(World::mMainRole->getSceneID());
  // A given name wins; an empty one, as Init passes, stands for the name in the scene's row.
  // Without that row the label is empty.
  label(kScene, kSceneName).setString(name.empty() && scene ? scene->name : name);
}

void FightingUI::showPing(float milliseconds) {
  node(kPing).setVisible(true);
  node(kNetworkState).setVisible(true);
  showNetworkState(SeparateValues::isGovernmentVersion() ? kTextPingGovernment : kTextPing, milliseconds);
}

void FightingUI::refreshPing(float milliseconds) { showNetworkState(kTextPing, milliseconds); }

void FightingUI::showNetworkState(int format, float milliseconds) {
  label(kPing).setString(localText(format, milliseconds));
  const NetWorkStateDef* state = NetWorkStateCfg::getNetWorkStateDesc(milliseconds);
  // With no row for this delay, the colours and the state's wording stay as they were; the number
  // is already written.
  if (!state) return;
  for (const Tag tag : {kPing, kNetworkState}) node(tag).setColor(getColor3B(state->infoRgb));
  if (!state->info.empty()) label(kNetworkState).setString(state->info);
}

void FightingUI::showWatchOthersFightTips() {
  // The joystick may be missing, as Init makes none in the pet arena and the pet elite copy.
  if (mJoystick) mJoystick->setVisible(false);
  node(kState).setVisible(true);
  outline(label(kState, kStateText)).setString(localText(kTextWatching));
  mIsWatchingOthers = true;
}

// The box waits one second after the victory is told.
void FightingUI::starPopupVictoryBoxSchedule() { scheduleOnce(&FightingUI::showMainRoleVictoryBox, 1); }

void FightingUI::showMainRoleVictoryBox() {
  // A fight that is not synchronised goes on to the next area, and so does the daily PvP; the
  // others leave the next step to the listeners of the event.
  if (!isSynchronised(mSceneType) || mSceneType == SceneType::DailyPvp) return coreSide().nextArea();
  events::publish(SyncFightWon{mSceneType});
}

void FightingUI::showHandMove() {
  // A second call would otherwise put another hand on the screen, and stopHandShow could remove
  // only the last.
  if (handIsShow()) return;
  const Point place(engine::winSize().width / 7, engine::winSize().height / 7);
  mHand = &addNode(*this, place);
  addSprite(*mHand, "Newbie_circle.png", {0, 40});
  addSprite(*mHand, "Newbie_finger.png");
  // Sways 50 to each side of its place. The first move covers 50 in half a second, and every later
  // one 100 in the same time.
  mHand->runAction(
      act::forever(act::sequence({act::moveTo(0.5f, place + Point(50, 0)), act::moveTo(0.5f, place - Point(50, 0))})));
}

void FightingUI::stopHandShow() { removeChild(mHand); }

// One button both opens and closes the chat, and the flag says which the next tap does. It flips
// here with each tap.
void FightingUI::onMenuItemChartClicked() {
  if (mChatButtonOpens) {
    events::publish(ChatScreenWanted{});
    Node& button = node(kChat, kChatMenu, kChatButton);
    button.stopAllActions();
    // An action stopped halfway leaves the button at whatever size it had reached, so the size is
    // set back.
    button.setScale(1);
  } else {
    events::publish(ChatScreenWanted{.open = false});
  }
  mChatButtonOpens = !mChatButtonOpens;
}

// Gives the button only while it can be tapped: null if it is missing, disabled, or hidden itself
// or through a parent.
const engine::Node* FightingUI::leaveButton() const {
  const auto* door = find<MenuItem>(kLeave, kLeaveMenu, kLeaveButton);
  return door && door->isEnabled() && door->isVisibleInTree() ? door : nullptr;
}

void FightingUI::onMenuItemGotoCityClicked() {
  if (mSceneType == SceneType::PetArena && World::getState() == GameState::Won) return;
  bool settled = false;
  // A listener that deals with the leaving itself sets `settled`, and no question follows. The
  // pointer leads to a local, so it has to be written during publish and not kept.
  events::publish(LeaveAsked{mSceneType, &settled});
  if (settled) return;
  const bool isTreasure = mSceneType == SceneType::GuildTreasureFight;
  // A room's copy given up leads back to its room, where the team waits, not to the town.
  const bool backToTheRoom = mSceneType == SceneType::SyncTeamCopy || mSceneType == SceneType::ZodiacCopy;
  // The room's copies have a question of their own but share the ordinary title; only the treasure
  // fight changes both. A zodiac copy thus asks text 77381 under title 11702. The leaving itself
  // is up to the dialog's confirm handler.
  const int question = isTreasure ? kTextLeaveTreasure : backToTheRoom ? kTextLeaveToTheRoom : kTextLeave;
  uiMgr().showCommonDialog(localText(isTreasure ? kTextLeaveTreasureTitle : kTextLeaveTitle), localText(question),
                           CommonDialogPerform::goToCity, CommonDialogPerform::cancelGotoCity, localText(kTextConfirm),
                           localText(kTextCancel));
}
