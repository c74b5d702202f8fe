// The strengthening tab: the next star level of a worn piece. Where equipment does not drop, two buttons pay in gold
// or stones and repeat while held; where it drops, one button pays, and experience fills a bar.

#include <algorithm>
#include <climits>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/ItemCfg.h"
#include "config/role/StarCfg.h"
#include "config/role/StarCfgNew.h"
#include "config/system/NewguidanceCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/item/Equipment.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/base/Diagnostics.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/widgets/MenuItem.h"
#include "features/enhance/EquipTransformationUI.h"
#include "features/guide/Guide.h"
#include "hooks/Events.h"
#include "hooks/RoleEvents.h"
#include "protocol/messages/Bag.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/Effects.h"
#include "uilogic/widgets/HoldRepeat.h"
#include "uilogic/widgets/NewPromptUI.h"

using namespace engine;
using namespace engine::act;

namespace {

// Shows the cost and result of a piece's next star level and sends the request for it, in one of
// two modes chosen by isOneEquipMode. In the mode with two buttons, a short press asks for one
// level, while a hold plays level after level on the screen, paying locally, and sends the number
// reached at the end. A refusal or a missing answer puts the simulated gold back. In the other
// mode a press sends one level at once, and setProgressRatio moves the experience bar from the
// figures it stored last to the new ones.
enum Tag {
  kEquipList = 1300,
  kSelection = 1310,
  kPanel = 1500,
  kStrengthenMenu = 1511,
  kStrengthenButton = 1512,
  kLevelUp = 1520,
  kBarPlace = 1515,
  kGoldButton = 8000,
  kCloseMenu = 8100,
  kCloseButton = 1000,
  kFrame = 9100,
  kArrowFactor = 20010,
};
enum TextId {
  kTextTooHigh = 10852,
  kTextLevelUp = 60049,
  kTextStonesUsedUp = 66333,
  kTextLevelsRaised = 66622,
  kTextTwoMore = 66627,
  kTextOrdinaryStone = 68595,
  kTextAdvancedStone = 68596,
};
constexpr const char* kSection = "EquipTransformationUI";
constexpr Color kMet{255, 255, 0};
constexpr Color kUnmet{255, 0, 0};
constexpr Color kTipColor{255, 146, 0};
constexpr Point kButtonPlaces[] = {{312.8f, -429.3f}, {312.8f, -525.3f}};
constexpr Point kTipPlaces[] = {{312.8f, -388}, {312.8f, -487}};
constexpr int kCaptions[] = {1514, 1532};
constexpr float kFirstStep = 0.5f;
constexpr float kBarSeconds = 0.6f;

MainRole* hero() { return World::mMainRole; }
std::string caption(const char* key) { return UIMgr::getstringFromExpressionini(kSection, key); }
Color metColor(bool met) { return met ? kMet : kUnmet; }

struct ItemKey {
  int lvl = 0;
  int qua = 0;
  int part = 0;
};
// lvl comes from the config row, qua and part from the piece itself. An item without a row gets a
// key of zeros.
ItemKey keyOf(const EquipInfo& info) {
  const ItemCfgDef* row = ItemCfg::getCfg(info.itemId);
  return row ? ItemKey{row->ReadInt("lvl"), info.qua, info.part} : ItemKey{};
}

Action* bounce(Point place) {
  return forever(sequence({moveTo(0.3f, place + Point(25, -20)), moveTo(0.3f, place + Point(25, 0))}));
}
Action* fadeForever() { return forever(sequence({fadeOut(1), fadeIn(1)})); }

// The two-button mode has one limit for all pieces; the other looks it up by the piece's key.
int topLevel(const EquipInfo& info, bool modeOne) {
  if (modeOne) return StarCfg::MAX_STAR_LVL;
  const ItemKey key = keyOf(info);
  return StarCfgNew::getMaxLvl(key.lvl, key.qua, key.part);
}

/// Whether a hold can take the piece up two more levels: the hero's level allows the first beyond the next, and the
/// level table has two more above the piece's. A hold is offered only where equipment does not drop, whose one level
/// table tops every piece at the same level.
bool twoLevelsOpen(const EquipInfo& piece) {
  // The first test is strict because the second level must not pass the hero's: at star 8, a hero
  // of level 10 may take 9 and 10, but a hero of level 9 may not.
  return hero() && piece.star + 1 < hero()->getLvl() && piece.star + 2 <= StarCfg::MAX_STAR_LVL;
}

}  // namespace

int EquipTransformationUI::getEquipStrengStoneNum() {
  return hero() ? hero()->mBackBag->GetItemNum(StarCfg::mIntensifyStoneId) : 0;
}

int EquipTransformationUI::getAdvancedStoneNum() {
  return hero() ? hero()->mBackBag->GetItemNum(StarCfg::mAdvancedStoneId) : 0;
}

