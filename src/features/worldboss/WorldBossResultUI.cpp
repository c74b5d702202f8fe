#include "features/worldboss/WorldBossResultUI.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/MultiLanguageAdapter.h"
#include "common/Rewards.h"
#include "common/StringTokenizer.h"
#include "config/role/ItemCfg.h"
#include "config/system/MoneyCfg.h"
#include "core/CoreSide.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/GameManagers.h"
#include "features/copy/Copy.h"
#include "features/dungeon/Dungeon.h"
#include "features/famoushall/FamousHall.h"
#include "features/social/Social.h"
#include "features/worldboss/WorldBoss.h"
#include "features/worldboss/WorldBossMgr.h"
#include "features/worldboss/WorldBossRestoreUI.h"
#include "hooks/Events.h"
#include "hooks/TestToolEvents.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/FightingUITags.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/FightCues.h"
#include "uilogic/widgets/PageSnap.h"
#include "uilogic/widgets/WritingTips.h"

using namespace engine;

namespace {

enum Tag {
  kPanel = 1200,
  kPicture = 1201,
  kText = 1202,
  kButtons = 1210,
  kGoCity = 1211,
  kOnceMore = 1212,
  kThird = 1213,
  kGoCityCaption = 1214,
  kOnceMoreCaption = 1215,
  kThirdCaption = 1216,
  kAwardArea = 1300,
  kArrows = 1330,
  kFirstSlot = 1401,
  kFirstHolder = 1501,
  kAwardTip = 3000,
  kAwardTipName = 3001,
  kRanking = 4000,
  kRankingGround = 4001,
};

enum TextId {
  kTextGuildBossWon = 13351,
  kTextWorldBossWon = 13352,
  kTextFamousWon = 13353,
  kTextFamousLost = 13354,
  kTextStatueWaves = 13355,
  kTextStatue = 13356,
  kTextNoStatueEntries = 11565,
  kTextGuildBossLost = 13357,
  kTextChallengeExtra = 60017,
  kTextChallenge = 60018,
  kTextFamousAwards = 66164,
  kTextToTheHall = 76070,
  kTextWorldBossGotAway = 76140,
  kTextSentByMail = 66905,
};

constexpr int kDepth = 257;
constexpr int kItemTagBase = 5000;
constexpr float kCountSize = 20;
constexpr float kCountInset = 8;  // of an award's figure from its cell's right edge
constexpr Point kFamousTextPlace{4, 90};
constexpr Point kTipOffset{-33, 50};
/// How far the panel keeps from the fight's ranking beside it, and from the window's edge.
constexpr float kBesideGap = 12;
/// How far the ranking's ground reaches past its lines; it lies over the shade and under the panel.
constexpr float kRankingMargin = 8;
constexpr int kRankingDepth = -5;

}  // namespace

ZORQ_SCREEN(WorldBossResultUI, .layout = "WorldbossTips.layout", .depth = kDepth);

void showWorldBossTips(bool won, const std::string& text) {
  uiMgr().show<WorldBossResultUI>([&](WorldBossResultUI& panel) {
    panel.mIsWin = won;
    panel.mBossText = text;
    panel.mMode = WorldBossResultUI::kBoss;
    panel.setShowContent(won, text);
  });
}

void showGuildBossTips(bool won, int first, int second) {
  uiMgr().show<WorldBossResultUI>([&](WorldBossResultUI& panel) {
    panel.mIsWin = won;
    panel.mMode = WorldBossResultUI::kBoss;
    panel.setGuildBossShowContent(won, first, second);
  });
}

void showFamousTips(bool won, int first, int second) {
  uiMgr().show<WorldBossResultUI>([&](WorldBossResultUI& panel) {
    panel.mMode = WorldBossResultUI::kFamousHall;
    panel.setShowFamousResult(won, first, second);
  });
}

void showFamousTips(bool won, const std::string& text) {
  uiMgr().show<WorldBossResultUI>([&](WorldBossResultUI& panel) {
    panel.mMode = WorldBossResultUI::kFamousHall;
    panel.setShowFamousResult(won, text);
  });
}

void showChallenge(bool won, int first, int second, int third, bool flag) {
  uiMgr().show<WorldBossResultUI>([&](WorldBossResultUI& panel) {
    panel.mMode = WorldBossResultUI::kChallenge;
    panel.setShowChallengeResult(won, first, second, third, flag);
  });
}

