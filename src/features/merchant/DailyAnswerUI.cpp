// The daily quiz and its accumulated awards.

#include "features/merchant/DailyAnswerUI.h"

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Rewards.h"
#include "common/Saturating.h"
#include "common/StringTokenizer.h"
#include "config/event/AnswerActivityCfg.h"
#include "config/role/ItemCfg.h"
#include "config/system/MoneyCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/MenuItem.h"
#include "features/merchant/DailyAnswerEvents.h"
#include "features/merchant/DailyAnswerMgr.h"
#include "features/merchant/Merchant.h"
#include "graph/Kit.h"
#include "hooks/ActivityListEvents.h"
#include "hooks/Events.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;

namespace {

// Tags the layout's nodes are looked up by, so they must agree with it. Those named First start a
// run reached by adding an index: the choices are 1002 to 1005, their anchors 1010 to 1013, the
// answer buttons 1021 to 1024 and the award slots 1203 to 1206. A new tag must stay out of these
// runs.
enum QuizTag {
  kQuestionPanel = 1000,
  kQuestion = 1001,
  kFirstChoice = 1002,
  kFirstAnchor = 1010,
  kMarker = 1014,
  kAnswerMenu = 1020,
  kFirstAnswerButton = 1021,
  kAwardMenu = 1030,
  kAwardButton = 1031,
  kStatusPanel = 1100,
  kSecondsLeft = 1101,
  kQuestionsLeft = 1102,
  kRightAnswers = 1103,
  kScore = 1104,
  kChangesLeft = 1105,
  kChangePrice = 1106,
  kChangeMenu = 1107,
  kChangeButton = 1108,
  kTip = 1109,
  kDiamonds = 1120,
  kResultPanel = 1200,
  kResultNumber = 1201,
  kTimeUsed = 1202,
  kFirstAwardSlot = 1203,
};

// Each First tag starts a run of three, reached with award - 1: award 2 has its box at 1002,
// progress at 1005, claim button at 1102, description at 1202 and taken mark at 1302.
enum AwardTag {
  kAwardsPanel = 1000,
  kFirstBox = 1001,
  kFirstProgress = 1004,
  kClaimMenu = 1010,
  kFirstClaim = 1101,
  kFirstDescription = 1201,
  kFirstTakenMark = 1301,
  kPopUp = 1100,
  kPopUpContent = 1200,
};

enum TextId {
  kTextChoose = 10701,
  kTextChangePrice = 10702,
  kTextRight = 10703,
  kTextWrong = 10704,
  kTextQuizOver = 10705,
  kTextTaken = 10706,
};

constexpr int kChoices = 4;
constexpr int kAwardSlots = 4;
constexpr int kAccumulatedAwards = 3;
// A position far outside the view; nodes are put here to take them off the screen without changing
// their visibility.
constexpr Point kParked{30000, 30000};
constexpr Color kGreen{0, 255, 0};
constexpr Color kRed{255, 0, 0};
constexpr Color kYellow{255, 255, 0};
constexpr Color kOrange{255, 127, 0};

// Dereferences without a check, so callers must know that a quiz exists; both onEnter methods and
// setNumState test mCurrent first.
DailyAnswerMgr& quiz() { return *DailyAnswerMgr::mCurrent; }

// Expects 0 or more: 7 gives "07" and 12 gives "12", but a negative value would get the zero in
// front of its sign.
std::string twoDigits(int value) { return value > 9 ? Utils::makeStr("%d", value) : Utils::makeStr("0%d", value); }

/// A currency of an award, with the picture of its slot and the text of its line in the pop-up (0 for none).
struct Currency {
  // A pointer to the member of RewardStruct that holds this amount, which lets one loop over the
  // table read every currency.
  int RewardStruct::*amount;
  const char* image;  ///< empty: the money table names it
  const char* word;
  int lineText;
};

// The order matters: on the result panel earlier rows get the free slots first, and in the pop-up
// the lines follow it. The last row has no line text, so it can fill a slot but is left out of the
// pop-up.
constexpr Currency kCurrencies[] = {
    {&RewardStruct::exp, "VipUI_Award_Exp.png", "exp", 10707},
    {&RewardStruct::gold, "VipUI_Award_Gold.png", "gold", 10708},
    {&RewardStruct::batpoint, "VipUI_Award_Batpoint.png", "batpoint", 10709},
    {&RewardStruct::consval, "VipUI_Award_Consval.png", "consval", 10710},
    {&RewardStruct::petexp, "VipUI_Award_Pet_Exp.png", "petexp", 10711},
    {&RewardStruct::rmb, "VipUI_Award_Diamond.png", "rmb", 10712},
    {&RewardStruct::fat, "VipUI_Award_Energy.png", "fat", 10713},
    {&RewardStruct::constrib, "Guild_contribute_icon.png", "constrib", 10714},
    {&RewardStruct::exploit, "Guild_exploit_icon.png", "exploit", 10715},
    {&RewardStruct::enchantdust, "", "enchantdust", 66696},
    {&RewardStruct::enchantgold, "", "enchantgold", 66697},
    {&RewardStruct::pvppoints, "pvp_points_icon.png", "pvppoints", 0},
};

std::string imageOf(const Currency& currency) {
  if (*currency.image != '\0') return currency.image;
  const std::string icon = moneyResCfg::getIconByName(currency.word);
  // Without an icon in the money table a transparent picture stands in, so the amount is still
  // drawn in its slot.
  return icon.empty() ? std::string("Transparent.png") : icon + ".png";
}

/// The items and currencies of an award text, commands separated by ';'.
std::vector<ItemGroup> readAward(const std::string& award, RewardStruct& totals) {
  std::vector<ItemGroup> items;
  rewardsCmds2ItemArray(StrSpilt(award, ";"), items, totals);
  return items;
}

}  // namespace

