/*
 * Runs the end of a time-limited run on one screen with two pages, the result and the card draw,
 * of which one is centred while the other is parked. The result page compares the score with the
 * map's brackets and sends the player's choice of leaving; the manager's events then either free
 * the buttons again or bring the won award and turn to the draw. There the figures count up, a
 * countdown waits for a card, and the chosen card shows the won award. Its turn ends by turning
 * the others with decoys, which opens the way to town.
 */
#include "features/limittimer/TicketsAcounts.h"

#include <algorithm>
#include <array>
#include <limits>

#include "common/Format.h"
#include "common/LogFile.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Rewards.h"
#include "common/StringTokenizer.h"
#include "config/role/ItemCfg.h"
#include "config/system/MoneyCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/base/Diagnostics.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/limittimer/LimitTimer.h"
#include "features/limittimer/LimitTimerEvents.h"
#include "features/limittimer/LimitTimerMgr.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;

namespace {

// Tags of the layout's nodes, looked up as a path from parent to child. That is why values may
// repeat on different levels: 1200 is both the draw page and the countdown label inside it, and
// 1000 is the town button as well as a card's face.
enum Tag {
  kResult = 1100,
  kJudgement = 1110,
  kJudgementFirst = 1111,
  kJudgementSecond = 1112,
  kLeaveMenu = 1130,
  kChargeButton = 1131,
  kTicketButton = 1232,
  kCancelMenu = 1140,
  kCancelButton = 1141,
  kFlop = 1200,
  kCountdownLabel = 1200,
  kKills = 1201,
  kScore = 1202,
  kBracket = 1203,
  kFirstCard = 1211,
  kTownMenu = 1215,
  kTownButton = 1000,
  kFace = 1000,
  kHolder = 1001,
  kName = 1002,
  kChosenMark = 1003,
  kBack = 2000,
  kFlopMenu = 3000,
  kFlopButton = 3001,
  kTip = 1300,
  kTipName = 1301,
  kTipDesc = 1302,
};
enum TextId {
  kTextNoAward = 66262,
  kTextNoAwardHint = 66263,
  kTextAward = 66264,
  kTextDrawHint = 66265,
  kTextBestAward = 66266,
  kTextBracket = 66267,
  kTextToTown = 76112,
};

constexpr int kDepth = 150;
// Added to an item id to make its button's tag and taken off again when the tip opens: item 12 has
// the tag 5012.
constexpr int kItemTagBase = 5000;
constexpr float kCountUpSeconds = 0.001f;
constexpr int kCountUpStep = 10;  // a larger gap closes by a tenth of the real figure at a time
constexpr int kPulseFrom = 3;
constexpr float kTurnSeconds = 0.3f;
constexpr float kAwardFontSize = 20;
constexpr float kTipRaise = 150;

/// The names of the currencies that a card can show, in the order of readAwardCommands.
struct CurrencyName {
  const char* iconKey;
  int text;
};
// The index is the link to readAwardCommands: entry 1 describes the second amount it returns. A
// changed order here would put one currency's icon and name to another's amount.
constexpr std::array<CurrencyName, 11> kCurrencies{{{"exp", 66268},
                                                    {"gold", 12557},
                                                    {"batpoint", 11710},
                                                    {"consval", 10960},
                                                    {"petexp", 13052},
                                                    {"rmb", 11303},
                                                    {"fat", 10806},
                                                    {"constrib", 12753},
                                                    {"exploit", 66269},
                                                    {"enchantdust", 66698},
                                                    {"enchantgold", 66699}}};

LimitTimerMgr& manager() { return *LimitTimerMgr::mCurrent; }

/// Ascending score.
bool cmpSort2(const TimeLimitKillCopyAward& a, const TimeLimitKillCopyAward& b) { return a.awardScore < b.awardScore; }

/// A currency's icon in the middle of the holder, with its amount at the holder's lower right.
void addAwardSpr(Node& holder, const std::string& icon, const std::string& amount) {
  const Size size = holder.getContentSize();
  // Placed in shares of the holder: in one of 100 by 100 the icon sits at 50, 50 and the amount
  // ends at 90, 10.
  addSprite(holder, icon, {size.width / 2, size.height / 2});
  Label& label = outline(addLabel(holder, amount, kAwardFontSize, {size.width * 0.9f, size.height * 0.1f},
                                  color::kWhite, anchor::kBottomRight));
  label.setFontName("Helvetica-Bold");
}

}  // namespace