void showDefendStatue(bool won, int first, int second) {
  const WorldBossResultUI* shown = uiMgr().show<WorldBossResultUI>([&](WorldBossResultUI& panel) {
    panel.mStatueWin = won;
    panel.mStatueWave = first;
    panel.mStatueTime = second;
    panel.mMode = WorldBossResultUI::kDefendStatue;
    panel.setShowDefendStatueResult(won, first, second, true);
  });
  // The entries left are for this panel's "once more"; a panel already open keeps its own, and one that the test tool
  // took away at once needs none.
  if (shown && uiMgr().find<WorldBossResultUI>() == shown) DefendStatueMgr::mCurrent->reqDefendStatueTimes();
}

WorldBossResultUI::WorldBossResultUI() {
  on("onMenuItemGoCityClicked", &WorldBossResultUI::onMenuItemGoCityClicked);
  on("onMenuItemLeftClicked", &WorldBossResultUI::onMenuItemLeftAwardClicked);
  on("onMenuItemRightClicked", &WorldBossResultUI::onMenuItemRightAwardClicked);
  on("onMenuItemOnceMore", &WorldBossResultUI::onMenuItemOnceMore);
  blockTouchesBehind();
}

void WorldBossResultUI::onEnter() {
  UILayer::onEnter();
  standBesideTheRanking();
  closeChatingDialog();
  // The test tool's statue and hall-of-fame runs leave for town at once and go on, or stop after a loss.
  bool leave = false;
  events::publish(TestToolActivityResult{mStatueWin, &leave});
  if (leave) return close();
  stopFightControls();
  takeInTheMailNotice();
}

void WorldBossResultUI::takeInTheMailNotice() {
  const WritingTips* tips = uiMgr().getWritingTips();
  if (!tips || !tips->failPlate()) return;
  const std::string text = localText(kTextSentByMail);
  for (const Node* child : tips->getChildren()) {
    const auto* words = dynamic_cast<const Label*>(child);
    if (words && words->isVisible() && words->getString() == text) return tellAwardMailed();
  }
}

void WorldBossResultUI::tellAwardMailed() {
  const NineSlice* frame = nullptr;
  for (const Node* part : node(kPanel).getChildren()) {
    if (!frame) frame = dynamic_cast<const NineSlice*>(part);
  }
  if (!frame) return;
  // Between the result's words and the buttons, where the awards stand: they wait until the last notice has gone.
  MailNoticeBand band{.frame = frame};
  if (const Label& words = label(kPanel, kText); words.getString().empty()) {
    band.ceiling = frame->getWorldBoundingBox().center().y;
  } else {
    band.above.push_back(&words);
  }
  for (const Node* button : node(kPanel, kButtons).getChildren()) band.below.push_back(button);
  if (tellAwardMailedInside(*this, band, [this] { node(kPanel, kAwardArea).setVisible(mAwardsIn); }))
    node(kPanel, kAwardArea).setVisible(false);
}

// The fight's ranking, on the battle HUD's left, tells the player his damage, his place and his bonus: it comes onto
// this panel's layer, where it stood, on a ground of its own above the shade that dims the fight, and the panel moves
// right, as far as the window lets it, so that the ranking stays to be read beside it.
void WorldBossResultUI::standBesideTheRanking() {
  FightingUI* hud = FightingUI::current();
  if (!hud || !hud->infoInWindow()) return;
  // The ranking is final: its fold button has nothing left to do, and the window may leave the panel no room beside it.
  hud->putAwayTheInfosButtons();
  if (const engine::Handle<Node> ranking = hud->handOverInfo()) {
    Node& lifted = addNode(*this, {}, kRanking);
    lifted.setDepth(kRankingDepth);
    addSlice(lifted, "ui_tooltip.png", {}, {}, kRankingGround);
    const engine::Transform layer = lifted.getTransformToWorld();
    ranking->setPosition(lifted.convertToLocal(ranking->getPosition()));
    ranking->setScale(ranking->getScaleX() / std::hypot(layer.a, layer.b),
                      ranking->getScaleY() / std::hypot(layer.c, layer.d));
    lifted.addChild(ranking.get());
  }
  fitToTheRanking();
}

