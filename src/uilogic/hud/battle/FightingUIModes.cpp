// The battle HUD's modes: what each scene type shows on entry, and the timer that settles the timed ones.

#include <algorithm>

#include "common/DateTime.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pve/TortureCopyCfg.h"
#include "config/pvp/PvpCfg.h"
#include "config/world/SceneCfg.h"
#include "core/World.h"
#include "core/object/LivingObject.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "core/sync/SyncFightingMgr.h"
#include "engine/actions/Actions.h"
#include "graph/Kit.h"
#include "hooks/BattleHudEvents.h"
#include "hooks/Events.h"
#include "hooks/ModeEvents.h"
#include "protocol/messages/CrossServerWar.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/FightingUITags.h"
#include "uilogic/hud/battle/HitsShow.h"

using namespace engine;
using namespace fighting_ui;

namespace {

enum Text { kTextTimer = 11713, kTextTreasureTimer = 66348 };

constexpr float kModeTimerDelay = 3;  // after entry, while the ready count runs
constexpr float kTick = 1;
constexpr int kPvpLead = 3;  // the arena's time-out counts from before the ready count
constexpr int kTreasurePulseFrom = 30;
constexpr int kPulseFrom = 3;
constexpr int kLanguageChinese = 2;
constexpr Color kOrange{255, 127, 0};
constexpr const char* kMakeTimer = "make the mode timer";
constexpr const char* kTimerTick = "mode timer";
/// Between a mode's timer and what it keeps clear of, in the window.
constexpr float kTimerGap = 6;
constexpr float kOneLineScale = 0.9f;  // of the timer set in one line

/// The boxes of `top`'s parts, and of their parts, that `keeps` lets in, as one; in the window.
template <typename Keeps>
Rect partsArea(const Node& top, const Keeps& keeps) {
  Rect area;
  const auto add = [&](const Node& node) {
    const Rect box = node.getWorldBoundingBox();
    if (keeps(box)) area = area.size.isEmpty() ? box : area.united(box);
  };
  for (const Node* part : top.getChildren()) {
    for (const Node* piece : part->getChildren()) add(*piece);
    add(*part);
  }
  return area;
}

}  // namespace

bool fighting_ui::isChineseLayout() { return MultiLanguageAdapter::Instance().getLanguageType() == kLanguageChinese; }

void FightingUI::setUpMode() {
  using enum SceneType;
  const int sceneId = World::mMainRole->getSceneID();
  const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
  node(kBoard).setVisible(false);
  node(kLimit).setVisible(false);
  switch (mSceneType) {
    case Arena:
    case CrossServerWar:
      node(kTarget).setVisible(true);
      startModeTimer(PvpCfg::getTimeout() - kPvpLead, kModeTimerDelay);
      break;
    case TortureCopy:
      if (TortureCopyCfg::getTortureCopyCfgDefByCopyId(sceneId)) {
        startModeTimer(TortureCopyCfg::countdown, kModeTimerDelay);
      }
      break;
    case KingsWarSiege:
    case KingsWarThird:
    case KingsWarFourth:
      mTimerShowsClock = false;
      if (scene) startModeTimer(scene->fightTime, kModeTimerDelay);
      break;
    case PetArena: node(kTarget).setVisible(true); break;
    case SyncPvp:
    case SyncArena: node(kTarget).setVisible(true); break;
    case DragonTrial:
      if (Scene* area = World::mMainRole->getScene()) {
        const auto monsters = area->getAreaObjsByType(ObjType::Monster);
        if (!monsters.empty()) {
          const auto* first = static_cast<const LivingObject*>(monsters.front());
          setBlameFixedAttribute(first);
          setBlameHP(first->getMaxHp(), first->getMaxHp(), true);
        }
      }
      showTreasureFightRankBtn();
      showDragonTrialDamageInfo(0);
      break;
    case WorldBoss:
      node(kBoard).setVisible(true);
      node(kBoard, kBoardMenu, kBoardRankButton).setVisible(true);
      break;
    case WakeBoss:
      node(kBoard).setVisible(true);
      showTreasureFightRankBtn();
      break;
    case TimeLimitCopy:
      createStartLimitActivity();
      readScoreAward(sceneId);
      node(kLimit).setVisible(hasScoreAwards());
      break;
    case GuildTreasureFight:
      showTreasureFightRankBtn();
      node(kTreasureChat).setVisible(true);
      break;
    case ZodiacCopy:
      showzodiacCopyInfor(0, 0);
      showTreasureFightRankBtn();
      break;
    case DailyPvp:
      node(kSummon).setVisible(true);
      for (const int item : {kSummonButton, kSummonWords}) menuItem(kSummon, kSummonMenu, item).setEnabled(true);
      showTreasureFightRankBtn();
      standRankButtonAboveTheFighters();
      showDailyPvpSort();
      break;
    case CatcherGiftCopy: createCatchGiftPoint(); break;
    default: break;
  }
  // The managers of the modes add what they hold: the boss, the opponent, the time.
  events::publish(BattleHudBuilt{this, mSceneType});
}