ZORQ_SCREEN(DailyAnswer, .layout = "DailyAnswerUI.layout", .depth = 300, .mode = ScreenMode::Full);
ZORQ_SCREEN(AccumulateAward, .layout = "AccumulateAwardUI.layout", .depth = 301, .mode = ScreenMode::Full);

void showDailyAnswerUI() { uiMgr().show<DailyAnswer>(); }
void showAccumulateAwardUI() { uiMgr().show<AccumulateAward>(); }

bool isAQuizEntryOpen() {
  bool open = false;
  // The question travels as an event carrying a pointer to the local flag. Listeners have to write
  // to it before publish returns; if none does, the answer stays false.
  events::publish(ActivityListOpenAsked{&open});
  return open;
}

int selectedQuizAnswer() {
  const DailyAnswer* screen = uiMgr().find<DailyAnswer>();
  // 0 stands both for no open quiz and for an open one with nothing selected.
  return screen ? screen->selectedAnswer() : 0;
}

bool isAccumulateAwardOpen() { return uiMgr().find<AccumulateAward>() != nullptr; }

DailyAnswer::DailyAnswer() {
  on("onMenuItemAclicked", [this] { onChoice(0); });
  on("onMenuItemBclicked", [this] { onChoice(1); });
  on("onMenuItemCclicked", [this] { onChoice(2); });
  on("onMenuItemDclicked", [this] { onChoice(3); });
  on("onMenuItemCommitClicked", &DailyAnswer::onMenuItemCommitClicked);
  on("onMenuItemChangeClicked", &DailyAnswer::onMenuItemChangeQuestionClicked);
  on("onMenuItemAwardClicked", &DailyAnswer::onMenuItemAwardClicked);
  on("onMenuItemCloseClicked", &DailyAnswer::onMenuItemCloseClicked);
  takeAllTouches(1);
  mHeard.on<QuizAnswerJudged>([this](const QuizAnswerJudged& judged) { showTips(judged.right); });
  mHeard.on<QuizQuestionCame>([this](const QuizQuestionCame&) { initShow(); });
  mHeard.on<QuizChangeAnswered>([this](const QuizChangeAnswered&) { changeAnswered(); });
  mHeard.on<QuizTimerStopped>([this](const QuizTimerStopped&) { stopTimer(); });
  // The end of the quiz arrives apart from the verdict on the last answer. Its tip replaces that
  // verdict's tip, and stopping the countdown keeps an expiry from sending another answer while
  // the result is shown.
  mHeard.on<QuizOver>([this](const QuizOver& over) {
    isGameOver(true);
    showAwardNode(true);
    stopTimer();
    setAward(over.score, over.secondsUsed, over.resultNumber);
    setItemAward(over.score);
  });
}