ZORQ_SCREEN(TicketsAcounts, .layout = "TicketsAcounts.layout", .depth = kDepth, .mode = ScreenMode::Overlay);

void showTicketsAcounts() {
  // An open screen keeps its page and state. The leave answer relies on this, as it calls here
  // while the accounts that asked are usually still open.
  if (uiMgr().find<TicketsAcounts>()) return;
  uiMgr().show<TicketsAcounts>();
}

void closeTicketsAcounts() { uiMgr().close<TicketsAcounts>(); }

void TicketsAcounts::onExit() {
  // The listeners capture this screen, so they end before it leaves the stage.
  mHeard.clear();
  UILayer::onExit();
}

TicketsAcounts::TicketsAcounts() {
  on("onMenuItemGetTicketClicked", [this] { leave(LimitTimerMgr::kTakeTicket); });
  on("onMenuItemGetChargeClicked", [this] { leave(LimitTimerMgr::kTakeChargeFlop); });
  // Only closes the accounts; no leave request is sent, and the run goes on.
  on("onMenuItemCancelGotoCityClicked", [this] { close(); });
  on("onMenuItemFlop1Clicked", [this] { chooseCard(1); });
  on("onMenuItemFlop2Clicked", [this] { chooseCard(2); });
  on("onMenuItemFlop3Clicked", [this] { chooseCard(3); });
  on("onMenuItemFlop4Clicked", [this] { chooseCard(4); });
  on("onMenuItemGotoCityClicked", &TicketsAcounts::onMenuItemGotoCityClicked);
  answerKeys("", "");
  blockTouchesBehind();
}

void TicketsAcounts::onEnter() {
  UILayer::onEnter();
  mHeard.on<TicketsLeaveRefused>([this](const TicketsLeaveRefused&) { enableLeaveButtons(); });
  mHeard.on<TicketsCardDrawBegun>([this](const TicketsCardDrawBegun& draw) {
    // The award is stored before the page turns, because every way of turning the chosen card
    // reads it from mReceivedAward.
    setReceiveAward(draw.award);
    showGetChargeByFlop();
  });
  node(kResult).setPosition(screenCenter());
  park(node(kFlop));
  park(node(kTip));
  // Sets both thresholds, which the choice of texts and buttons below depends on.
  readScoreAward();
  const int score = manager().getScore();
  // Starts from the best case and steps down. With thresholds of 100 and 500, a score of 50 reads
  // as no award, 300 as an award with the hint to draw, and 500 as the best award.
  int first = kTextBestAward;
  int second = kTextDrawHint;
  if (score < mFirstThreshold) {
    first = kTextNoAward;
    second = kTextNoAwardHint;
  } else if (score < mLastThreshold) {
    first = kTextAward;
  }
  label(kResult, kJudgement, kJudgementFirst).setString(localText(first));
  label(kResult, kJudgement, kJudgementSecond).setString(localText(second));
  menuItem(kResult, kLeaveMenu, kChargeButton).setEnabled(score >= mFirstThreshold);
  // With no chest there is nothing to collect: the plain way out only leads to town.
  if (score < mFirstThreshold) {
    if (engine::Label* caption = menuItem(kResult, kLeaveMenu, kTicketButton).getCaption())
      caption->setString(localText(kTextToTown));
  }
}

void TicketsAcounts::readScoreAward() {
  mAwards.clear();
  const int sceneId = World::mMainRole ? World::mMainRole->getSceneID() : 0;
  const TimeLimitKillCopyCfgDef* row = TimeLimitKillCopyCfg::sCfg.find(sceneId);
  if (!row || row->awardList.empty()) {
    // Without brackets no score earns a chest: the draw stays shut, the plain way out stays open.
    if (!row) ZORQ_WARNING("time_limit_activity.ini has no row %d", sceneId);
    // The largest int puts ordinary scores below both thresholds, so the checks elsewhere need no
    // case of their own for a map without brackets.
    mFirstThreshold = mLastThreshold = std::numeric_limits<int>::max();
    return;
  }
  mAwards = row->awardList;
  // The lookups below compare neighbouring brackets and need them in ascending order; the table's
  // own row stays untouched.
  std::stable_sort(mAwards.begin(), mAwards.end(), cmpSort2);
  mFirstThreshold = row->awardList.front().awardScore;
  mLastThreshold = row->awardList.back().awardScore;
}

