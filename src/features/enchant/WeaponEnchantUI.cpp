/*
 * Shows the weapon's enchantments in a row of cells and raises them, at random or one chosen by
 * its plus button. WeaponEnchantMgr owns the list and the main role the dust, gold and worn
 * enchantment; the screen draws from both and redraws when recv() gets a UiMessage or the
 * currencies change. A tap on a plus sends one step and waits for the answer. A hold simulates
 * steps locally on a timer that speeds through showUpgradeEnchantSchedule(), writing straight into
 * the manager's list and the role, and sends their count in a single request at the end.
 */
#include "features/enchant/WeaponEnchantUI.h"

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Saturating.h"
#include "config/role/ItemCfg.h"
#include "config/role/RoleAwakeCfg.h"
#include "config/role/WeaponEnchantCfg.h"
#include "config/world/SeparateResIDs.h"
#include "config/world/SkillCfg.h"
#include "config/world/SkillCfgDef.h"
#include "core/role/MainRole.h"
#include "engine/sprites/ProgressBar.h"
#include "features/GameManagers.h"
#include "features/UiMessage.h"
#include "features/enchant/WeaponEnchantMgr.h"
#include "features/wardrobe/Wardrobe.h"
#include "graph/Graph.h"
#include "hooks/Events.h"
#include "hooks/RoleEvents.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/Effects.h"
#include "uilogic/widgets/HoldRepeat.h"
#include "uilogic/widgets/MaskingButton.h"

using namespace engine;

namespace {

// Cells and detail items are found by their first tag plus an index, so cell 2 has tag 1003. The
// four totals follow kTotalHp in the same way.
enum Tag {
  kCurrencies = 1000,
  kGoldLabel = 1201,
  kDustLabel = 1202,
  kGoldAnchor = 1203,
  kDustAnchor = 1204,
  kBubble = 1205,
  kBubbleGold = 1001,
  kBubbleDust = 1002,
  kGoldButtonAnchor = 1206,
  kDustButtonAnchor = 1207,
  kGoldButton = 1208,
  kDustButton = 1209,
  kMain = 2000,
  kTotals = 2100,
  kTotalHp = 1001,
  kWornSkill = 1006,
  kNoWornSkill = 1007,
  kCells = 2200,
  kFirstCell = 1001,
  kDetailMenu = 1005,
  kFirstDetail = 1101,
  kModelArea = 2300,
  kModelHolder = 1000,
  kRandomMenu = 2400,
  kRandomOnce = 2401,
  kRandomMany = 2402,
  kManyText = 2500,
  kIntroduction = 8000,
};
// Within a cell.
enum CellTag {
  // kIcon is given to a sprite that the code adds; finding it tells that the cell already has its
  // icon.
  kName = 1101,
  kPlusAnchor = 1102,
  kBarAnchor = 1103,
  kBarBack = 1104,
  kIconAnchor = 1105,
  kLevel = 1106,
  kExp = 1107,
  kIcon = 1108,
  kWornMark = 1109
};
enum TextId {
  kTextNoDust = 66674,
  kTextNoGold = 66675,
  kTextFewDust = 66676,
  kTextTop = 66677,
  kTextManyTimes = 66678
};

// A press released before this half second is a tap, a longer one a hold.
constexpr float kFirstStepDelay = 0.5f;
constexpr float kPressedScale = 1.2f;
// The experience that one simulated step adds. It is an estimate for display: ackEnchanted() later
// stores the server's own level and experience.
constexpr int kSimulatedExp = 2;
constexpr Point kBubbleOffset{-60, -20};  // its top right corner, under the figure it explains and the title's ribbon
constexpr Point kIntroductionShown{-10, -216};  // its close button clear of the bonuses' heading
constexpr Point kIntroductionHidden{50000, -216};
// The first step, the repeats and the cancelling share this one timer name, so a release or
// leaving the screen stops whichever step is pending.
constexpr const char* kHoldTimer = "hold";

MainRole& role() { return *World::mMainRole; }
WeaponEnchantMgr& enchants() { return *WeaponEnchantMgr::mCurrent; }

// Appointed enchanting needs both currencies, whereas the random buttons look at dust alone.
bool hasMoney() { return role().getEnchantDust() > 0 && role().getEnchantGold() > 0; }

}  // namespace