// Redraws the panel from the piece passed in, which may be a simulated one with more stars than
// the worn piece. Gold is read from the hero and stones from the screen's own counts, as a hold
// deducts from exactly these.
void EquipTransformationUI::setRisingStarShow(int pos, const EquipInfo& info) {
  if (pos == -1) return;
  const bool modeOne = BagTools::isOneEquipMode();
  Node& panel = node(kPanel);
  if (const ItemCfgDef* row = ItemCfg::getCfg(info.itemId))
    sprite(kPanel, 1501).setImage(row->ReadStr("icon") + ".png");
  Label& name = label(kPanel, 1502);
  name.setString(info.name);
  name.setColor(UIMgr::getColorfromInI(info.qua));
  label(kPanel, 1503).setString(levelText(info.star, modeOne));
  const equipFighting now = BagTools::setEquipFightingShow(info, 0);
  label(kPanel, 1505).setString(now.propertyName);
  label(kPanel, 1507).setString(now.totalValue);

  // False at the top level, where there is no next cost to look up; both means then stay unusable
  // and the labels say so.
  const bool belowTop = info.star < topLevel(info, modeOne);
  bool goldUsable = belowTop;
  bool stonesUsable = belowTop;
  bool advanced = false;
  if (belowTop) {
    const equipFighting next = BagTools::setEquipFightingShow(info, 1);
    label(kPanel, 1506).setString(next.propertyName);
    label(kPanel, 1508).setString(next.totalValue);
    int needLevel = 0;
    if (modeOne) {
      const int level = info.star + 1;
      needLevel = StarCfg::getReqLvl(level);
      const int gold = StarCfg::getReqGold(level);
      // Besides the number, this sets advanced, which decides the count to compare with here and
      // the stone name shown at the end.
      const int stones = StarCfg::getReqIntensifyStones(level, advanced);
      const bool levelMet = hero() && hero()->getLvl() >= needLevel;
      label(kPanel, 1509).setColor(metColor(levelMet));
      label(kPanel, 1531).setColor(metColor(levelMet));
      // The hero's level limits both ways of paying; gold and stones then each narrow only their
      // own button. With the level met, the gold short and the stones held, the stone button alone
      // works.
      goldUsable = stonesUsable = levelMet;
      const bool goldMet = hero() && hero()->getGold() >= gold;
      label(kPanel, 1510).setColor(metColor(goldMet));
      goldUsable = goldUsable && goldMet;
      const bool stonesMet = (advanced ? mAdvancedStoneCount : mStrengthenStoneCount) >= stones;
      label(kPanel, 1533).setColor(metColor(stonesMet));
      stonesUsable = stonesUsable && stonesMet;
      label(kPanel, 1510).setString(Utils::makeStr("%s    %s", caption("needMoney"), UIMgr::setShowNum(gold)));
      label(kPanel, 1531).setString(Utils::makeStr("%s    %d", caption("needLevel"), needLevel));
      label(kPanel, 1533).setString(Utils::makeStr("%s    %d", caption("needMoney"), stones));
    } else {
      int gold = 0;
      int premium = 0;
      const ItemKey key = keyOf(info);
      // Fills gold and premium for the next level; both start at 0. A premium of 0 hides its label
      // and icon.
      StarCfgNew::getUpgCost(info.star + 1, key.lvl, key.qua, key.part, gold, premium);
      node(kPanel, 1517).setVisible(premium != 0);
      node(kPanel, 1518).setVisible(premium != 0);
      label(kPanel, 1510).setString(Utils::makeStr("%s", caption("needMoney")));
      Label& premiumLabel = label(kPanel, 1517);
      Label& goldLabel = label(kPanel, 1519);
      premiumLabel.setString(Utils::makeStr("%d", premium));
      goldLabel.setString(Utils::makeStr("%d", gold));
      const Node& premiumIcon = node(kPanel, 1518);
      const Node& goldIcon = node(kPanel, 1516);
      // Starts the figure half an icon's width from the icon's position: an icon at x 100 and 40
      // wide puts the label at 120.
      premiumLabel.setPositionX(premiumIcon.getPositionX() + premiumIcon.getContentSize().width / 2);
      goldLabel.setPositionX(goldIcon.getPositionX() + goldIcon.getContentSize().width / 2);
    }
    label(kPanel, 1509).setString(Utils::makeStr("%s    %d", caption("needLevel"), needLevel));
  } else {
    label(kPanel, 1510).setString(caption("topLevel"));
    label(kPanel, 1533).setString(caption("topLevel"));
    // At the top level the returned number is not used; the call is made for advanced, so that the
    // caption still names the kind of stone.
    StarCfg::getReqIntensifyStones(info.star, advanced);
  }
  const bool premiumShown = node(kPanel, 1517).isVisible();
  // Switches the next-level labels only when the state changes. The single button is set in the
  // same step, so a redraw with the state unchanged does not enable a button that a press has
  // switched off.
  if (node(kPanel, 1504).isVisible() != belowTop) {
    for (const int tag : {1504, 1506, 1508, 1509, 1531}) node(kPanel, tag).setVisible(belowTop);
    if (!modeOne) menuItem(kPanel, kStrengthenMenu, kStrengthenButton).setEnabled(belowTop);
  }
  // The labels that both modes share were switched above; here the one-button mode hides the level
  // requirement and shows its cost labels only below the top.
  if (!modeOne) {
    node(kPanel, 1509).setVisible(false);
    node(kPanel, 1519).setVisible(belowTop);
    node(kPanel, 1516).setVisible(belowTop);
    node(kPanel, 1517).setVisible(belowTop && premiumShown);
    node(kPanel, 1518).setVisible(belowTop && premiumShown);
    advanced = advanced && !belowTop;
  } else if (mUpgradeButtons.size() == 2) {
    setUpgradeButtonIsEanble(mUpgradeButtons[0], goldUsable && belowTop, goldUsable && belowTop);
    setUpgradeButtonIsEanble(mUpgradeButtons[1], stonesUsable && belowTop, stonesUsable && belowTop);
  }
  const std::string stoneKind = localText(advanced ? kTextAdvancedStone : kTextOrdinaryStone);
  label(kPanel, 99991).setString(stoneKind);
  label(kPanel, 1532).setString(stoneKind);
  if (pos >= 1 && pos <= kPositions) node(kEquipList, kSelection).setPosition(mEquipSlotPoints[pos - 1]);
  (void)panel;
}