void TicketsAcounts::setMenuItemCancelGotoCityEnable(bool enabled) {
  menuItem(kResult, kCancelMenu, kCancelButton).setEnabled(enabled);
  // A caption without a picture reads the same greyed: where the time is up or the hero fell, "Fight on" is not
  // offered at all.
  node(kResult, kCancelMenu).setVisible(enabled);
}

void TicketsAcounts::enableLeaveButtons() {
  menuItem(kResult, kLeaveMenu, kTicketButton).setEnabled(true);
  // Tests the score again, so that a refused leave does not open the draw for a score that has
  // earned no chest.
  menuItem(kResult, kLeaveMenu, kChargeButton).setEnabled(manager().getScore() >= mFirstThreshold);
}

void TicketsAcounts::leave(int type) {
  // Both buttons go off before the request is sent, since the request itself takes no lock and a
  // second press would send another. TicketsLeaveRefused turns them on again.
  menuItem(kResult, kLeaveMenu, kTicketButton).setEnabled(false);
  menuItem(kResult, kLeaveMenu, kChargeButton).setEnabled(false);
  manager().reqLeaveLimitTimerCopy(static_cast<LimitTimerMgr::LeaveTlkCopyType>(type));
  if (FightingUI* hud = FightingUI::current()) hud->closeShowLimitTimer();
}

// Brackets

const TimeLimitKillCopyAward* TicketsAcounts::bracketAward(const std::vector<TimeLimitKillCopyAward>& awards,
                                                           int score) {
  // Needs ascending brackets and a score that has reached the first one, because a score that fits
  // no pair falls through to the last. The pointer leads into the given list and holds only while
  // that list is unchanged.
  if (awards.empty()) return nullptr;
  for (std::size_t i = 0; i + 1 < awards.size(); ++i) {
    // The lower bound belongs to the bracket, the upper one to the next. With brackets at 100, 300
    // and 500, a score of 299 takes the first, 300 the second and 900 the last.
    if (awards[i].awardScore <= score && score < awards[i + 1].awardScore) return &awards[i];
  }
  return &awards.back();
}

std::string TicketsAcounts::getScoreRange(const std::vector<TimeLimitKillCopyAward>& awards, int score) {
  if (awards.empty()) return "0-0";
  for (std::size_t i = 0; i + 1 < awards.size(); ++i) {
    if (awards[i].awardScore <= score && score < awards[i + 1].awardScore) {
      return Utils::makeStr("%d-%d", awards[i].awardScore, awards[i + 1].awardScore);
    }
  }
  // The top bracket has no upper bound, so the score itself closes the range: with brackets at
  // 100, 300 and 500, a score of 350 gives "300-500" and 900 gives "500-900".
  return Utils::makeStr("%d-%d", awards.back().awardScore, score);
}

// The draw

void TicketsAcounts::showGetChargeByFlop() {
  park(node(kResult));
  node(kFlop).setPosition(screenCenter());
  park(node(kTip));
  label(kFlop, kBracket).setString(localText(kTextBracket, getScoreRange(mAwards, manager().getScore())));
  // Stays shut until a card's turn has ended, so the player cannot leave before the award is
  // shown.
  menuItem(kFlop, kTownMenu, kTownButton).setEnabled(false);
  // Repeats refreshLimitRecord until the shown figures have caught up; that method then starts the
  // countdown itself.
  schedule("countUp", kCountUpSeconds, [this] { refreshLimitRecord(); });
}

void TicketsAcounts::refreshLimitRecord() {
  const int kills = manager().getKillsCount();
  const int score = manager().getScore();
  // Comparing the sums is enough because neither figure runs past its real value. If they agree
  // from the start, the first tick goes straight to the countdown.
  if (mShownKills + mShownScore == kills + score) {
    mCountdown = kChoiceSeconds;
    unschedule("countUp");
    schedule("countdown", 1, [this] { countdownCallBack(); });
    return;
  }
  const auto grow = [](int& shown, int real) {
    // Counting from 0 to 1234 takes ten steps of 123 up to 1230 and then four single ones. The
    // tenth is of the real figure, not of the gap, so the steps keep their size.
    if (real - shown > kCountUpStep) {
      shown += real / kCountUpStep;
    } else if (real > shown) {
      ++shown;
    }
  };
  grow(mShownKills, kills);
  grow(mShownScore, score);
  label(kFlop, kKills).setString(Utils::makeStr("%d", mShownKills));
  label(kFlop, kScore).setString(Utils::makeStr("%d", mShownScore));
}