ZORQ_SCREEN(WeaponEnchantUI, .layout = "weaponEnchant.layout", .depth = 190, .mode = ScreenMode::Full);

WeaponEnchantUI::WeaponEnchantUI() {
  on("onMenuItemCloseClicked", [this] {
    uiMgr().removeLayer(this, true);
    uiMgr().moveTownHud({});
  });
  on("onMenuItemEnchantDetailClicked", &WeaponEnchantUI::onMenuItemEnchantDetailClicked);
  on("onMenuItemRandomClicked", &WeaponEnchantUI::onMenuItemRandomClicked);
  on("onMenuItemRandom2Clicked", &WeaponEnchantUI::onMenuItemRandom2Clicked);
  on("onMenuItemOpenIntroduceClicked", [this] { node(kMain, kIntroduction).setPosition(kIntroductionShown); });
  on("onMenuItemCloseIntroduceClicked", [this] { node(kMain, kIntroduction).setPosition(kIntroductionHidden); });
  closesPopUps({"onMenuItemCloseIntroduceClicked"});
}

void WeaponEnchantUI::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud(kParkingPlace);
  // The tag is looked up first so that entering the screen again does not add a second mask.
  if (!getChildByTag(100000)) MaskingButton::createMaskingButton(this, screenCenter(), 100000, kModalPriority);
  Init();
}

void WeaponEnchantUI::onExit() {
  if (GameManagers::mUpdateUIPoster) GameManagers::mUpdateUIPoster->removeListener(this);
  mHeard.clear();
  // A hold step still pending would otherwise run after the screen has left the stage.
  unschedule(kHoldTimer);
  UILayer::onExit();
}

// The order matters: detail items, plus buttons and bars must exist before the cells are filled,
// because the filling methods give up when there are too few. The configuration's blank cells come
// next, and the server's list is drawn over them.
void WeaponEnchantUI::Init() {
  GameManagers::mUpdateUIPoster->addListener(this);
  mHeard.clear();
  mHeard.on<EnchantCurrenciesChanged>([this](const EnchantCurrenciesChanged&) { showCurrencies(); });
  createIntroductionCurrencyBtn();
  getMenuItemForEnchantDets();
  createAppointEnchantBtn();
  createCurrencyProgress();
  showWeaponEnchantByLocalData();
  showCurrencyInfo();
  showWeaponEnchantList();
  showWeaponEnchantDetail(role().getEnchantId(), role().getEnchantLvl());
  showEnchantRoleModel(role().getEnchantId(), role().getEnchantLvl());
  setRamdomButtonEanble();
}

// Lays an invisible button over each currency. Touching it shows the bubble with the matching
// explanation beside the figure, and letting go or moving the finger parks the bubble again.
void WeaponEnchantUI::createIntroductionCurrencyBtn() {
  for (const auto& [tag, anchor, shownText] : {std::tuple{kGoldButton, kGoldButtonAnchor, kBubbleGold},
                                               std::tuple{kDustButton, kDustButtonAnchor, kBubbleDust}}) {
    if (node(kCurrencies).getChildByTag(tag)) continue;
    CItemButton* button = CItemButton::create("Transparent.png", "0", kUiFont, 20, color::kWhite);
    button->setTouchPriority(kModalPriority);
    button->setScaleX(1.5f);
    button->setScaleY(1.1f);
    button->setPosition(node(kCurrencies, anchor).getPosition());
    const int explained = shownText;
    const int place = explained == kBubbleGold ? kGoldAnchor : kDustAnchor;
    button->addHandler(ControlEvent::TouchDown, [this, explained, place] {
      Node& bubble = node(kCurrencies, kBubble);
      node(kCurrencies, kBubble, kBubbleGold).setVisible(explained == kBubbleGold);
      node(kCurrencies, kBubble, kBubbleDust).setVisible(explained == kBubbleDust);
      bubble.setPosition(node(kCurrencies, place).getPosition() + kBubbleOffset);
    });
    button->addHandler(ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside | ControlEvent::DragInside |
                           ControlEvent::TouchCancel,
                       [this] { park(node(kCurrencies, kBubble)); });
    node(kCurrencies).addChild(button, 1, tag);
  }
}