// Decides whether a piece gets an arrow. With two buttons, either gold or stones is enough; in the
// other mode the item must be marked as original, and both gold and premium must suffice.
bool EquipTransformationUI::isCanStrengEquip(const EquipInfo& info) const {
  if (!hero()) return false;
  const int level = info.star + 1;
  if (BagTools::isOneEquipMode()) {
    const Newguidance* row = NewguidanceCfg::getCfgByName("equipment");
    if (!row) {
      // The arrows stop at the level of that row; without it they are not shown at all.
      engine::reportFault("newguidance.ini has no row \"equipment\": no strengthening arrows");
      return false;
    }
    if (info.star >= row->level) return false;
    if (hero()->getLvl() < StarCfg::getReqLvl(level)) return false;
    bool advanced = false;
    const int stones = StarCfg::getReqIntensifyStones(level, advanced);
    return hero()->getGold() >= StarCfg::getReqGold(level) ||
           (advanced ? mAdvancedStoneCount : mStrengthenStoneCount) >= stones;
  }
  const ItemCfgDef* row = ItemCfg::getCfg(info.itemId);
  if (!row || row->ReadInt("isOriginal") != 1) return false;
  const ItemKey key = keyOf(info);
  int gold = 0;
  int premium = 0;
  // A level without a cost entry refuses here, so the zeros in gold and premium are not taken for
  // a free level.
  if (!StarCfgNew::getUpgCost(level, key.lvl, key.qua, key.part, gold, premium)) return false;
  return hero()->getGold() >= gold && hero()->getRmb() >= premium &&
         info.star < StarCfgNew::getMaxLvl(key.lvl, key.qua, key.part);
}

void EquipTransformationUI::setStrengEquipArrowShow(bool show) {
  if (!hero()) return;
  Node& list = node(kEquipList);
  const int slots = hero()->mPlayerEquip->getCapacity();
  // Hides over all the hero's slots, whatever the tab, before the tab is checked: leaving the
  // strengthening tab therefore clears the arrows. They are kept for reuse, and their movement is
  // stopped so that a second one is not laid over it.
  for (int pos = 1; pos <= slots; ++pos) {
    if (Node* arrow = list.getChildByTag(pos * kArrowFactor)) {
      arrow->stopAllActions();
      arrow->setVisible(false);
    }
  }
  if (!show || (mTabType != -1 && mTabType != kStrengthenTab)) return;
  // Limited to kPositions as well, since the place of each arrow is read from mEquipSlotPoints.
  for (int pos = 1; pos <= std::min(slots, kPositions); ++pos) {
    const EquipInfo piece = equipmentAt(pos);
    if (piece.itemId < 1 || !isCanStrengEquip(piece)) continue;
    const Point place = mEquipSlotPoints[pos - 1];
    Node* arrow = list.getChildByTag(pos * kArrowFactor);
    if (!arrow) {
      arrow = &addSprite(list, "SkillTrain_studyable.png", place + Point(25, -20));
      arrow->setTag(pos * kArrowFactor);
    }
    arrow->setVisible(true);
    arrow->runAction(bounce(place));
  }
}