void TicketsAcounts::countdownCallBack() {
  // A player's choice is noticed here, at the next tick, and not in chooseCard; the number may
  // stay for up to a second after the press.
  if (mChosenByPlayer) return closeCountdown();
  // When the time is up the first card is turned for the player. The method then runs on, so the
  // label still shows the 0.
  if (--mCountdown <= 0) {
    mCountdown = 0;
    unschedule("countdown");
    setFlopButtonsEnabled(false);
    autoFlopAll();
  }
  Label& number = label(kFlop, kCountdownLabel);
  if (mCountdown > kPulseFrom) {
    number.setString(Utils::makeStr("%d", mCountdown));
    return;
  }
  number.setVisible(false);
  number.setString(Utils::makeStr("%d", mCountdown));
  // From 3 down each number starts at 1.6 times its size and shrinks to normal in half a second,
  // which ends before the next tick.
  number.setScale(1.6f);
  number.setVisible(true);
  number.runAction(act::scaleTo(0.5f, 1));
}

void TicketsAcounts::closeCountdown() {
  unschedule("countdown");
  label(kFlop, kCountdownLabel).setVisible(false);
}

void TicketsAcounts::setFlopButtonsEnabled(bool enabled) {
  // Counts from 0 here, while chooseCard and showFlopAnimation count cards from 1. Four cards take
  // the tags 1211 to 1214; 1215 is already the town menu.
  for (int card = 0; card < kCards; ++card)
    menuItem(kFlop, kFirstCard + card, kFlopMenu, kFlopButton).setEnabled(enabled);
}

void TicketsAcounts::autoFlopAll() {
  // mChosenByPlayer stays false; countdownCallBack has already stopped the ticking before it comes
  // here.
  mChosenCard = 1;
  showFlopAnimation(mReceivedAward, mChosenCard);
}

void TicketsAcounts::chooseCard(int card) {
  // Must be set before the animation starts, which compares its card with it to tell the chosen
  // one from the decoys. The choice does not change the prize: the award came with the leave
  // answer, and whichever card is pressed shows it.
  mChosenCard = card;
  mChosenByPlayer = true;
  setFlopButtonsEnabled(false);
  showFlopAnimation(mReceivedAward, card);
}

void TicketsAcounts::showFlopAnimation(const std::string& award, int card) {
  // Cards count from 1, so card 1 has the tag 1211.
  Node* cardNode = node(kFlop).getChildByTag(kFirstCard + card - 1);
  if (!cardNode) return;
  Node& face = under(cardNode).node(kFace);
  Node& holder = under(cardNode).node(kFace, kHolder);
  Label& name = under(cardNode).label(kFace, kName);
  face.setVisible(false);

  std::vector<ItemGroup> items;
  const std::vector<AwardCurrency> currencies = readAwardCommands(StrSpilt(award, ";"), items);
  for (const ItemGroup& item : items) {
    // The holder has room for one picture, so the first item takes it and later ones are passed
    // over.
    if (!holder.getChildren().empty()) continue;
    const ItemCfgDef* row = ItemCfg::getCfg(item.itemId);
    name.setString(row ? row->ReadStr("name") : std::string());
    CItemButton* button = CItemButton::create(item.itemId, item.count, "Helvetica-Bold", kAwardFontSize);
    button->setPosition({holder.getContentSize().width / 2, holder.getContentSize().height / 2});
    button->setTag(item.itemId + kItemTagBase);
    // The tip is shown while the item is held down; letting go inside or outside the button hides
    // it.
    button->addHandler(ControlEvent::TouchDown, {this, &TicketsAcounts::onMenuItemCheckAward}, "onMenuItemCheckAward");
    button->addHandler(ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside,
                       {this, &TicketsAcounts::onMenuItemCheckCancel}, "onMenuItemCheckCancel");
    holder.addChild(button);
  }
  for (std::size_t i = 0; i < currencies.size(); ++i) {
    // The list has an entry for each currency, given or not; those without an amount are skipped.
    if (currencies[i].total <= 0) continue;
    const std::string amount = UIMgr::setShowNum(currencies[i].total);
    // An item, or a currency before this one, keeps the holder's place.
    if (holder.getChildren().empty()) addAwardSpr(holder, moneyResCfg::getIconByName(kCurrencies[i].iconKey), amount);
    name.setString(localText(kCurrencies[i].text));
  }

  const bool chosen = card == mChosenCard;
  Node& back = under(cardNode).node(kBack);
  // The back turns edge-on in 0.3 seconds and hides. The face waits just as long, then turns from
  // 270 degrees through the last 90, so the two halves look like one card turning in 0.6 seconds.
  back.runAction(act::sequence({act::flipCard(kTurnSeconds, 0, 90), act::hide()}));
  under(cardNode).node(kFace, kChosenMark).setVisible(chosen);
  face.runAction(act::sequence({act::hide(), act::delay(kTurnSeconds), act::show(),
                                act::flipCard(kTurnSeconds, 270, 90), act::call([this, chosen] {
                                  // The chosen card's end turns the others, while theirs only
                                  // opens the way to town. That keeps the chain to two rounds.
                                  if (chosen) {
                                    autoFlopCallBack();
                                  } else {
                                    btnEnableCallBack();
                                  }
                                })}));
}