void DailyAnswer::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud(kParked);
  park(node(kResultPanel));
  node(kResultPanel).setPosition(kParked);
  node(kStatusPanel, kTip).setVisible(false);
  // Changing a question is reserved for players with a VIP level above 0; without a main role the
  // button is off too. This is decided once, on entry.
  const bool vip = World::mMainRole && World::mMainRole->getVipLvl() > 0;
  menuItem(kStatusPanel, kChangeMenu, kChangeButton).setEnabled(vip);
  if (DailyAnswerMgr::mCurrent) initShow();
}

// Repaints the whole question view from the manager, on entry and again for every
// QuizQuestionCame, whether the question is the next one or a replacement. It also starts the
// countdown again, which committing an answer or a granted change has stopped.
void DailyAnswer::initShow() {
  const DailyAnswerMgr& state = quiz();
  showQuestion(state.mQuestionNo, state.mQuestionId);
  label(kStatusPanel, kScore).setString(Utils::makeStr("%d", state.mScore));
  label(kStatusPanel, kQuestionsLeft).setString(Utils::makeStr("%d", state.mQuestionsLeft));
  label(kStatusPanel, kRightAnswers).setString(Utils::makeStr("%d", state.mRightCount));
  // The difference is held at 0 or above: with a limit of 3 and 5 changes used, 3 - 5 = -2 is
  // shown as 0.
  label(kStatusPanel, kChangesLeft)
      .setString(Utils::makeStr(
          "%d", std::max(saturatedDifference(AnswerActivityCfg::_max_change_count, state.mChangesUsed), 0)));
  // Called once directly so that the new time appears at once instead of a second later. With 30
  // seconds left it shows 30 and stores 29, which the first scheduled tick then shows.
  refreshTimer();
  schedule("refreshTimer", 1.0f, [this](float) { refreshTimer(); });
  // The cost is looked up by the number of changes already used, so this is the price of the next
  // one.
  label(kStatusPanel, kChangePrice)
      .setString(localText(kTextChangePrice, AnswerActivityCfg::getChangeQuestionCost(state.mChangesUsed)));
  label(kStatusPanel, kDiamonds).setString(Utils::makeStr("%d", World::mMainRole ? World::mMainRole->getRmb() : 0));
}

void DailyAnswer::showQuestion(int number, int questionId) {
  const Question question = AnswerActivityCfg::getQuestion(questionId);
  label(kQuestionPanel, kQuestion).setString(Utils::makeStr("%d. %s", number, question.desc));
  // The order drawn here is kept in mChoices, because onChoice needs the text behind a button to
  // find the choice's number in the table.
  mChoices = AnswerActivityCfg::randomQuestion4Selection(questionId);
  mChoices.resize(kChoices);  // a question of the table has four; a missing one shows empty choices
  for (int i = 0; i < kChoices; ++i) {
    label(kQuestionPanel, kFirstChoice + i).setString(mChoices[static_cast<std::size_t>(i)]);
  }
  // The marker and the selection are reset together; a selection left from the previous question
  // would otherwise be sent as the answer to this one.
  node(kQuestionPanel, kMarker).setPosition(kParked);
  mSelectedAnswer = 0;
}

// Selects a choice, or clears the selection when the same choice is tapped again. The marker's
// position is the record of what is selected: it is copied from the anchor, so an exact comparison
// holds. Only heights are compared, which tells the choices apart only while their anchors lie at
// different heights.
void DailyAnswer::onChoice(int index) {
  Node& marker = node(kQuestionPanel, kMarker);
  const Node& anchor = node(kQuestionPanel, kFirstAnchor + index);
  if (marker.getPositionY() == anchor.getPositionY()) {
    marker.setPosition(kParked);
    marker.setVisible(false);
    mSelectedAnswer = 0;
    return;
  }
  marker.setPosition(anchor.getPosition());
  marker.setVisible(true);
  // Translates the shuffled position into the table's own number by way of the text. If the second
  // button shows the table's third choice, index 1 becomes 3, and 3 is what the server receives.
  mSelectedAnswer =
      AnswerActivityCfg::findOriginalSelection(quiz().mQuestionId, mChoices[static_cast<std::size_t>(index)]);
}