// Makes the gold button at index 0 and the stone button at index 1. The index goes into the tag,
// from which a press gets mUpgradeKind, so the order here fixes what 0 and 1 mean elsewhere.
void EquipTransformationUI::initUpgradeButton() {
  mUpgradeButtons.clear();
  Node& panel = node(kPanel);
  for (int index = 0; index < 2; ++index) {
    CItemButton* button = CItemButton::create("CommonBtn-Normal.png", "0", kUiFont, 20, color::kWhite);
    button->setTouchPriority(kModalPriority);
    button->addHandler(ControlEvent::TouchDown, [this](Control* sender) { onUpgradeTouchDownClicked(sender); });
    // A touch that ends outside or is cancelled is handled as a release too; otherwise the hold
    // would go on stepping without a finger.
    button->addHandler(ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                       [this](Control* sender) { onUpgradeTouchUpInsideClicked(sender); });
    button->addHandler(ControlEvent::DragInside, [this](Control* sender) { onUpgradeDragInsideClicked(sender); });
    button->setPosition(kButtonPlaces[index]);
    button->setTag(kGoldButton + index);
    button->setRefusal([this, index] { sayWhyNotStrengthened(index); });
    mUpgradeButtons.push_back(button);
    // The caption belongs to the panel, not to the button, and is raised so that the button added
    // after it does not cover it.
    if (Node* buttonCaption = find(kPanel, kCaptions[index])) buttonCaption->setDepth(2);
    panel.addChild(button);
  }
}

// Working and looking are set apart: a button waiting for an answer is off but looks normal, while
// one whose means are short is off and looks disabled.
void EquipTransformationUI::setUpgradeButtonIsEanble(CItemButton* button, bool enabled, bool normalLook) {
  if (!button) return;
  button->setEnabled(enabled);
  if (Sprite* background = button->getBackgroundSprite()) {
    background->setImage(normalLook ? "CommonBtn-Normal.png" : "CommonBtn-Disabled.png");
  }
}

// Checks in the order top level, hero's level, means, and gives the first reason that applies.
// Only the last one depends on which button was pressed.
void EquipTransformationUI::sayWhyNotStrengthened(int kind) {
  if (!hero() || mEquipPos < 1) return;
  const EquipInfo piece = equipmentAt(mEquipPos);
  if (piece.star >= topLevel(piece, BagTools::isOneEquipMode())) return failTip(caption("topLevel"));
  const int next = piece.star + 1;
  if (hero()->getLvl() < StarCfg::getReqLvl(next)) return uiMgr().showPromptTips(localText(kTextTooHigh));
  bool advanced = false;
  const int stones = StarCfg::getReqIntensifyStones(next, advanced);
  const bool wanting = kind == 0 ? hero()->getGold() < StarCfg::getReqGold(next)
                                 : (advanced ? mAdvancedStoneCount : mStrengthenStoneCount) < stones;
  if (!wanting) return;  // the means are there: the button waits for an answer
  // Set before the prompt opens, as no touch-down reaches a disabled button to set the kind.
  mUpgradeKind = kind;
  setTipContent(piece.name, kStrengthenPrompt, false);
}

// Starts a press with a count of 0 and sets the first hold step half a second ahead. Letting go
// before that step makes it a press for one level.
void EquipTransformationUI::onUpgradeTouchDownClicked(Control* sender) {
  mUpgradeCount = 0;
  mIsHoldUpgrading = false;
  mUpgradeKind = sender->getTag() - kGoldButton;
  sender->setScale(1.2f);
  if (mUpgradeButtons.size() == 2) {
    CItemButton* other = mUpgradeButtons[mUpgradeKind == 0 ? 1 : 0];
    // Keeps a second finger from starting the other way of paying during the hold. It keeps its
    // normal look, because its means are not short.
    if (other->isEnabled()) setUpgradeButtonIsEanble(other, false, true);
  }
  scheduleOnce("upgrade step", kFirstStep, [this] { showUpgradeEquipSchedule(kFirstStep); });
  if (NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mEquipUpgradeGuide) {
    removeSecondaryArrow();
    setMenuItemState(true);
    NewGuildMgr::mCurrent->mEquipUpgradeGuide = false;
  }
}

// The pending step tells the cases apart. Still pending with no hold begun means a short press, so
// one level is sent. Pending during a hold means that the simulated count is sent. Not pending
// after a hold means that the step that failed has sent the count already.
void EquipTransformationUI::onUpgradeTouchUpInsideClicked(Control* sender) {
  sender->setScale(1);
  mUpgradeDragged = false;
  if (!isScheduled("upgrade step")) {
    // The hold ran out of means and sent what it had simulated; or it never began.
    if (!mIsHoldUpgrading) sendUpgradeEquip(1);
    return;
  }
  unschedule("upgrade step");
  // Each simulated level was checked and paid as it came, so they go out as they are.
  if (mIsHoldUpgrading) {
    if (mUpgradeCount > 0) sendUpgradeEquip(mUpgradeCount);
  } else {
    sendUpgradeEquip(1);
  }
}

void EquipTransformationUI::onUpgradeDragInsideClicked(Control*) { mUpgradeDragged = true; }