void WeaponEnchantUI::getMenuItemForEnchantDets() {
  // Collected once and kept as pointers: drawCell() replaces these items' tags with enchantment
  // ids, after which a search by kFirstDetail + i would no longer find them.
  if (!mDetailItems.empty()) return;
  for (int i = 0; i < WeaponEnchantCfg::mTypeNum; ++i) {
    auto* item = find<MenuItem>(kMain, kCells, kDetailMenu, kFirstDetail + i);
    if (!item) break;
    mDetailItems.push_back(item);
  }
}

void WeaponEnchantUI::createAppointEnchantBtn() {
  if (!mPlusButtons.empty()) return;
  for (int i = 0; i < WeaponEnchantCfg::mTypeNum; ++i) {
    Node* cell = find(kMain, kCells, kFirstCell + i);
    if (!cell) break;
    CItemButton* plus = CItemButton::create("Enchant_plussign.png", "0", kUiFont, 20, color::kWhite);
    plus->setTouchPriority(kModalPriority);
    plus->addHandler(ControlEvent::TouchDown, {this, &WeaponEnchantUI::onUpgradeTouchDownClicked},
                     "onUpgradeTouchDownClicked");
    plus->addHandler(ControlEvent::TouchUpInside, {this, &WeaponEnchantUI::onUpgradeTouchUpClicked},
                     "onUpgradeTouchUpInsideClicked");
    // Letting go outside the button or losing the touch ends the press like a normal release, so
    // simulated steps are still sent and the size is restored.
    plus->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                     {this, &WeaponEnchantUI::onUpgradeTouchUpClicked});
    // Moving the finger within the button deliberately does nothing, so the hold goes on.
    plus->addHandler(ControlEvent::DragInside, [] {});
    // The layout's node just marks the place; it is hidden and the real button takes its position.
    Node& anchor = under(cell).node(kPlusAnchor);
    anchor.setVisible(false);
    plus->setPosition(anchor.getPosition());
    cell->addChild(plus, 5);
    mPlusButtons.push_back(plus);
  }
}

void WeaponEnchantUI::createCurrencyProgress() {
  if (!mBars.empty()) return;
  for (int i = 0; i < WeaponEnchantCfg::mTypeNum; ++i) {
    Node* cell = find(kMain, kCells, kFirstCell + i);
    if (!cell) break;
    mBars.push_back(UIMgr::createCProgressTimer("ExpProgress", under(cell).node(kBarAnchor).getPosition(), cell));
    under(cell).node(kBarBack).setVisible(false);
  }
}

void WeaponEnchantUI::showWeaponEnchantByLocalData() {
  label(kMain, kManyText).setString(localText(kTextManyTimes, WeaponEnchantCfg::mEnchantTimes));
  const auto& rows = WeaponEnchantCfg::getEnchantCfgData();
  // Guards the indexing of mBars and mPlusButtons below, which has one entry for each
  // configuration row.
  if (std::ssize(mBars) < std::ssize(rows) || std::ssize(mPlusButtons) < std::ssize(rows)) return;
  int i = 0;
  for (const auto& [typeId, row] : rows) {
    Node* cell = find(kMain, kCells, kFirstCell + i);
    if (!cell) break;
    const TagAccess in = under(cell);
    in.label(kName).setString(row.desc);
    in.node(kWornMark).setVisible(false);
    // The icon is made once and reused by later draws, drawCell() included.
    if (!cell->getChildByTag(kIcon)) {
      Sprite& icon = addSprite(*cell, row.icon, in.node(kIconAnchor).getPosition());
      icon.setTag(kIcon);
      icon.setDepth(1);
    }
    in.node(kWornMark).setDepth(10);
    in.label(kLevel).setString("0");
    mBars[i]->setPercentage(0);
    in.label(kExp).setString("0/0");
    mBars[i]->setDepth(1);
    in.node(kExp).setDepth(10);
    // The plus stays disabled and dimmed until drawCell() has put an enchantment's id in its tag,
    // which the press handler relies on.
    setUpgradeButtonIsEnable(*mPlusButtons[i], false, false);
    ++i;
  }
}