// One tick of the countdown: shows the seconds left, then stores one less. With 1 left it shows 1
// and stores 0; the next tick finds 0, sends an empty answer and stops. The time lives in the
// manager, so the handlers can replace it between ticks.
void DailyAnswer::refreshTimer() {
  DailyAnswerMgr& state = quiz();
  const int seconds = state.mSecondsLeft;
  if (seconds < 1) {
    // Cleared before the request, which reads the selection back from this screen: running out of
    // time sends 0 even if a choice was marked but not committed.
    mSelectedAnswer = 0;
    state.reqQuestion();
    stopTimer();
  }
  label(kStatusPanel, kSecondsLeft).setString(Utils::makeStr("%d", std::max(seconds, 0)));
  // The value passes below 0 after an expiry, which is why the label above clamps it.
  state.mSecondsLeft = saturatedDifference(seconds, 1);
}

void DailyAnswer::stopTimer() { unschedule("refreshTimer"); }

void DailyAnswer::onMenuItemCommitClicked() {
  if (mSelectedAnswer == 0) return uiMgr().showPromptTips(localText(kTextChoose));
  // Stopped before waiting for the server, or an expiry in the meantime would send a second answer
  // for the same question.
  stopTimer();
  quiz().reqQuestion();
  node(kQuestionPanel, kMarker).setPosition(kParked);
  // Cleared only after reqQuestion has read it; a second tap on commit then gets the prompt to
  // choose instead of sending again.
  mSelectedAnswer = 0;
}

void DailyAnswer::onMenuItemChangeQuestionClicked() {
  // A second tap before the answer would pay for a second change and skip the question it brings.
  if (mChangePending) return;
  // Released by QuizChangeAnswered, which comes for refusals too. The countdown keeps running
  // meanwhile and stops only if the change is granted.
  mChangePending = true;
  quiz().reqChangeQuestion();
}

void DailyAnswer::flashTip(const std::string& text, Color colour, float seconds) {
  Label& tip = label(kStatusPanel, kTip);
  tip.setString(text);
  tip.setColor(colour);
  tip.setVisible(true);
  // Drops the pending hide of an earlier tip. Otherwise a 5 second tip shown 1 second after a 1.5
  // second one would vanish after half a second.
  tip.stopAllActions();
  tip.runAction(act::sequence({act::delay(seconds), act::hide()}));
}

void DailyAnswer::showTips(bool right) {
  flashTip(localText(right ? kTextRight : kTextWrong), right ? kGreen : kRed, 1.5f);
}

// Acts only on true. The choice buttons it disables are not enabled again by this class, so the
// screen can't go back to a running quiz afterwards.
void DailyAnswer::isGameOver(bool over) {
  if (!over) return;
  flashTip(localText(kTextQuizOver), kYellow, 5.0f);
  for (int i = 0; i < kChoices; ++i) menuItem(kQuestionPanel, kAnswerMenu, kFirstAnswerButton + i).setEnabled(false);
}

void DailyAnswer::showAwardNode(bool shown) {
  if (!shown) return park(node(kResultPanel));
  node(kResultPanel).setPosition({World::getWidth() * 0.5f, World::getHeight() * 0.5f});
  menuItem(kQuestionPanel, kAwardMenu, kAwardButton).setEnabled(false);
}

// Splits the count into hours, minutes and seconds: 3725 gives 3725 / 3600 = 1, 125 / 60 = 2 and a
// rest of 5, so "01:02:05". Hours are not wrapped at 24 and take a third digit from 100 on.
std::string DailyAnswer::formatSeconds(int seconds) {
  const int s = std::max(seconds, 0);
  return Utils::makeStr("%s:%s:%s", twoDigits(s / 3600).c_str(), twoDigits(s % 3600 / 60).c_str(),
                        twoDigits(s % 60).c_str());
}

// The final score goes to the status panel, which stays in use, while the other two values go to
// the result panel.
void DailyAnswer::setAward(int score, int seconds, int resultNumber) {
  label(kResultPanel, kResultNumber).setString(Utils::makeStr("%d", resultNumber));
  label(kStatusPanel, kScore).setString(Utils::makeStr("%d", score));
  label(kResultPanel, kTimeUsed).setString(formatSeconds(seconds));
}

