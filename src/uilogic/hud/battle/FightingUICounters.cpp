// The counters of single modes: the time-limited kill, the kings war, the gift catcher, the daily PvP copy's summon
// and the pets' fights.

#include <algorithm>
#include <cmath>

#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/pve/TimeLimitKillCopyCfg.h"
#include "config/pvp/DailyPvpCfg.h"
#include "config/shop/VipCfg.h"
#include "core/World.h"
#include "core/object/NumberEffects.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "graph/Kit.h"
#include "hooks/BattleHudEvents.h"
#include "hooks/Events.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/OverheadNames.h"
#include "uilogic/hud/battle/DailyPvpSummonDialog.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/FightingUITags.h"
#include "uilogic/hud/battle/HitsShow.h"
#include "uilogic/widgets/FightCues.h"

using namespace engine;
using namespace fighting_ui;

namespace {

enum Text {
  kTextKills = 11715,
  kTextKillsStart = 11712,
  kTextCurrentAward = 66128,
  kTextNextAward = 66129,
  kTextRemaining = 68435,
  kTextCatchPoints = 68532,
  kTextTimer = 11713,
  kTextPetsHp = 11701,
};

enum LimitTag { kKillLine = 300, kCurrentAward = 610, kNextAward = 710 };

constexpr float kLineSize = 22;
constexpr float kKillLeft = -90;
constexpr float kAwardY = -250;
constexpr float kAwardGap = 15;
constexpr int kCountdownPulseFrom = 3;
constexpr Color kOrange{255, 127, 0};
constexpr Point kTopLeft{0, 1};

enum class Reach { None, Line };

/// Adds where the texts of those of `holders` that are on the stage and shown lie, each text's box as it shows now,
/// with the reach of its lines beside it where `reach` asks, and forgets the holders that are gone.
void addShownTexts(std::vector<engine::Weak<Node>>& holders, std::vector<Rect>& boxes, Reach reach = Reach::None) {
  std::erase_if(holders, [](const engine::Weak<Node>& holder) { return !holder; });
  const auto addTexts = [&boxes, reach](const Node& node, const auto& self) -> void {
    if (!node.isVisible()) return;
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
      const Rect box = node.getWorldBoundingBox();
      if (!box.size.isEmpty() && reach == Reach::None) boxes.push_back(box);
      if (!box.size.isEmpty() && reach == Reach::Line) {
        const float line = box.size.height / static_cast<float>(std::max(1, label->getLineCount()));
        const Rect beside = WordNumberEffect::withItsLineReach({box.minX(), box.minY(), box.size.width, line});
        boxes.emplace_back(beside.minX(), box.minY(), beside.size.width, box.size.height);
      }
    }
    for (const Node* child : node.getChildren()) self(*child, self);
  };
  for (const engine::Weak<Node>& holder : holders) {
    if (holder->isRunning() && holder->isVisibleInTree()) addTexts(*holder, addTexts);
  }
}

Point limitAnchor() { return {engine::winSize().width * 0.14f, engine::winSize().height * 0.998f}; }

}  // namespace

// The time-limited kill

void FightingUI::createStartLimitActivity() {
  if (mLimitKills) return;
  mLimitAwards = &addNode(*this, limitAnchor(), 555);
  mLimitKills = &addNode(*this, limitAnchor(), 777);
  outline(addLabel(*mLimitKills, localText(kTextKillsStart), kLineSize, {kKillLeft, -220}, kOrange, kTopLeft))
      .setTag(kKillLine);
  for (const auto& [tag, text] : {std::pair{kCurrentAward, kTextCurrentAward}, std::pair{kNextAward, kTextNextAward}}) {
    Label& line = outline(addLabel(*mLimitAwards, localText(text), kLineSize, {kKillLeft, kAwardY}, kOrange, kTopLeft));
    line.setTag(tag);
    line.setVisible(false);
  }
  keepNumbersBeside(*mLimitKills);
  keepNumbersBeside(*mLimitAwards);
}