void WeaponEnchantUI::showCurrencyInfo() {
  label(kCurrencies, kGoldLabel).setString(UIMgr::setShowNum(role().getEnchantGold()));
  label(kCurrencies, kDustLabel).setString(UIMgr::setShowNum(role().getEnchantDust()));
}

// Draws one cell from the values given rather than from the list, so both the server's state and
// simulated steps can use it. It draws nothing when the enchantment has no configuration row or
// the index has no cell, bar or button.
void WeaponEnchantUI::drawCell(int index, int enchantId, int level, int exp, bool withEffect) {
  const WeaponEnchantCfgDef* row = WeaponEnchantCfg::getWeaponEnchantCfgDef(enchantId);
  Node* cell = find(kMain, kCells, kFirstCell + index);
  if (!row || !cell || index >= std::ssize(mBars) || index >= std::ssize(mPlusButtons)) return;
  const TagAccess in = under(cell);
  in.label(kName).setString(row->desc);
  in.node(kWornMark).setVisible(role().getEnchantId() > 0 && role().getEnchantId() == enchantId);
  if (!cell->getChildByTag(kIcon)) {
    Sprite& icon = addSprite(*cell, row->icon, in.node(kIconAnchor).getPosition());
    icon.setTag(kIcon);
    icon.setDepth(1);
  }
  const bool atTop = level >= row->lvl;
  in.label(kLevel).setString(atTop ? std::string("Max") : std::to_string(level));
  if (withEffect) showUpgradeEffect(*cell, in.node(kBarAnchor).getPosition());
  const int need = row->getCost(saturatedSum(level, 1));
  // If the next level costs 8 and the experience is 2, the bar stands at 25 and the text reads
  // 2/8. The lower bound of 1 avoids a division by zero; at the top level the bar is simply full.
  mBars[index]->setPercentage(atTop ? 100 : static_cast<float>(exp) / static_cast<float>(std::max(need, 1)) * 100);
  in.label(kExp).setString(atTop ? localText(kTextTop) : Utils::makeStr("%d/%d", exp, need));
  mBars[index]->setDepth(1);
  in.node(kExp).setDepth(10);
  // The tags carry the enchantment's id to the click and press handlers, which get nothing but the
  // node.
  if (index < std::ssize(mDetailItems)) mDetailItems[index]->setTag(enchantId);
  mPlusButtons[index]->setTag(enchantId);
  setUpgradeButtonIsEnable(*mPlusButtons[index], hasMoney() && !atTop, hasMoney() && !atTop);
}

void WeaponEnchantUI::showWeaponEnchantList() {
  const std::vector<obj_enchant_info>& list = enchants().getEnchantList();
  // A list longer than the widgets is not drawn at all, rather than in part.
  if (list.empty() || std::ssize(list) > std::ssize(mBars) || std::ssize(list) > std::ssize(mPlusButtons)) return;
  std::map<int, bool>& levelledUp = enchants().getEnchantsState();
  for (int i = 0; i < std::ssize(list); ++i) {
    const obj_enchant_info& state = list[i];
    const bool effect = levelledUp[state.enchantId];
    drawCell(i, state.enchantId, state.level, state.exp, effect);
    // Cleared once drawn, so a gained level plays its effect a single time however often the list
    // is redrawn.
    levelledUp[state.enchantId] = false;
  }
}