void WorldBossResultUI::fitToTheRanking() {
  FightingUI* hud = FightingUI::current();
  const std::optional<Rect> lines = hud ? hud->infoInWindow() : std::nullopt;
  if (!lines) return;
  const Rect ranking(lines->origin - Point(kRankingMargin, kRankingMargin),
                     {lines->size.width + 2 * kRankingMargin, lines->size.height + 2 * kRankingMargin});
  if (Node* lifted = getChildByTag(kRanking)) {
    Node& ground = *lifted->getChildByTag(kRankingGround);
    ground.setContentSize(ranking.size);
    ground.setPosition(lifted->convertToLocal(ranking.center()));
  }
  Node& panel = node(kPanel);
  std::optional<Rect> frame;
  for (const Node* part : panel.getChildren()) {
    if (dynamic_cast<const NineSlice*>(part)) frame = part->getWorldBoundingBox();
  }
  if (!frame) return;
  const float needed = ranking.maxX() + kBesideGap - frame->minX();
  const float room = winSize().width - kBesideGap - frame->maxX();
  if (needed <= 0 || !ranking.intersects(*frame)) return;
  panel.setPositionX(panel.getPositionX() + std::min(needed, room));
  stepUnderTheHallsName(*hud);
}

// Moved aside, the panel may come to the hall's name at the HUD's top right: it steps down under the name's letters,
// as far as the window lets it, so that neither its frame nor its crest runs through them.
void WorldBossResultUI::stepUnderTheHallsName(const FightingUI& hud) {
  const Node* hall = hud.getChildByTag(fighting_ui::kScene);
  const Node* name = hall ? hall->getChildByTag(fighting_ui::kSceneName) : nullptr;
  if (!name || !name->isVisibleInTree()) return;
  const Rect letters = name->getWorldBoundingBox();
  Node& panel = node(kPanel);
  std::optional<Rect> drawn;
  for (const Node* part : panel.getChildren()) {
    if (!part->isVisible() || (!dynamic_cast<const NineSlice*>(part) && part->getTag() != kPicture)) continue;
    drawn = drawn ? drawn->united(part->getWorldBoundingBox()) : part->getWorldBoundingBox();
  }
  if (!drawn || !drawn->intersects(letters)) return;
  const float drop = drawn->maxY() - letters.minY() + kBesideGap;
  const float room = drawn->minY() - kBesideGap;
  if (room > 0) panel.setPositionY(panel.getPositionY() - std::min(drop, room));
}

std::string WorldBossResultUI::resultText() const { return label(kPanel, kText).getString(); }

void WorldBossResultUI::showWin() { sprite(kPanel, kPicture).setImage("BattleAcounts_Win.png"); }

void WorldBossResultUI::setShowContent(bool win, const std::string& text) {
  // A world boss that did not fall got away: the fight's time, or the hall's hours, ran out.
  if (!win) return label(kPanel, kText).setString(localText(kTextWorldBossGotAway));
  showWin();
  label(kPanel, kText).setString(localText(kTextWorldBossWon, text));
}

void WorldBossResultUI::setGuildBossShowContent(bool win, int first, int second) {
  if (win) {
    showWin();
    label(kPanel, kText).setString(localText(kTextGuildBossWon, second, first));
    return;
  }
  const WorldBossMgr* boss = WorldBossMgr::mCurrent;
  if (boss && boss->mBossKind == WorldBossMgr::kGuildBoss)
    label(kPanel, kText).setString(localText(kTextGuildBossLost));
}

// The hall's way back takes the player to town and opens the hall's screen again, so its caption names the hall
// rather than the town.
void WorldBossResultUI::nameTheWayBackToTheHall() {
  if (Label* caption = menuItem(kPanel, kButtons, kGoCityCaption).getCaption())
    caption->setString(localText(kTextToTheHall));
}

void WorldBossResultUI::setShowFamousResult(bool win, int first, int second) {
  nameTheWayBackToTheHall();
  if (!win) return label(kPanel, kText).setString(localText(kTextFamousLost));
  showWin();
  label(kPanel, kText).setString(localText(kTextFamousWon, first, second));
}

void WorldBossResultUI::setShowFamousResult(bool win, const std::string& awards) {
  nameTheWayBackToTheHall();
  if (!win) return label(kPanel, kText).setString(localText(kTextFamousLost));
  showWin();
  label(kPanel, kText).setString(localText(kTextFamousAwards));
  setAwardItem(awards);
  initAward();
  label(kPanel, kText).setPosition(kFamousTextPlace);
}