// Fills the four slots with the items of the score's award first and then with its currencies in
// table order. Two items and three currencies leave two slots for currencies, and the third is
// dropped. A score without an award leaves the slots as they are.
void DailyAnswer::setItemAward(int score) {
  const std::string award = AnswerActivityCfg::getScoreRewards(score);
  if (award.empty()) return;
  RewardStruct totals;
  const std::vector<ItemGroup> items = readAward(award, totals);
  // Must come before the filling, since the currency loop takes a slot without children for a free
  // one.
  for (int slot = 0; slot < kAwardSlots; ++slot) node(kResultPanel, kFirstAwardSlot + slot).removeAllChildren();
  for (std::size_t i = 0; i < items.size() && i < kAwardSlots; ++i) {
    Node& slot = node(kResultPanel, kFirstAwardSlot + static_cast<int>(i));
    CItemButton* button = CItemButton::create(items[i].itemId, items[i].count, kUiFont, 20, color::kWhite);
    button->setPosition({slot.getContentSize().width / 2, slot.getContentSize().height / 2});
    slot.addChild(button);
  }
  for (const Currency& currency : kCurrencies) {
    const int amount = totals.*currency.amount;
    if (amount <= 0) continue;
    for (int i = 0; i < kAwardSlots; ++i) {
      Node& slot = node(kResultPanel, kFirstAwardSlot + i);
      if (slot.getChildCount() > 0) continue;
      // The picture and label become children of the slot, which marks it as taken for the next
      // currency.
      addAttachChild(slot, imageOf(currency), amount);
      break;  // with all four slots taken the currency is left out
    }
  }
}

void DailyAnswer::addAttachChild(Node& slot, const std::string& image, int amount) {
  const Size size = slot.getContentSize();
  addSprite(slot, image, {size.width / 2, size.height / 2});
  // The amount sits towards the lower right: in a slot of 100 by 100 it is placed at 65, 18.
  addLabel(slot, UIMgr::setShowNum(amount), 18, {0.65f * size.width, 0.18f * size.height});
}

// Swaps the quiz for the accumulated awards. The town HUD is not brought back here, because the
// awards screen parks it as well and returns it when it closes.
void DailyAnswer::onMenuItemAwardClicked() {
  park(node(kResultPanel));
  node(kResultPanel).setPosition(kParked);
  stopTimer();
  close(false);
  showAccumulateAwardUI();
}

void DailyAnswer::onMenuItemCloseClicked() {
  stopTimer();
  close(true);
  uiMgr().moveTownHud({0, 0});
}

// The three buttons pass the award numbers 1, 2 and 3, not the days; the same numbers index the
// award table and the manager's progress.
AccumulateAward::AccumulateAward() {
  on("onMenuItemCloseClicked", &AccumulateAward::onMenuItemCloseClicked);
  on("onMenuItem3DayAward", [this] { claim(1); });
  on("onMenuItem5DayAward", [this] { claim(2); });
  on("onMenuItem7DayAward", [this] { claim(3); });
  takeAllTouches(1);
  mHeard.on<QuizTotalsCame>([this](const QuizTotalsCame&) { initShowTotalReward(); });
}

// The descriptions come from the table and can be shown at once. Progress and claim buttons depend
// on the server: the request sent last is answered by QuizTotalsCame, which runs
// initShowTotalReward.
void AccumulateAward::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud(kParked);
  createControlButton();
  node(kPopUp).setPosition(kParked);
  setDesc();
  if (DailyAnswerMgr::mCurrent) quiz().reqTotalrewardsInfo();
}

// Lays an invisible touch area over each award box, which shows what the award gives for as long
// as it is held down.
void AccumulateAward::createControlButton() {
  Node& panel = node(kAwardsPanel);
  for (int award = 1; award <= kAccumulatedAwards; ++award) {
    // The areas carry the award number as their tag, so entering again finds them and adds no
    // second set.
    if (panel.getChildByTag(award)) continue;
    auto* area = make<ControlButton>("Transparent.png", Size(248, 264));
    area->setTouchPriority(kModalPriority);
    area->setTag(award);
    area->setPosition(node(kAwardsPanel, kFirstBox + award - 1).getPosition());
    using enum ControlEvent;
    area->addHandler(
        TouchDown, [this, award] { setAwardDes(award); }, "onAwardTouchDown");
    // Letting go inside, outside or through a cancelled touch all end the hold; leaving one out
    // would keep the pop-up on the screen.
    area->addHandler(TouchUpInside | TouchUpOutside | TouchCancel, [this] {
      Node& popUp = node(kPopUp);
      popUp.stopAllActions();
      popUp.setPosition(kParked);
    });
    panel.addChild(area);
  }
}