// One step of a hold. The count is raised first, because canUpgradeEquip and the simulation both
// take the piece's star plus the count as the level being tried.
void EquipTransformationUI::showUpgradeEquipSchedule(float) {
  hideContinuousUpgradeTip();
  mIsHoldUpgrading = true;
  ++mUpgradeCount;
  if (!canUpgradeEquip(true)) {
    unschedule("upgrade step");
    // The last step was counted but not paid, so it is left out: if the third step fails, 2 levels
    // are sent and the count goes back to 2.
    if (mUpgradeCount - 1 > 0) sendUpgradeEquip(mUpgradeCount - 1);
    --mUpgradeCount;
    return;
  }
  simulationUpgradeEquipSuccess();
  // Each step books the next one, so the interval can vary with the count, and a failed step ends
  // the chain by not booking.
  scheduleOnce("upgrade step", HoldRepeat::delayAfter(mUpgradeCount), [this] { showUpgradeEquipSchedule(0); });
}

// With apply set, this also takes the cost and tells the player why a step failed. Without it
// nothing is paid or said, but a button whose means are short is still switched off. Without a
// hero it returns true and takes nothing.
bool EquipTransformationUI::canUpgradeEquip(bool apply) {
  if (!hero()) return true;
  const EquipInfo piece = equipmentAt(mEquipPos);
  // The worn piece keeps its star during a hold, so the count supplies the levels already
  // simulated: star 5 at the third step tries level 8.
  const int level = piece.star + mUpgradeCount;
  if (level > StarCfg::MAX_STAR_LVL || level > hero()->getLvl()) {
    for (CItemButton* button : mUpgradeButtons) setUpgradeButtonIsEanble(button, false, false);
    if (apply) uiMgr().showPromptTips(localText(kTextTooHigh));
    return false;
  }
  int cost = 0;
  bool advanced = false;
  if (mUpgradeKind == 0) {
    cost = StarCfg::getReqGold(level);
    if (hero()->getGold() < cost) {
      if (apply) setTipContent(piece.name, kStrengthenPrompt, false);
      if (!mUpgradeButtons.empty()) setUpgradeButtonIsEanble(mUpgradeButtons[0], false, false);
      return false;
    }
  } else if (mUpgradeKind == 1) {
    cost = StarCfg::getReqIntensifyStones(level, advanced);
    if ((advanced ? mAdvancedStoneCount : mStrengthenStoneCount) < cost) {
      if (apply) setTipContent(piece.name, kStrengthenPrompt, false);
      if (mUpgradeButtons.size() == 2) setUpgradeButtonIsEanble(mUpgradeButtons[1], false, false);
      return false;
    }
  }
  if (apply) deductUpgradeEquipCost(cost, advanced);
  return true;
}

// Gold is taken from the hero at once, so other displays follow, and the sum is kept in
// mHoldGoldSpent for a refund. Stones are taken only from the screen's counts; the bag keeps its
// number until the server's answer changes it.
void EquipTransformationUI::deductUpgradeEquipCost(int amount, bool advanced) {
  if (mUpgradeKind == 0) {
    hero()->setGold(hero()->getGold() - amount);
    mHoldGoldSpent += amount;
    events::publish(GoldChanged{});
  } else if (mUpgradeKind == 1) {
    (advanced ? mAdvancedStoneCount : mStrengthenStoneCount) -= amount;
  }
}

void EquipTransformationUI::strengthenRefused() {
  // The one button of the mode where equipment drops waits for a refresh that a refusal does not bring.
  if (!BagTools::isOneEquipMode() && mEquipPos >= 1) {
    const EquipInfo piece = equipmentAt(mEquipPos);
    menuItem(kPanel, kStrengthenMenu, kStrengthenButton).setEnabled(piece.star < topLevel(piece, false));
  }
  if (mHoldGoldSpent == 0 || !hero()) return;
  // Reads the sum and sets it to 0 in one step, so a second refusal cannot refund the same gold
  // again.
  hero()->setGold(hero()->getGold() + std::exchange(mHoldGoldSpent, 0));
  events::publish(GoldChanged{});
}

// Does what a refusal does and then removes the simulated levels from view: the list and the panel
// are drawn from the worn piece.
void EquipTransformationUI::strengthenUnanswered() {
  strengthenRefused();
  if (mEquipPos < 1 || mEquipPos > kPositions) return;
  const EquipInfo piece = equipmentAt(mEquipPos);
  label(kEquipList, kSelection + mEquipPos).setString(levelText(piece.star, true));
  if (mTabType != -1 && mTabType != kStrengthenTab) return;
  // The hold took stones from these counts, not from the bag, so reading the bag again restores
  // them. It must come before the redraw, which compares them with the cost.
  mStrengthenStoneCount = getEquipStrengStoneNum();
  mAdvancedStoneCount = getAdvancedStoneNum();
  setRisingStarShow(mEquipPos, piece);
}

void EquipTransformationUI::simulationUpgradeEquipSuccess() {
  EquipInfo piece = equipmentAt(mEquipPos);
  // Raises a local copy. The worn piece keeps its star, so each step adds the whole count, not 1,
  // to the same base.
  piece.star += mUpgradeCount;
  if (mEquipPos >= 1 && mEquipPos <= kPositions) {
    label(kEquipList, kSelection + mEquipPos).setString(levelText(piece.star, true));
  }
  // The level in the list is updated on any tab; the panel, the effect and the message only while
  // this tab is open or no tab has been set.
  if (mTabType != -1 && mTabType != kStrengthenTab) return;
  setRisingStarShow(mEquipPos, piece);
  showEquipEffect(SeparateResIDs::sOpenStrengthen, *this,
                  {World::getWidth() * 0.5f + 230, World::getHeight() * 0.913f - 125});
  uiMgr().showSuccessPromptTips(localText(kTextLevelsRaised, mUpgradeCount), kMet);
}