void FightingUI::readScoreAward(int copyId) {
  mAwards.clear();
  const TimeLimitKillCopyCfgDef* row = TimeLimitKillCopyCfg::sCfg.find(copyId);
  // A copy without a row has no awards: no line is shown, and its score earns nothing here.
  if (!row) return;
  for (const TimeLimitKillCopyAward& award : row->awardList) mAwards.push_back({award.awardScore, award.awardDesc});
  std::stable_sort(mAwards.begin(), mAwards.end(),
                   [](const ScoreAward& a, const ScoreAward& b) { return a.score < b.score; });
  if (mAwards.empty()) return;
  mFirstAwardScore = mAwards.front().score;
  mLastAwardScore = mAwards.back().score;
  const bool described =
      std::any_of(mAwards.begin(), mAwards.end(), [](const ScoreAward& award) { return !award.description.empty(); });
  if (!described) mAwards.clear();
}

std::string FightingUI::spiltAwardStr(const std::string& description) {
  std::string lines;
  const StringTokenizer parts(description, ";");
  for (const std::string& part : parts.tokens()) {
    if (!lines.empty()) lines += "\r\n";
    lines += part;
  }
  return lines;
}

void FightingUI::showDeadCountAndIntegral(int /*first*/, int kills) {
  if (!mLimitKills) return;
  under(*mLimitKills).label(kKillLine).setString(localText(kTextKills, kills));
}

void FightingUI::showLimitActAward(int score) {
  if (!mLimitAwards) return;
  if (mAwards.empty()) return mLimitAwards->setVisible(false);
  mLimitAwards->setVisible(mLimitListShown);
  Label& current = under(*mLimitAwards).label(kCurrentAward);
  Label& next = under(*mLimitAwards).label(kNextAward);
  current.setVisible(false);
  next.setVisible(false);
  if (score < mFirstAwardScore) return;

  const auto after = std::upper_bound(mAwards.begin(), mAwards.end(), score,
                                      [](int value, const ScoreAward& award) { return value < award.score; });
  const ScoreAward& earned = *std::prev(after);
  current.setString(localText(kTextCurrentAward, spiltAwardStr(earned.description)));
  current.setPosition({kKillLeft, kAwardY});
  current.setVisible(true);
  if (score >= mLastAwardScore || after == mAwards.end()) return;
  next.setString(localText(kTextNextAward, after->score, spiltAwardStr(after->description)));
  next.setPosition({kKillLeft, kAwardY - current.getContentSize().height - kAwardGap});
  next.setVisible(true);
}

void FightingUI::onMenuItemShowLitmitKillNodeClicked() {
  mLimitListShown = !mLimitListShown;
  flipArrow(kLimit, kLimitArrow);
  if (mLimitAwards) mLimitAwards->setVisible(mLimitListShown && !mAwards.empty());
}

void FightingUI::startLimitTimeEffect(Point point, float scale) {
  Sprite& soul = addSprite(*this, "TimingKill_soul.png", point);
  soul.setScale(scale);
  const Point target{engine::winSize().width * 0.14f + 3, engine::winSize().height * 0.998f - 220};
  const Point control{std::abs(point.x - target.x), engine::winSize().height * 0.998f - 130};
  soul.runAction(act::spawn(
      {act::sequence({act::bezierTo(1, point, control, target), act::removeSelf()}), act::fadeTo(1.1f, 150)}));
}

// The kings war

void FightingUI::showRemainingMonster(int count) {
  Node& group = node(kKingsWar);
  group.setVisible(true);
  Label& text = label(kKingsWar, kKingsWarText);
  text.setDepth(10);
  outline(text).setString(localText(kTextRemaining, count));
}

// The gift catcher