void AccumulateAward::initShowTotalReward() {
  setDesc();
  setNumState();
}

void AccumulateAward::setDesc() {
  for (int award = 1; award <= kAccumulatedAwards; ++award) {
    label(kAwardsPanel, kFirstDescription + award - 1).setString(AnswerActivityCfg::getTotalawardItem(award).desc);
  }
}

// Sets progress, claim button and taken mark of each award from the manager. For an award of 5
// days, 3 days show "(3/5)" with the button off, and 7 days show "(5/5)" with the button on unless
// it is already taken.
void AccumulateAward::setNumState() {
  if (!DailyAnswerMgr::mCurrent) return;
  for (int award = 1; award <= kAccumulatedAwards; ++award) {
    const int required = AnswerActivityCfg::getTotalawardItem(award).totalday;
    int days = quiz().progressOf(award);
    MenuItem& button = menuItem(kAwardsPanel, kClaimMenu, kFirstClaim + award - 1);
    Label& mark = label(kAwardsPanel, kFirstTakenMark + award - 1);
    // Emptied first, so that a mark from an earlier answer doesn't outlast it.
    mark.setString("");
    if (days < required) {
      button.setEnabled(false);
    } else {
      // Capped for the label only; the comparison above has already used the real count.
      days = required;
      const bool taken = quiz().takenOf(award);
      button.setEnabled(!taken);
      if (taken) mark.setString(localText(kTextTaken));
    }
    label(kAwardsPanel, kFirstProgress + award - 1).setString(Utils::makeStr("(%d/%d)", days, required));
  }
}

// Builds the pop-up anew each time an award is pressed, and lets it grow from 0.3 to full size in
// a quarter of a second.
void AccumulateAward::setAwardDes(int award) {
  Node& popUp = node(kPopUp);
  popUp.stopAllActions();
  // The awards stand at a quarter, half and three quarters of the width: on a width of 1280, award
  // 1 is at 320 and award 3 at 960.
  popUp.setPosition({World::getWidth() * 0.25f * static_cast<float>(award), World::getHeight() * 0.5f});
  popUp.setScale(0.3f);
  popUp.runAction(act::scaleTo(0.25f, 1.0f));
  Node& content = node(kPopUp, kPopUpContent);
  content.removeAllChildren();
  RewardStruct totals;
  const std::vector<ItemGroup> items = readAward(AnswerActivityCfg::getTotalawardItem(award).award, totals);
  // Shared by both loops, so the currency lines continue below the items, each 30 lower.
  float y = 0;
  for (const ItemGroup& item : items) {
    const ItemCfgDef* row = ItemCfg::getCfg(item.itemId);
    // An item missing from the table still gets its line, with an empty name, its count and white
    // text.
    const int quality = row ? row->qua : 0;
    addLabel(content, Utils::makeStr("%s x %d", row ? row->ReadStr("name") : std::string(), item.count), 24, {0, y},
             quality == 0 ? color::kWhite : UIMgr::getColorfromInI(quality))
        .setMaxWidth(360);
    y -= 30;
  }
  for (const Currency& currency : kCurrencies) {
    const int amount = totals.*currency.amount;
    if (amount <= 0 || currency.lineText == 0) continue;
    addLabel(content, localText(currency.lineText, UIMgr::setShowNum(amount)), 24, {0, y}, kOrange).setMaxWidth(360);
    y -= 30;
  }
}

// Asks for the award and blocks its button against a second tap. Whatever the server replies, its
// handler asks for the totals again while this screen is open, and setNumState then decides from
// them whether the button comes back.
void AccumulateAward::claim(int award) {
  DailyAnswerMgr::reqGetRewards(award);
  // Taken only when the server says so; until its answer the button waits.
  menuItem(kAwardsPanel, kClaimMenu, kFirstClaim + award - 1).setEnabled(false);
}

void AccumulateAward::onMenuItemCloseClicked() {
  close(true);
  uiMgr().moveTownHud({0, 0});
}