void WorldBossResultUI::setShowChallengeResult(bool win, int wave, int second, int third, bool extra) {
  if (win) showWin();
  label(kPanel, kText)
      .setString(
          localText(kTextChallenge, wave, second, third, extra ? localText(kTextChallengeExtra) : std::string()));
  events::publish(TestToolChallengeResult{wave, second, third, extra ? localText(kTextChallengeExtra) : std::string()});
}

void WorldBossResultUI::setShowDefendStatueResult(bool win, int wave, int seconds, bool buttons) {
  if (win) showWin();
  label(kPanel, kText)
      .setString(localText(kTextStatue, wave, seconds / 60, seconds % 60,
                           wave != 0 ? localText(kTextStatueWaves) : std::string()));
  if (!buttons) return;
  // Each button goes or comes with the caption under it, which takes a tap as the button does.
  for (const int tag : {kGoCity, kGoCityCaption}) {
    MenuItem& item = menuItem(kPanel, kButtons, tag);
    item.setVisible(false);
    item.setEnabled(false);
  }
  for (const int tag : {kOnceMore, kOnceMoreCaption, kThird, kThirdCaption}) {
    MenuItem& item = menuItem(kPanel, kButtons, tag);
    item.setVisible(true);
    item.setEnabled(true);
  }
}

// The awards

void WorldBossResultUI::setAwardItem(const std::string& text) {
  std::vector<ItemGroup> items;
  const std::vector<AwardCurrency> currencies = readAwardCommands(StringTokenizer(text, ";").tokens(), items);
  mAwards.clear();
  for (const ItemGroup& item : items) mAwards.push_back({1, item.itemId, "", item.count});
  for (const auto& [word, total] : currencies) {
    if (total > 0) mAwards.push_back({0, 0, moneyResCfg::getIconByName(word), total});
  }
  std::vector<ItemGroup> reported;
  RewardStruct totals;
  rewardsCmds2ItemArray(StringTokenizer(text, ";").tokens(), reported, totals);
  events::publish(TestToolAwardShown::of(TestToolAwardShown::From::FamousHall, items, totals));
}

void WorldBossResultUI::initAward() {
  const int count = static_cast<int>(mAwards.size());
  mAwardPages = (count + kAwardsPerPage - 1) / kAwardsPerPage;
  Node& area = node(kPanel, kAwardArea);
  mAwardsIn = true;
  area.setVisible(!mailNoticeStandsOver(*this));  // else once the notice has gone
  mSlotSize = node(kPanel, kAwardArea, kFirstSlot).getContentSize();
  // Fewer awards than slots stand in the middle of the row, as a full row does. The row is placed from where the
  // layout put it, so that a second result on the open panel does not shift it again.
  if (mLayoutSlotX.empty()) {
    for (int i = 0; i < kAwardsPerPage; ++i)
      mLayoutSlotX.push_back(node(kPanel, kAwardArea, kFirstSlot + i).getPositionX());
  }
  const float step = mLayoutSlotX[1] - mLayoutSlotX[0];
  const int shown = count > 0 && count < kAwardsPerPage ? count : kAwardsPerPage;
  for (int i = 0; i < kAwardsPerPage; ++i) {
    node(kPanel, kAwardArea, kFirstSlot + i)
        .setPositionX(mLayoutSlotX[static_cast<size_t>(i)] + step * static_cast<float>(kAwardsPerPage - shown) / 2);
  }
  for (int i = 0; i < kAwardsPerPage; ++i) {
    const Point slot = node(kPanel, kAwardArea, kFirstSlot + i).getPosition();
    area.removeChildByTag(kFirstHolder + i);
    addNode(area, slot - Point(mSlotSize.width / 2, mSlotSize.height / 2), kFirstHolder + i);
  }
  node(kPanel, kAwardArea, kArrows).setVisible(count > kAwardsPerPage);
  mAwardPage = 1;
  fillPage(0);
  showAwardArrows();
}

void WorldBossResultUI::showAwardArrows() {
  PageSnap::showArrows(node(kPanel, kAwardArea, kArrows), "onMenuItemLeftClicked", "onMenuItemRightClicked",
                       mAwardPage - 1, mAwardPages);
}