// The totals cover the whole list; the two parameters choose just the skill's name, which is that
// of the worn enchantment at its level.
void WeaponEnchantUI::showWeaponEnchantDetail(int enchantId, int level) {
  int hp = 0, atk = 0, def = 0;
  float dodge = 0;
  enchants().getAllEnchantPropertyAddNew(hp, atk, def, dodge);
  RoleAwakeAddtionInfo awake;
  if (RoleAwakeCfg::getRoleAwakeInfo(role().getJob(), role().getRoleAwakeLvl(), awake)) {
    // The awakening bonus is a fraction: 0.2 gives a factor of 1.2, and 101 health becomes 121, as
    // the cast drops what is behind the point.
    const float factor = 1 + awake.weaponEnchantsAdd;
    hp = static_cast<int>(static_cast<float>(hp) * factor);
    atk = static_cast<int>(static_cast<float>(atk) * factor);
    def = static_cast<int>(static_cast<float>(def) * factor);
    dodge *= factor;
  }
  label(kMain, kTotals, kTotalHp).setString(std::to_string(hp));
  label(kMain, kTotals, kTotalHp + 1).setString(std::to_string(atk));
  label(kMain, kTotals, kTotalHp + 2).setString(std::to_string(def));
  // Dodge is shown at ten times its stored value, so 1.2 reads 12.
  label(kMain, kTotals, kTotalHp + 3).setString(Utils::makeStr("%0.0f", dodge * 10));
  Label& skill = label(kMain, kTotals, kWornSkill);
  skill.setString("");
  if (const WeaponEnchantCfgDef* row = WeaponEnchantCfg::getWeaponEnchantCfgDef(enchantId)) {
    if (const SkillCfgDef* worn = SkillCfg::getCfg(row->getSkillid(level))) skill.setString(worn->Name);
  }
  label(kMain, kTotals, kNoWornSkill).setVisible(skill.getString().empty());
}

void WeaponEnchantUI::showEnchantRoleModel(int enchantId, int level) {
  // The model is built on the first call and kept; later calls change just its weapon effect. If
  // building fails, the next call tries again.
  if (!mRoleModel) {
    const ItemCfgDef* body = ItemCfg::getCfg(WardrobeMgr::mCurrent->getCurrentBodyFashion());
    mRoleModel = makeRolePreview(body ? body->ReadInt("res_id") : 0);
    if (!mRoleModel) return;
    mRoleModel->changeCloth(BodyPart::Weapon, previewWeaponOfMainRole(), role().getJob());
    node(kMain, kModelArea, kModelHolder).addChild(mRoleModel);
  }
  // Without an effect for this level and job, the model keeps the one it has.
  if (const int effect = WeaponEnchantCfg::getResourcesId(enchantId, level, role().getJob())) {
    mRoleModel->stopWeaponEnchant();
    mRoleModel->startWeaponEnchant(effect);
  }
}

void WeaponEnchantUI::setRamdomButtonEanble() {
  const std::vector<obj_enchant_info>& list = enchants().getEnchantList();
  // The same rule as WeaponEnchantMgr::checkIsCanEnchant(): some dust, and at least one
  // enchantment below its top level.
  const bool open = role().getEnchantDust() > 0 && std::any_of(list.begin(), list.end(), [](const obj_enchant_info& e) {
                      const WeaponEnchantCfgDef* row = WeaponEnchantCfg::getWeaponEnchantCfgDef(e.enchantId);
                      return row && e.level < row->lvl;
                    });
  setRamdomMenuState(menuItem(kMain, kRandomMenu, kRandomOnce), open, open);
  setRamdomMenuState(menuItem(kMain, kRandomMenu, kRandomMany), open, open);
}