// The timer

void FightingUI::startModeTimer(int seconds, float delay) {
  setAllTime(seconds);
  // The limit-time kill and the wake boss count even a time that is already up, so that they settle at once.
  const bool always = mSceneType == SceneType::TimeLimitCopy || mSceneType == SceneType::WakeBoss;
  if (mTimer || isScheduled(kMakeTimer) || (seconds <= 0 && !always)) return;
  scheduleOnce(kMakeTimer, delay, [this] { createRemainingTimer(); });
}

void FightingUI::showSynPvpTimer() { startModeTimer(World::mSyncFightingMgr->getBattleTime(), 0); }

void FightingUI::showZodiacCopyTimer() {
  const SceneCfgDef* scene = SceneCfg::getCfg(World::mMainRole->getSceneID());
  if (scene) startModeTimer(scene->fightTime - 1, 0);
}

void FightingUI::showTreasureFightTimer(int seconds) { startModeTimer(seconds - 1, 0); }

void FightingUI::showDailyPvpTimer(int seconds) { startModeTimer(seconds, 0); }

void FightingUI::createRemainingTimer() {
  if (mTimer) return;
  mTicks = 0;
  mElapsed = 0;
  const bool chinese = isChineseLayout();
  mTimer = &addNode(*this, {World::getWidth() * 0.5f, World::getHeight() * 0.998f - 105});
  const int title = mSceneType == SceneType::GuildTreasureFight ? kTextTreasureTimer : kTextTimer;
  Label& heading = outline(addLabel(*mTimer, localText(title), 24, {0, chinese ? -10.0f : 20.0f}, kOrange));
  Node& holder = addNode(*mTimer, {}, kTimerHolder);
  const std::string text = mTimerShowsClock ? Utils::remainingTimes(getAllTime()) : std::to_string(getAllTime());
  mTimerLabel =
      &outline(addLabel(holder, text, mTimerShowsClock ? 26.0f : 28.0f, {0, chinese ? -50.0f : -20.0f}, kOrange));
  mTimerLabel->setTag(kTimerText);
  keepTimerClearOfTarget(*mTimer, heading, *mTimerLabel);
  keepTimerLeftOfTheCombo(*mTimer);
  keepNumbersBelow(*mTimer);
  schedule(kTimerTick, kTick, [this](float dt) { refreshRemainingTime(dt); });
}