void EquipTransformationUI::sendUpgradeEquip(int times) {
  // If the lock is not granted, nothing is sent and the buttons stay as they are.
  if (!Utils::lockTcpMsg(RequestLock::UpgradeEquip)) return;
  req_upgEquip request;
  request.mode = 1;
  request.equipIndex = mEquipPos - 1;
  request.luckyStoneId = 0;
  request.levels = times;
  request.costKind = mUpgradeKind;
  Tcp::send(request);
  for (CItemButton* button : mUpgradeButtons) {
    // Only buttons that still work are switched off with the normal look; one already off for lack
    // of means keeps its disabled look.
    if (button->isEnabled()) setUpgradeButtonIsEanble(button, false, true);
  }
}

bool EquipTransformationUI::canContinuouGoldUpgrade() const {
  const EquipInfo piece = equipmentAt(mEquipPos);
  if (!twoLevelsOpen(piece)) return false;
  const int level = piece.star;
  const std::int64_t gold = hero()->getGold();
  const int first = StarCfg::getReqGold(level + 1);
  // Subtracts the first price instead of adding the two, so the sum of two ints cannot overflow.
  // With 300 gold and prices of 100 and 150, 200 remain and the second level is covered.
  return gold >= first && gold - first >= StarCfg::getReqGold(level + 2);
}

bool EquipTransformationUI::canContinuouStoneUpgrade() const {
  const EquipInfo piece = equipmentAt(mEquipPos);
  if (!twoLevelsOpen(piece)) return false;
  const int level = piece.star;
  // Copies of the counts, from which the loop pays. The two levels may ask for different kinds: 10
  // ordinary and 3 advanced stones cover a level for 10 ordinary followed by one for 3 advanced.
  // If both ask for 6 ordinary, the second finds 4 and fails.
  int ordinary = mStrengthenStoneCount;
  int advancedCount = mAdvancedStoneCount;
  for (const int next : {level + 1, level + 2}) {
    bool advanced = false;
    const int stones = StarCfg::getReqIntensifyStones(next, advanced);
    int& held = advanced ? advancedCount : ordinary;
    if (held < stones) return false;
    held -= stones;
  }
  return true;
}

void EquipTransformationUI::initContinuousUpgradeTip() {
  for (int index = 0; index < 2; ++index) {
    mContinuousTips[index] = &addLabel(node(kPanel), localText(kTextTwoMore), 22, kTipPlaces[index], kTipColor);
    mContinuousTips[index]->setDepth(3);
  }
}

void EquipTransformationUI::showContinuousUpgradeTip() {
  const bool shown[] = {canContinuouGoldUpgrade(), canContinuouStoneUpgrade()};
  for (int index = 0; index < 2; ++index) {
    Label* tip = mContinuousTips[index];
    // While the lesson points at the gold button, that button's tip waits: the arrow ends on the button alone.
    if (!tip || !shown[index] || (index == 0 && mGuidancePrompt)) continue;
    tip->setVisible(true);
    // A tip that is already blinking starts over instead of getting a second endless fade.
    tip->stopAllActions();
    tip->runAction(fadeForever());
  }
}

void EquipTransformationUI::hideContinuousUpgradeTip() {
  for (Label* tip : mContinuousTips) {
    if (!tip) continue;
    tip->stopAllActions();
    tip->setVisible(false);
  }
}

// The press of the one-button mode. Gold, premium and the lucky stone are checked before sending;
// when one is short, the method returns with the button still enabled. Without a hero these checks
// are skipped.
void EquipTransformationUI::onMenuItemStrengthenClicked(Node* sender) {
  removeSecondaryArrow();
  // The guidance ends here as it does at a press of the other mode's buttons, so the screen can be closed again.
  if (NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mEquipUpgradeGuide) {
    setMenuItemState(true);
    NewGuildMgr::mCurrent->mEquipUpgradeGuide = false;
  }
  if (hero()) {
    const EquipInfo piece = equipmentAt(mEquipPos);
    int gold = 0;
    int premium = 0;
    if (BagTools::isOneEquipMode()) {
      gold = StarCfg::getReqGold(piece.star + 1);
    } else {
      const ItemKey key = keyOf(piece);
      StarCfgNew::getUpgCost(piece.star + 1, key.lvl, key.qua, key.part, gold, premium);
    }
    if (hero()->getGold() < gold || hero()->getRmb() < premium) {
      return setTipContent(piece.name, kStrengthenPrompt, false);
    }
    // A stone stays chosen after its last copy is used, so the bag is asked again at each press.
    // An id of 0 means that no stone was chosen and passes.
    if (mLuckyStone.itemId != 0 && hero()->mBackBag->GetItemNum(mLuckyStone.itemId) <= 0) {
      return uiMgr().showPromptTips(localText(kTextStonesUsedUp));
    }
  }
  req_upgEquip request;
  request.mode = 1;
  request.equipIndex = mEquipPos - 1;
  request.luckyStoneId = mLuckyStone.itemId;
  request.levels = 1;
  request.costKind = 0;
  Tcp::send(request);
  mIsHoldUpgrading = false;
  // Off until something sets it again, such as strengthenRefused; this prevents a second request
  // for the same level.
  if (auto* item = dynamic_cast<MenuItem*>(sender)) item->setEnabled(false);
}