void TicketsAcounts::autoFlopCallBack() {
  // getRandBoxItems appends and counts what is already there, so the list has to be empty.
  mDecoys.clear();
  const TimeLimitKillCopyAward* bracket = bracketAward(mAwards, manager().getScore());
  // The bracket names its box as text; atoi makes a text that is no number 0. Without any bracket
  // there is no box, and nothing is reported.
  const ItemCfgDef* box = bracket ? ItemCfg::getCfg(std::atoi(bracket->awardItem.c_str())) : nullptr;
  if (box) {
    LimitTimerMgr::getRandBoxItems(*box, mReceivedAward, mDecoys);
  } else if (bracket) {
    engine::reportFault("item.ini has no box {} for the time-limited copy's draw", bracket->awardItem);
  }
  // A box without other awards turns no other card; the way to town opens at once.
  if (mDecoys.empty()) return btnEnableCallBack();
  // A copy is used up card by card, while mDecoys keeps the whole set.
  std::vector<std::string> left = mDecoys;
  for (int card = 1; card <= kCards && !left.empty(); ++card) {
    // With card 2 chosen, three decoys go to cards 1, 3 and 4. With only two, card 4 keeps its
    // back up, and its button is already off.
    if (card == mChosenCard) continue;
    showFlopAnimation(left.front(), card);
    left.erase(left.begin());
  }
}

// Runs at the end of each decoy's turn; the first opens the button and the repeats change nothing.
void TicketsAcounts::btnEnableCallBack() { menuItem(kFlop, kTownMenu, kTownButton).setEnabled(true); }

void TicketsAcounts::onMenuItemGotoCityClicked() {
  // Shut first, so that a second press cannot ask for the town twice. After close() no member of
  // the screen is used any more.
  menuItem(kFlop, kTownMenu, kTownButton).setEnabled(false);
  close();
  coreSide().copyBackToTown();
}

// The reward tip

void TicketsAcounts::onMenuItemCheckAward(Node* button) {
  // Takes off the base that showFlopAnimation added: the tag 5012 leads to item 12. An item
  // without a row shows no tip.
  const ItemCfgDef* item = ItemCfg::getCfg(button->getTag() - kItemTagBase);
  if (!item) return;
  Label& name = label(kTip, kTipName);
  name.setString(item->ReadStr("name"));
  name.setColor(UIMgr::getColorfromInI(item->ReadInt("qua")));
  label(kTip, kTipDesc).setString(item->shownDesc());
  Node& tip = node(kTip);
  tip.setVisible(true);
  // The centre anchor makes half the width the right margin on both sides for the limits below.
  tip.setAnchorPoint(anchor::kCenter);
  // Above the card, and kept inside the window.
  const Point world = button->getWorldPosition();
  const float halfWidth = tip.getContentSize().width / 2;
  // In a window 960 wide, a tip of 300 stays between 150 and 810, so a button at 60 gets its tip
  // at 150. The tip must not be wider than the window, or the lower limit would pass the upper.
  const float x = std::clamp(world.x, halfWidth, World::getWidth() - halfWidth);
  // The limits were worked out in world coordinates, but a position is set in those of the parent.
  tip.setPosition(convertToLocal({x, world.y + kTipRaise}));
}

void TicketsAcounts::onMenuItemCheckCancel() { node(kTip).setVisible(false); }