void FightingUI::createCatchGiftPoint() {
  if (mCatchPoints) return;
  Node& holder = addNode(*this, {0, engine::winSize().height * 0.998f});
  mCatchPoints =
      &outline(addLabel(holder, localText(kTextCatchPoints, 0), kLineSize, {20, -300}, color::kWhite, {0, 0.5f}));
  mCatchPoints->setTag(100);
  keepNumbersBeside(holder);
}

void FightingUI::showCatchGiftPoint(int points) {
  if (mCatchPoints) mCatchPoints->setString(localText(kTextCatchPoints, points));
}

void FightingUI::createCatcherGiftCountdown(int seconds) {
  if (mCatchCountdown) return;
  const bool chinese = isChineseLayout();  // placed as the mode timer is
  Node& timer = addNode(*this, {engine::winSize().width * 0.5f, engine::winSize().height * 0.998f - 105});
  Label& title = outline(addLabel(timer, localText(kTextTimer), 24, {0, chinese ? -10.0f : 20.0f}, kOrange));
  mCatchCountdown = &outline(addLabel(timer, std::to_string(seconds), 28, {0, chinese ? -50.0f : -20.0f}, kOrange));
  mLastCountdown = seconds;
  keepTimerClearOfTarget(timer, title, *mCatchCountdown);
  keepTimerLeftOfTheCombo(timer);
  keepNumbersBelow(timer);
}

void FightingUI::refreshCatcherGiftCountdown(int seconds) {
  if (!mCatchCountdown) return;
  mCatchCountdown->setString(std::to_string(seconds));
  if (seconds == mLastCountdown) return;
  mLastCountdown = seconds;
  if (seconds > kCountdownPulseFrom) return;
  mCatchCountdown->stopAllActions();
  mCatchCountdown->runAction(
      act::sequence({act::scaleTo(0.1f, 1.15f), act::scaleTo(0.1f, 0.9f), act::scaleTo(0.1f, 1)}));
}

// The daily PvP copy's summon

void FightingUI::onMenuItemWakeUpMonstersClicked() {
  if (mAsksBeforeSummon) {
    uiMgr().show<DailyPvpSummonDialog>(
        [this](DailyPvpSummonDialog& dialog) { dialog.setFigures(nextSummonCost(), summonsLeft()); });
    return;
  }
  events::publish(DailyPvpSummonAsked{});
}