void EquipTransformationUI::createExpBar() {
  const Node& place = node(kPanel, kBarPlace);
  auto* bar = make<ProgressBar>("strength_exp_full.png");
  bar->setPosition(place.getPosition());
  // The bar lies at depth 2 and its label at 3, so the figures stay readable over the filled part.
  node(kPanel).addChild(bar, 2);
  mExpProgress = bar;
  mExpLabel = &addLabel(node(kPanel), "", 18, place.getPosition());
  mExpLabel->setDepth(3);
}

// Compares the piece with the level and experience stored for its slot and, when animate is set,
// plays the change between them. The new figures are stored at the end on both ways that draw the
// bar, as the next call starts from them.
void EquipTransformationUI::setProgressRatio(bool animate) {
  if (!mExpProgress || !mExpLabel || mEquipPos < 1 || mEquipPos > kPositions) return;
  const int slot = mEquipPos - 1;
  const EquipInfo piece = equipmentAt(mEquipPos);
  if (!ItemCfg::getCfg(piece.itemId)) return;
  const ItemKey key = keyOf(piece);
  const StarCostCfgDef* costs = StarCfgNew::getCostCfg(key.lvl, key.qua, key.part);
  // Still the old figures: they stay on the label while the bar moves, and setProgressActionEnd
  // replaces them.
  mExpLabel->setString(Utils::makeStr("%d/%d", mShownExp, mShownMaxExp));
  if (!costs) {
    // A group without costs has no experience to show.
    mShownExp = mShownMaxExp = 0;
    mExpProgress->setPercentage(0);
    mExpLabel->setString("0/0");
    setEquipPreData(slot, &piece);
    return;
  }
  const int level = piece.star;
  const int exp = piece.starExp;
  const int top = costs->getMaxLvl();
  const int previousLevel = mPreStarLevels[slot];
  const int previousExp = mPreStarExps[slot];
  // Multiplies before dividing in whole numbers, so 1 of 3 gives 33. A whole of 0 counts as full,
  // which also avoids dividing by it.
  const auto share = [](int part, int whole) { return whole > 0 ? static_cast<float>(part * 100 / whole) : 100.f; };
  const float now = mExpProgress->getPercentage();
  if (!animate) {
    // At the top level there is no next cost, so the last level's cost is shown as reached, and
    // the bar is full.
    const int need = level < top ? costs->getExp(level + 1) : costs->getExp(level);
    mExpProgress->setPercentage(level < top ? share(exp, need) : 100);
    mShownExp = level < top ? exp : need;
    mShownMaxExp = need;
    mExpLabel->setString(Utils::makeStr("%d/%d", mShownExp, mShownMaxExp));
  } else if (level <= previousLevel) {
    const int need = costs->getExp(level + 1);
    mShownExp = exp;
    mShownMaxExp = need;
    // The time follows the distance: from 20 to 50 of 100 takes 0.6 * 30 / 100 = 0.18 seconds. A
    // loss of experience would give a negative time, so it is raised to 0 below.
    const float seconds = need > 0 ? kBarSeconds * static_cast<float>(exp - previousExp) / static_cast<float>(need) : 0;
    mExpProgress->runAction(sequence(
        {progressFromTo(std::max(seconds, 0.f), now, share(exp, need)), call([this] { setProgressActionEnd(); })}));
  } else {
    const int previousNeed = costs->getExp(previousLevel + 1);
    const int need = costs->getExp(level + 1);
    const bool atTop = level >= top;
    if (exp == 0) {
      // Set before the action starts, because setExpFull compares the two figures when the bar is
      // full. At the top level they are equal, and the bar then stays full.
      mShownExp = atTop ? previousNeed : 0;
      mShownMaxExp = atTop ? previousNeed : need;
      // Only the rest of the old level is played: from 80 of 100 this takes 0.6 * 20 / 100 = 0.12
      // seconds.
      const float seconds =
          previousNeed > 0 ? kBarSeconds * static_cast<float>(previousNeed - previousExp) / previousNeed : 0;
      mExpProgress->runAction(sequence({progressFromTo(std::max(seconds, 0.f), now, 100),
                                        call([this] { setExpFull(); }), call([this] { setProgressActionEnd(); })}));
    } else {
      const float rest = static_cast<float>(previousNeed - previousExp);
      // Shares the 0.6 seconds between the rest of the old level and the experience gained in the
      // new one: 20 left and 40 gained give 0.2 and 0.4 seconds.
      const float whole = rest + static_cast<float>(exp);
      TimedAction* first = progressFromTo(whole > 0 ? kBarSeconds * rest / whole : 0, now, 100);
      TimedAction* second =
          progressFromTo(whole > 0 ? kBarSeconds * static_cast<float>(exp) / whole : 0, now, share(exp, need));
      mShownExp = atTop ? previousNeed : exp;
      mShownMaxExp = atTop ? previousNeed : need;
      if (atTop) {
        mExpProgress->runAction(
            sequence({first, second, call([this] { setExpFull(); }), call([this] { setProgressActionEnd(); })}));
      } else {
        mExpProgress->runAction(
            sequence({first, call([this] { setExpFull(); }), second, call([this] { setProgressActionEnd(); })}));
      }
    }
  }
  setEquipPreData(slot, &piece);
}