// Whether the button works and how it looks are set apart: enabled false with normalLook true
// blocks presses without greying the button, as is done while an answer is awaited.
void WeaponEnchantUI::setRamdomMenuState(MenuItem& item, bool enabled, bool normalLook) {
  item.setDisabledImage(normalLook ? "CommonBtn-Normal.png" : "CommonBtn-Disabled.png");
  item.setEnabled(enabled);
}

void WeaponEnchantUI::setUpgradeButtonIsEnable(CItemButton& button, bool enabled, bool usableLook) {
  if (Sprite* picture = button.getBackgroundSprite()) {
    picture->setImage(usableLook ? "Enchant_plussign.png" : "Enchant_plussign_unable.png");
  }
  button.setEnabled(enabled);
}

void WeaponEnchantUI::signEnchant(int enchantId) {
  // For an id that is not in the list the index is kAbsent, which equals no cell's index, so the
  // marks are all hidden.
  const int wornIndex = enchants().getEnchantIndexById(enchantId);
  for (int i = 0; i < WeaponEnchantCfg::mTypeNum; ++i) {
    Node* mark = find(kMain, kCells, kFirstCell + i, kWornMark);
    if (!mark) break;
    mark->setVisible(i == wornIndex);
  }
}

void WeaponEnchantUI::showUpgradeEffect(Node& node, Point point) {
  addPassingEffect(node, SeparateResIDs::sEnchantLvlUp, point, 11);
}

// Random enchanting

void WeaponEnchantUI::disableOtherPlusButtons(const CItemButton* except) {
  // With null as the exception this blocks the plus buttons for a random request. drawCell()
  // enables them again when the answer's EnchantList message redraws the list.
  for (CItemButton* plus : mPlusButtons) {
    if (plus == except) continue;
    const obj_enchant_info* state = enchants().getEnchantInfo(plus->getTag());
    const WeaponEnchantCfgDef* row = state ? WeaponEnchantCfg::getWeaponEnchantCfgDef(state->enchantId) : nullptr;
    if (!state) continue;
    // Blocked in either case, but an enchantment that can still rise keeps its usable picture.
    // During a press the money is not asked about, so the other buttons do not change their look
    // as the hold spends it.
    setUpgradeButtonIsEnable(*plus, false, row && state->level < row->lvl && (except || hasMoney()));
  }
}

void WeaponEnchantUI::onMenuItemRandomClicked() {
  // Ends the state of an earlier hold, so that showCurrencies() redraws the list and the random
  // buttons again.
  mIsHeld = false;
  if (role().getEnchantDust() <= 0) return failTip(kTextNoDust);
  enchants().reqRandomWeaponEnchant(1);
  // The pressed button keeps its normal look and the other one is greyed; both stay blocked until
  // the answer comes.
  setRamdomMenuState(menuItem(kMain, kRandomMenu, kRandomOnce), false, true);
  setRamdomMenuState(menuItem(kMain, kRandomMenu, kRandomMany), false, false);
  disableOtherPlusButtons(nullptr);
}

void WeaponEnchantUI::onMenuItemRandom2Clicked() {
  mIsHeld = false;
  if (role().getEnchantDust() <= 0) return failTip(kTextNoDust);
  // Too little dust for the full number is just a notice: the request still goes out with the full
  // count.
  if (role().getEnchantDust() < WeaponEnchantCfg::mEnchantTimes) failTip(kTextFewDust, role().getEnchantDust());
  enchants().reqRandomWeaponEnchant(WeaponEnchantCfg::mEnchantTimes);
  setRamdomMenuState(menuItem(kMain, kRandomMenu, kRandomOnce), false, false);
  setRamdomMenuState(menuItem(kMain, kRandomMenu, kRandomMany), false, true);
  disableOtherPlusButtons(nullptr);
}

// Appointed enchanting, held or tapped