void FightingUI::keepTimerClearOfTarget(Node& timer, Label& title, Label& count) {
  const Rect words = partsArea(timer, [](const Rect&) { return true; });
  // Only the panel's parts over the words' columns: the level's badge at its far end hangs below its frame, and the
  // words measured against it would stand lower than the frame asks, onto what lies under them.
  const Rect panel = partsArea(
      node(kTarget), [&words](const Rect& box) { return box.maxX() > words.minX() && box.minX() < words.maxX(); });
  if (words.size.isEmpty() || panel.size.isEmpty() || !words.intersects(panel)) return;
  // Under the panel, as in a narrow window, the title and the time stand side by side on one line, a little smaller so
  // that it fits between the board's button and the combo's count: in two lines they would reach down onto the heads
  // of those who fight at the floor's top edge.
  constexpr float kBetween = 12;
  const float titleWidth = title.getContentSize().width * title.getScaleX();
  const float timeWidth = count.getContentSize().width * count.getScaleX();
  const float across = titleWidth + kBetween + timeWidth;
  title.setPosition({(titleWidth - across) / 2, 0});
  count.setPosition({(across - timeWidth) / 2, 0});
  timer.setScale(kOneLineScale);
  const Rect line = partsArea(timer, [](const Rect&) { return true; });
  timer.setPositionY(timer.getPositionY() - (line.maxY() - panel.minY() + kTimerGap));
}

void FightingUI::keepTimerLeftOfTheCombo(Node& timer) {
  if (!mHitsShow) return;
  const Rect words = partsArea(timer, [](const Rect&) { return true; });
  const Rect combo = mHitsShow->wordsArea();
  const bool level = words.maxY() > combo.minY() && words.minY() < combo.maxY();
  const float across = words.maxX() + kTimerGap - combo.minX();
  if (words.size.isEmpty() || combo.size.isEmpty() || !level || across <= 0) return;
  timer.setPositionX(timer.getPositionX() - across);
}

std::string FightingUI::modeTimerText() const { return mTimerLabel ? mTimerLabel->getString() : ""; }

void FightingUI::refreshRemainingTime(float dt) {
  ++mTicks;
  mElapsed += dt;
  // At or past the end: a time of 0 or less, which some modes start with, ends on the first tick.
  if (mTicks >= getAllTime()) return endOfModeTime();

  const int left = mSceneType == SceneType::WakeBoss ? static_cast<int>(static_cast<float>(getAllTime()) - mElapsed)
                                                     : getAllTime() - mTicks;
  mTimerLabel->setString(mTimerShowsClock ? Utils::remainingTimes(left) : std::to_string(left));
  if (mSceneType == SceneType::GuildTreasureFight) {
    if (left <= 0) return closeShowPvpTimer();
    if (left <= kTreasurePulseFrom) pulseTimer(1.4f);
  } else if (left <= kPulseFrom) {
    pulseTimer(1.15f);
  }
}

void FightingUI::pulseTimer(float scale) {
  const bool strong = scale > 1.2f;
  mTimerLabel->stopAllActions();
  mTimerLabel->runAction(act::sequence(
      {act::scaleTo(strong ? 0.3f : 0.1f, scale), act::scaleTo(0.1f, 0.9f), act::scaleTo(strong ? 0.08f : 0.1f, 1)}));
}

void FightingUI::endOfModeTime() {
  using enum SceneType;
  switch (mSceneType) {
    case TimeLimitCopy: closeShowLimitTimer(); break;  // its manager opens the settlement again
    case Arena:
    case SyncArena:
    case GuildTreasureFight: closeShowPvpTimer(); break;  // the treasure's timer goes when its time is up
    case CrossServerWar: {
      closeShowCSTimer();
      req_cspvp_result result;
      result.won = 0;
      events::publish(OpponentWanted{mSceneType, &result.roleId});
      Tcp::send(result);
      break;
    }
    case ZodiacCopy:
    case DragonTrial:
      closeShowCSTimer();
      if (mSceneType == DragonTrial) World::setState(GameState::Won);
      break;
    default: break;
  }
  events::publish(ModeTimerRanOut{mSceneType});
  // A type without an end keeps its last figure on the screen, and the tick stops.
  unschedule(kTimerTick);
}

void FightingUI::closeShowPvpTimer() {
  unschedule(kMakeTimer);
  unschedule(kTimerTick);
  if (!mTimer) return;
  mTimer->removeFromParent();
  mTimer = nullptr;
  mTimerLabel = nullptr;
}

void FightingUI::closeShowCSTimer() { closeShowPvpTimer(); }

void FightingUI::closeShowLimitTimer() {
  closeShowPvpTimer();
  World::setState(GameState::Won);
}