void WorldBossResultUI::fillPage(int first) {
  for (int i = 0; i < kAwardsPerPage; ++i) {
    const int index = first + i;
    // A slot with no award would read as one that failed to show.
    node(kPanel, kAwardArea, kFirstSlot + i).setVisible(index < static_cast<int>(mAwards.size()));
    if (index >= static_cast<int>(mAwards.size())) continue;
    Node& holder = node(kPanel, kAwardArea, kFirstHolder + i);
    const IconAwardDef& award = mAwards[static_cast<std::size_t>(index)];
    award.isItem == 1 ? createAwardButton(holder, award.itemId, award.count)
                      : createAwardSprAndNum(holder, award.icon, award.count);
  }
}

void WorldBossResultUI::removeAwardButton() {
  for (int i = 0; i < kAwardsPerPage; ++i) node(kPanel, kAwardArea, kFirstHolder + i).removeAllChildren();
}

void WorldBossResultUI::createAwardButton(Node& holder, int itemId, int count) {
  CItemButton* button = CItemButton::create(itemId, count, kUiFont, kCountSize, color::kWhite);
  button->addHandler(ControlEvent::TouchDown, {this, &WorldBossResultUI::onMenuItemCheckAward}, "onMenuItemCheckAward");
  button->addHandler(ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                     {this, &WorldBossResultUI::onMenuItemCheckCancel}, "onMenuItemCheckCancel");
  button->setTag(itemId + kItemTagBase);
  button->setTouchPriority(kModalPriority);
  button->setPosition({mSlotSize.width / 2, mSlotSize.height / 2});
  holder.addChild(button);
}

void WorldBossResultUI::createAwardSprAndNum(Node& holder, const std::string& icon, int count) {
  Node& award = addNode(holder);
  addSprite(award, icon, {mSlotSize.width / 2, mSlotSize.height / 2});
  // Its right edge inside the cell's, so that a longer figure grows to the left, over the icon's foot.
  Label& figure = outline(
      addLabel(award, UIMgr::setShowNum(count), kCountSize, {mSlotSize.width - kCountInset, mSlotSize.height * 0.2f}));
  figure.setAnchorPoint({1, 0.5f});
  figure.setDepth(10);
}

void WorldBossResultUI::onMenuItemRightAwardClicked() {
  if (mAwardPage >= mAwardPages) return;
  removeAwardButton();
  fillPage(kAwardsPerPage * mAwardPage);
  ++mAwardPage;
  showAwardArrows();
}

void WorldBossResultUI::onMenuItemLeftAwardClicked() {
  if (mAwardPage < 2) return;
  removeAwardButton();
  fillPage(kAwardsPerPage * (mAwardPage - 2));
  --mAwardPage;
  showAwardArrows();
}

void WorldBossResultUI::onMenuItemCheckAward(Node* button) {
  const ItemCfgDef* row = ItemCfg::getCfg(button->getTag() - kItemTagBase);
  if (!row) return;
  Label& name = label(kPanel, kAwardArea, kAwardTip, kAwardTipName);
  name.setString(row->ReadStr("name"));
  name.setColor(UIMgr::getColorfromInI(row->ReadInt("qua")));
  Node& tip = node(kPanel, kAwardArea, kAwardTip);
  const Point place = button->getParent()->getPosition() + button->getPosition();
  tip.setPosition(place + kTipOffset);
  tip.setVisible(true);
}

void WorldBossResultUI::onMenuItemCheckCancel() { node(kPanel, kAwardArea, kAwardTip).setVisible(false); }

// Leaving

void WorldBossResultUI::closePanel() { uiMgr().closeScreen(this); }

void WorldBossResultUI::onMenuItemGoCityClicked() {
  switch (mMode) {
    case kBoss:
      World::mMainRole->reBornInFighting();
      uiMgr().close<WorldBossRestoreUI>();
      break;
    case kDefendStatue:
      DefendStatueMgr::mCurrent->deleteLabel();
      DefendStatueMgr::mCurrent->clearPreloadMonsterXmls();
      break;
    case kChallenge: events::publish(ChallengeResultLeft{}); break;
    case kFamousHall: {
      // The player stays in the copy until the hall's answer brings them back to town.
      FamousDungeMgr& hall = *FamousDungeMgr::mCurrent;
      hall.deleteTimer();
      closePanel();
      return hall.reqFamousDungeData();
    }
    default: return;
  }
  coreSide().copyBackToTown();
  closePanel();
}

void WorldBossResultUI::onMenuItemOnceMore() {
  DefendStatueMgr& statues = *DefendStatueMgr::mCurrent;
  if (statues.getEnterTimes() < 1) return failTip(kTextNoStatueEntries);
  if (statues.reqEnterAgain()) closePanel();
}