void WeaponEnchantUI::onUpgradeTouchDownClicked(Node* button) {
  // Each press starts from nothing: no step simulated, no hold yet. mIsRepeating stays true until
  // the steps have been sent or the finger is lifted, which keeps them from being sent twice.
  mIsHeld = false;
  mIsRepeating = true;
  mCurrentId = button->getTag();
  mUpgradeCount = 0;
  mPressed = static_cast<CItemButton*>(button);
  mPressed->setScale(kPressedScale);
  // The others are blocked because mCurrentId, mPressed and the count describe a single press.
  disableOtherPlusButtons(mPressed);
  setRamdomMenuState(menuItem(kMain, kRandomMenu, kRandomOnce), false, true);
  setRamdomMenuState(menuItem(kMain, kRandomMenu, kRandomMany), false, true);
  scheduleOnce(kHoldTimer, kFirstStepDelay, [this] { showUpgradeEnchantSchedule(); });
}

// One step of a hold. It counts, checks, simulates and then schedules itself again, with a delay
// that depends on the number of steps so far.
void WeaponEnchantUI::showUpgradeEnchantSchedule() {
  ++mUpgradeCount;
  mIsHeld = true;
  // The step was counted before the check, so a refusal takes it back: if the fourth step is
  // refused, the count is 4 and 3 are sent. Clearing mIsRepeating keeps the release from sending
  // them again, and mIsHeld, still true, keeps it from counting as a tap.
  if (!canAppointEnchant(true)) {
    mIsRepeating = false;
    return sendUpgradeEnchant(mUpgradeCount - 1);
  }
  simulationUpgradeEnchantSuccess();
  simulationEnchantChange();
  // The simulated step may have made this enchantment the best one. The role then takes it at
  // once, and the message moves the worn mark and changes the model without waiting for the
  // server.
  if (enchants().checkUseEnchantIdChange(mCurrentId)) {
    if (const obj_enchant_info* state = enchants().getEnchantInfo(mCurrentId)) {
      role().setEnchantId(mCurrentId);
      role().setEnchantLvl(state->level);
      GameManagers::post(UiMessage::EnchantWorn);
    }
  }
  scheduleOnce(kHoldTimer, HoldRepeat::delayAfter(mUpgradeCount), [this] { showUpgradeEnchantSchedule(); });
}

// A hold sends the steps that it simulated. One whose last step spent the last dust or gold, or reached the top level,
// still sends them: the check that follows would fail, and the server would never hear of them.
void WeaponEnchantUI::onUpgradeTouchUpClicked() {
  // Cancelled first, so that no further step is simulated after the count has been sent.
  unschedule(kHoldTimer);
  if (mPressed) mPressed->setScale(1);
  if (mIsHeld) {
    if (mIsRepeating && (canAppointEnchant(false) || mUpgradeCount > 0)) sendUpgradeEnchant(mUpgradeCount);
  } else if (canAppointEnchant(true)) {
    sendUpgradeEnchant(1);
  }
  mIsRepeating = false;
}

// Tells whether one more step is possible and, if not, dims the pressed button. Reaching the top
// level refuses without a tip; missing dust is reported before missing gold.
bool WeaponEnchantUI::canAppointEnchant(bool showTips) {
  const obj_enchant_info* state = enchants().getEnchantInfo(mCurrentId);
  const WeaponEnchantCfgDef* row = WeaponEnchantCfg::getWeaponEnchantCfgDef(mCurrentId);
  bool refused = state && row && state->level >= row->lvl;
  if (!refused && role().getEnchantDust() <= 0) {
    if (showTips) failTip(kTextNoDust);
    refused = true;
  } else if (!refused && role().getEnchantGold() <= 0) {
    if (showTips) failTip(kTextNoGold);
    refused = true;
  }
  if (refused && mPressed) setUpgradeButtonIsEnable(*mPressed, false, false);
  return !refused;
}

void WeaponEnchantUI::sendUpgradeEnchant(int count) {
  // A count of 0 arises when the very first step of a hold is refused; nothing is sent then.
  if (count > 0) enchants().reqAppointWeanponEnchant(mCurrentId, count);
}