void FightingUI::onEnter() {
  BattleHud::onEnter();
  // The fight's numbers rise under the words that this HUD shows over the scene, and under the panels and the button
  // along its top, which would hide them: the hero's panel with the auto battle's button, the panels of the hero's
  // pet and partner below it, the target's, and the scene's name under it.
  WordNumberEffect::setHudWords([this] {
    std::vector<engine::Rect> words;
    for (const engine::Node* top :
         {&node(kPlayer, kPlayerBack), &node(kPlayer, kAutoMenu, kAutoButton), &node(kPlayer, kAutoLabel), &node(kPet),
          &node(kPartner), &node(kTarget), &node(kScene)}) {
      if (!top->isVisibleInTree()) continue;
      engine::Rect area = top->getWorldBoundingBox();
      for (const engine::Node* part : top->getChildren()) {
        if (part->isVisible())
          area = area.size.isEmpty() ? part->getWorldBoundingBox() : area.united(part->getWorldBoundingBox());
      }
      if (!area.size.isEmpty()) words.push_back(area);
    }
    if (mHitsShow) {
      words.push_back(mHitsShow->wordsArea());
      // A number level with the hit count, beside it, would read as a word of it ("-372 1 Hit").
      words.push_back(WordNumberEffect::withItsLineReach(mHitsShow->lineArea()));
    }
    // The modes' timers, their words as they show now, also while a tick's pulse grows them.
    addShownTexts(mTimers, words);
    // The words and pictures of a mode's board over the fight, such as the timed monster's countdown and its clock.
    if (const engine::Node* board = mNamesBoard.get(); board && board->isVisible() && board->getParent()) {
      std::vector<HudCaption> captions;
      HudCaptions().collect(*board, captions);
      for (const HudCaption& caption : captions) words.push_back(caption.area);
      const auto addPictures = [&words](const engine::Node& node, const auto& self) -> void {
        for (const engine::Node* child : node.getChildren()) {
          if (!child->isVisible()) continue;
          if (dynamic_cast<const engine::Sprite*>(child)) words.push_back(child->getWorldBoundingBox());
          self(*child, self);
        }
      };
      addPictures(*board, addPictures);
    }
    const engine::Node& state = node(kState);
    if (state.isVisible() && !state.getChildren().empty()) {
      engine::Rect band = state.getChildren().front()->getWorldBoundingBox();  // the band under the state's words
      for (const engine::Node* part : state.getChildren()) band = band.united(part->getWorldBoundingBox());
      words.push_back(band);
    }
    return words;
  });
  // The count before the fight and the "GO!" after a wave stand over the window's middle, where the fighters are: the
  // numbers are not drawn under their figures, rather than lowered onto the fighters.
  WordNumberEffect::setHudCues([this] {
    std::vector<engine::Rect> cues;
    for (const int tag : {CNumShow::kTag, CGoShow::kTag}) {
      const engine::Node* cue = getChildByTag(tag);
      if (!cue || !cue->isVisible()) continue;
      for (const engine::Node* part : cue->getChildren()) {  // its figure, not the clear layer that holds the touches
        if (part->isVisible() &&
            (dynamic_cast<const engine::Sprite*>(part) || dynamic_cast<const engine::NineSlice*>(part)))
          cues.push_back(part->getWorldBoundingBox());
      }
    }
    return cues;
  });
  WordNumberEffect::setHudCounters([this] {
    std::vector<engine::Rect> counters;
    addShownTexts(mCounters, counters, Reach::Line);
    return counters;
  });
}

// The dialog asks about this HUD's copy, so it does not outlive it; the hero, who goes home, takes his name home over
// his own head.
void FightingUI::onExit() {
  putNamesBack(mNameLifts);
  WordNumberEffect::setHudWords({});
  WordNumberEffect::setHudCues({});
  WordNumberEffect::setHudCounters({});
  mHeard.clear();
  uiMgr().close<DailyPvpSummonDialog>();
  BattleHud::onExit();
}

void FightingUI::confirmSummon() {
  events::publish(DailyPvpSummonAsked{.confirmed = true});
  if (mSummonTipShown) mAsksBeforeSummon = false;
}

int FightingUI::nextSummonCost() const {
  const DailyPvpCfgDef* band = DailyPvpCfgMgr::getDailyPvpCfg(World::mMainRole->getLvl());
  return band ? DailyPvpCfgMgr::getSummonCost(band->index, DailyPvpCfgMgr::nextSummon(mDailyPvp.summons)) : -1;
}

int FightingUI::summonsLeft() const {
  const VipPrivilegeCfgDef* vip = VipPrivilegeCfg::getCfg(World::mMainRole->getVipLvl());
  return vip ? DailyPvpCfgMgr::summonsLeft(vip->dailyPvpSummonTimes, mDailyPvp.summons) : -1;
}

// The pets' fights

void FightingUI::setAllMyPetsHP(std::int64_t hp, std::int64_t max) {
  label(kPlayer, kPlayerHp).setString(localText(kTextPetsHp, hp, max));
  showShare(mPlayerBar, hp, max);
}

void FightingUI::setEnemyPetsHP(std::int64_t hp, std::int64_t max) {
  label(kTarget, kTargetHp).setString(localText(kTextPetsHp, hp, max));
  showShare(mTargetBar, hp, max);
}

void FightingUI::setPetHPInEliteCopy(std::int64_t hp, std::int64_t max) {
  label(kPlayer, kPlayerHp).setString(Utils::makeStr("%lld/%lld", hp, max));
  showShare(mPlayerBar, hp, max);
}