void EquipTransformationUI::setExpFull() {
  // Empties the bar for the new level. Equal figures mean the top level, where it stays full.
  if (mShownExp != mShownMaxExp && mExpProgress) mExpProgress->setPercentage(0);
  showStrengthUpEffect();
  successTip(kTextLevelUp);
}

void EquipTransformationUI::setProgressActionEnd() {
  if (mExpLabel) mExpLabel->setString(Utils::makeStr("%d/%d", mShownExp, mShownMaxExp));
}

// sExps and sTips are matched by index: an amount found at index 2 shows the third tip. An unknown
// amount, or one without a tip at its index, shows nothing.
void EquipTransformationUI::showStrengthExpTip(int exp) {
  const auto found = std::ranges::find(StarCfgNew::sExps, exp);
  const auto index = found - StarCfgNew::sExps.begin();
  if (found != StarCfgNew::sExps.end() && index < std::ssize(StarCfgNew::sTips)) successTip(StarCfgNew::sTips[index]);
}

void EquipTransformationUI::showStrengthUpEffect() {
  showEquipEffect(SeparateResIDs::sEquip_starlvlup, node(kPanel, kLevelUp), {});
}

void EquipTransformationUI::showEquipEffect(int resId, Node& parent, Point at) { addPassingEffect(parent, resId, at); }

// Removes an earlier prompt first, so that there is one at most, and points the new one at the
// button of the current mode. The close button is switched off until a press on a strengthening
// button ends the lesson.
void EquipTransformationUI::showNewSecondaryArrow() {
  removeSecondaryArrow();
  const Node* button = nullptr;
  if (!BagTools::isOneEquipMode()) {
    button = &node(kPanel, kStrengthenMenu, kStrengthenButton);
  } else if (mUpgradeButtons.size() == 2) {
    button = mUpgradeButtons[0];
    // "Hold for more" stands just above the gold button, where the arrow would end on it: it waits for the lesson.
    if (Label* tip = mContinuousTips[0]) {
      tip->stopAllActions();
      tip->setVisible(false);
    }
  }
  // Without a button the prompt is anchored at the origin and gets no bounds.
  const Point anchor = button ? button->getWorldPosition() : Point();
  // The bubble leaves the button free, and stays inside the frame: the window panel's picture, its child.
  std::optional<NewPromptUI::Bounds> bounds;
  const Node* panel = find(kFrame);
  const Node* frame = panel && !panel->getChildren().empty() ? panel->getChildren().front() : nullptr;
  if (button && frame) bounds = NewPromptUI::Bounds{button->getWorldBoundingBox(), frame->getWorldBoundingBox()};
  const Newguidance* row = NewguidanceCfg::getCfgByName("equipment_2");
  NewPromptUI* prompt = NewPromptUI::create();
  prompt->showNewConfirmDialog(row ? row->content : std::string(), row ? row->direction : 0, this, anchor, {-60, 10},
                               bounds);
  mGuidancePrompt = prompt;
  setMenuItemState(false);
}

void EquipTransformationUI::removeSecondaryArrow() {
  if (!mGuidancePrompt) return;
  // The member is set to null before the tips are shown, as showContinuousUpgradeTip holds back
  // the gold button's tip while it is set.
  std::exchange(mGuidancePrompt, nullptr)->removeFromParent();
  if (BagTools::isOneEquipMode()) showContinuousUpgradeTip();  // the gold button's tip, held back for the lesson
}

void EquipTransformationUI::setMenuItemState(bool enabled) {
  MenuItem* close = find<MenuItem>(kCloseMenu, kCloseButton);
  if (!close) return;
  if (enabled) {
    if (close->isEnabled()) return;
    close->setDisabledImage("CloseBtn_Clicked.png");
    close->setEnabled(true);
  } else {
    // Uses the normal picture for the disabled state, so the close button looks the same while it
    // does not work. Enabling it puts the other picture back.
    close->setDisabledImage("CloseBtn_Normal.png");
    close->setEnabled(false);
  }
}