// Raises the manager's own record, so the next check and the next step build on it. A step moves
// up one level at most.
void WeaponEnchantUI::simulationUpgradeEnchantSuccess() {
  obj_enchant_info* state = enchants().getEnchantInfo(mCurrentId);
  const WeaponEnchantCfgDef* row = WeaponEnchantCfg::getWeaponEnchantCfgDef(mCurrentId);
  if (!state || !row || state->level >= row->lvl) return;
  state->exp += kSimulatedExp;
  // With a cost of 5 and an experience of 4, a step makes 6: the level rises and 1 is carried
  // over.
  if (state->exp >= row->getCost(state->level + 1)) {
    const int oldLevel = state->level;
    ++state->level;
    if (state->level >= row->lvl) {
      // At the top nothing is carried over; the experience stays at the cost of the last level.
      state->exp = row->getCost(oldLevel + 1);
      showCurrentEnchantChange(mCurrentId, true);
    } else {
      const int need = row->getCost(state->level);
      const int remainder = state->exp - need;
      state->exp = need;
      // Drawn once with the effect, then again below with the carried-over experience, which is
      // what remains visible.
      showCurrentEnchantChange(mCurrentId, true);
      state->exp = remainder;
    }
  }
  showCurrentEnchantChange(mCurrentId, false);
}

// Takes one dust and one gold for each simulated step. canAppointEnchant() has just found both
// above zero, so neither goes negative.
void WeaponEnchantUI::simulationEnchantChange() {
  role().setEnchantDust(role().getEnchantDust() - 1);
  role().setEnchantGold(role().getEnchantGold() - 1);
  events::publish(EnchantCurrenciesChanged{});
}

void WeaponEnchantUI::showCurrentEnchantChange(int enchantId, bool withEffect) {
  const obj_enchant_info* state = enchants().getEnchantInfo(enchantId);
  const int index = enchants().getEnchantIndexById(enchantId);
  // An absent enchantment has the index kAbsent, the largest int, which the comparison with the
  // number of bars rejects too.
  if (!state || !WeaponEnchantCfg::getWeaponEnchantCfgDef(enchantId) || index >= std::ssize(mBars)) return;
  drawCell(index, enchantId, state->level, state->exp, withEffect);
}

void WeaponEnchantUI::onMenuItemEnchantDetailClicked(Node* item) {
  const int enchantId = item->getTag();
  const obj_enchant_info* state = enchants().getEnchantInfo(enchantId);
  const WeaponEnchantCfgDef* row = WeaponEnchantCfg::getWeaponEnchantCfgDef(enchantId);
  if (!state || !row) return;
  // Any known enchantment can be previewed on the model, but just one at its top level that is not
  // worn yet is requested for wearing.
  showEnchantRoleModel(enchantId, state->level);
  if (state->level >= row->lvl && enchantId != role().getEnchantId()) enchants().reqSelectWeaponEnchant(enchantId);
}

void WeaponEnchantUI::showCurrencies() {
  showCurrencyInfo();
  // During a hold the steps draw their own cell, and redrawing the list would enable the plus
  // buttons that the press has blocked. The figures alone are updated then.
  if (!mIsHeld) {
    showWeaponEnchantList();
    setRamdomButtonEanble();
  }
}

// The list message follows answers about the enchantments, the worn message a change of the worn
// one, from the server or from a hold. The other arguments are not used.
void WeaponEnchantUI::recv(int event, int, Point, int) {
  switch (event) {
    case UiMessage::EnchantList:
      showWeaponEnchantList();
      setRamdomButtonEanble();
      showWeaponEnchantDetail(role().getEnchantId(), role().getEnchantLvl());
      return;
    case UiMessage::EnchantWorn:
      signEnchant(role().getEnchantId());
      showEnchantRoleModel(role().getEnchantId(), role().getEnchantLvl());
      showWeaponEnchantDetail(role().getEnchantId(), role().getEnchantLvl());
      setRamdomButtonEanble();
      return;
    default: return;
  }
}
