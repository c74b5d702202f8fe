// The training tab: the chosen retinue's level and star with their materials, its properties, and the compose block
// of a model that the player does not own yet.

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Saturating.h"
#include "common/StringTokenizer.h"
#include "config/role/ItemCfg.h"
#include "config/role/RetinueCfg.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/widgets/TableView.h"
#include "features/retinue/RetinueMgr.h"
#include "features/retinue/RetinueMosterListView.h"
#include "features/retinue/RetinueTags.h"
#include "features/retinue/RetinueUI.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;
using namespace retinueui;

namespace {

enum TextId { kTextTopLevel = 68194, kTextExp = 68195, kTextTopStar = 68196 };

// Gap between two level-up requests while the upgrade button is held, so about ten a second.
constexpr float kRepeatSeconds = 0.1f;
constexpr float kPressedScale = 1.2f;
constexpr Point kUpgradePlace{135, -6.7f};
constexpr int kTextDepth = 100;
constexpr int kListDepth = 4;
constexpr const char* kBarImage = "PetUI_StageBar.png";

RetinueMgr& retinues() { return *RetinueMgr::mCurrent; }

// Gives an empty string when the item has no config row. The callers test for that and keep the
// present picture instead of asking for an image named just ".png".
std::string iconOf(int itemId) {
  const ItemCfgDef* row = ItemCfg::getCfg(itemId);
  return row ? row->ReadStr("icon") + ".png" : std::string();
}

// Finds the bar that makeBar put into the sprite's parent under the tag kBar. The result is null
// when the sprite has no parent or its bar has not been made yet, so callers test it before
// setting a percentage.
ProgressBar* barBeside(Node& sprite) {
  return sprite.getParent() ? dynamic_cast<ProgressBar*>(sprite.getParent()->getChildByTag(kBar)) : nullptr;
}

/// Makes a bar that fills from the left over the sprite, its track, beside it in its parent.
void makeBar(Sprite& sprite) {
  Node* parent = sprite.getParent();
  // The tag shows that this parent already has its bar, so calling createProgressBars again adds
  // nothing. It also means that a parent can hold one such bar, which is why each track sits in a
  // block of its own.
  if (!parent || parent->getChildByTag(kBar)) return;
  auto* bar = make<ProgressBar>(kBarImage);
  // With the midpoint on the left edge and a change rate of 1 across and 0 upwards, the percentage
  // alters the width alone and the fill grows to the right.
  bar->setMidpoint({0, 0.5f});
  bar->setBarChangeRate({1, 0});
  bar->setPercentage(0);
  bar->setPosition(sprite.getPosition());
  parent->addChild(bar, sprite.getDepth() + 1, kBar);
}

}  // namespace

// Makes the button once; later calls leave it as it is. Until then mUpgradeButton is null, which
// setUpLvlMenuState and the touch handlers allow for.
void RetinueUI::initUpgradeButton() {
  if (mUpgradeButton) return;
  mUpgradeButton = CItemButton::createBySprite("RetinueUI_expUp_normal.png", "0", kUiFont, 20);
  mUpgradeButton->setTouchPriority(kModalPriority);
  mUpgradeButton->addHandler(ControlEvent::TouchDown, {this, &RetinueUI::onUpgradeTouchDownClicked},
                             "onUpgradeTouchDownClicked");
  // A release outside the button and a cancelled touch share the handler of a normal release,
  // because any of them must end the repeat begun on touch down. Without them the requests would
  // go on after the finger has slid off.
  mUpgradeButton->addHandler(ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                             {this, &RetinueUI::onUpgradeTouchUpClicked});
  mUpgradeButton->setPosition(kUpgradePlace);
  node(kFeedPanel, kTrainBlock, kLevelBlock).addChild(mUpgradeButton, 2);
}

void RetinueUI::createProgressBars() {
  makeBar(sprite(kFeedPanel, kTrainBlock, kLevelBlock, kExpBarSprite));
  makeBar(sprite(kFeedPanel, kTrainBlock, kStarBlock, kStarBarSprite));
  makeBar(sprite(kFeedPanel, kComposeBlock, kChipGroup, kChipBarSprite));
}

// The list view is made on the first call and reused afterwards, while its data and places are set
// again each time. After this call mTrainListView is not null, which onMenuItemFeedClicked relies
// on.
void RetinueUI::initRetinueMosterListView() {
  if (!mTrainListView) {
    mTrainListView = make<RetinueMosterListView>(this);
    addChild(mTrainListView, kListDepth);
  }
  mTrainListView->setPosition(0, 0);
  mTrainListView->addDatas();
  if (TableView* table = mTrainListView->table()) {
    table->setPosition(World::getWidth() / 2 + kTrainPlace.x, World::getHeight() * kTrainHeight + kTrainPlace.y);
  }
  mTrainListView->setTouchEnabled(true);
}

void RetinueUI::onMenuItemFeedClicked() {
  showTabPanel(MenusType::Feed);
  initRetinueMosterListView();
  // The materials are brought up to date before the rows are refreshed, and the list view has to
  // exist by then, since the loop uses it without a test.
  refillMaterials();
  for (int i = 0; i < static_cast<int>(mTrainList.size()); ++i) mTrainListView->refreshData(i);
}

void RetinueUI::refillMaterials() {
  for (RetinueTrainInfo& entry : mTrainList) retinues().materialIsMeetByRetinueModel(entry.modelId, entry.materials);
}

// Fills mTrainList afresh even when no list view exists yet, so the data is ready for the first
// time the tab is opened.
void RetinueUI::rebuildTrainList() {
  mTrainList.clear();
  retinues().getShowRetinueTrainList(mTrainList);
  if (!mTrainListView || !mTrainListView->table()) return;
  TableView& table = *mTrainListView->table();
  // The offset is read before the reload and put back after it, so that the table stays where the
  // player had scrolled it.
  const Point offset = table.getContentOffset();
  table.reloadData();
  table.setContentOffset(offset);
}

// The blocks

void RetinueUI::showExpItemPicAndNum() {
  const RetinueTrainInfo* entry = chosenEntry();
  const RetinueBiology* retinue = entry ? retinues().getRetinueBiologyByID(entry->retinueId) : nullptr;
  if (!entry || !retinue) return;
  const std::vector<ItemCell> materials = retinues().getCanUpLevelMaterialByRetinueModId(entry->modelId);
  // Points into the local vector above, so it is valid just within this call. The first material
  // with a count is taken: counts of 0, 0 and 5 show the third. If the counts are all 0, the first
  // one lends its icon and held stays 0, which turns the button off.
  const ItemCell* shown = nullptr;
  for (const ItemCell& material : materials) {
    if (material.count != 0) {
      shown = &material;
      break;
    }
  }
  if (!shown && !materials.empty()) shown = &materials.front();
  const int held = shown ? shown->count : 0;
  if (shown) {
    if (const std::string icon = iconOf(shown->itemId); !icon.empty()) {
      sprite(kFeedPanel, kTrainBlock, kLevelBlock, kLevelIcon).setImage(icon);
    }
  }
  Label& exp = label(kFeedPanel, kTrainBlock, kLevelBlock, kExpLabel);
  exp.setDepth(kTextDepth);
  // The level cap follows from the star, so a retinue can be stopped by its cap while it still has
  // experience to gain.
  const int cap = RetinueCfg::calRetinueMaxLvl(retinue->getStar());
  label(kFeedPanel, kTrainBlock, kLevelBlock, kLevelCap).setString(Utils::makeStr("%d", cap));
  ProgressBar* bar = barBeside(sprite(kFeedPanel, kTrainBlock, kLevelBlock, kExpBarSprite));
  // No experience needed stands for the top level. The case is split off first because the other
  // branch divides by this number; there 150 of 600 gives 25 percent.
  if (retinue->getExpNeeded() == 0) {
    if (bar) bar->setPercentage(100);
    exp.setString(localText(kTextTopLevel));
  } else {
    if (bar) {
      bar->setPercentage(static_cast<float>(static_cast<double>(retinue->getExp()) / retinue->getExpNeeded() * 100));
    }
    exp.setString(localText(kTextExp, retinue->getExp(), retinue->getExpNeeded()));
  }
  setUpLvlMenuState(held > 0 && retinue->getExpNeeded() != 0 && retinue->getLvl() < cap);
  label(kFeedPanel, kTrainBlock, kLevelBlock, kLevelLabel).setString(Utils::makeStr("%d", retinue->getLvl()));
}

void RetinueUI::showStarItemPicAndNum() {
  const RetinueTrainInfo* entry = chosenEntry();
  const RetinueBiology* retinue = entry ? retinues().getRetinueBiologyByID(entry->retinueId) : nullptr;
  if (!entry || !retinue) return;
  int held = 0;
  for (const ItemCell& material : retinues().getCanUpStarMaterialByRetinueModId(entry->modelId)) {
    // Uses saturatedSum because overflow of a plain int addition is undefined in C++.
    held = saturatedSum(held, material.count);
  }
  const int needed = retinue->getStarMaterialsNeeded();
  Label& text = label(kFeedPanel, kTrainBlock, kStarBlock, kStarText);
  text.setDepth(kTextDepth);
  ProgressBar* bar = barBeside(sprite(kFeedPanel, kTrainBlock, kStarBlock, kStarBarSprite));
  // Nothing needed stands for the top star. Without this branch the bar would divide by zero, and
  // held >= needed would be true and turn the star button on. Otherwise 30 held of 40 gives 75
  // percent, "30/40" and a disabled button.
  if (needed == 0) {
    if (bar) bar->setPercentage(100);
    text.setString(localText(kTextTopStar));
    setUpStarMenuState(false);
  } else {
    if (bar) bar->setPercentage(static_cast<float>(held) / static_cast<float>(needed) * 100);
    text.setString(Utils::makeStr("%d/%d", held, needed));
    setUpStarMenuState(held >= needed);
  }
  label(kFeedPanel, kTrainBlock, kStarBlock, kStarLabel).setString(Utils::makeStr("%d", retinue->getStar()));
}

// An entry whose retinueId is 0 has no retinue behind it, so its numbers are shown as zeros. The
// drop text below comes from the model and is filled in either way.
void RetinueUI::showPropInfo() {
  const RetinueTrainInfo* entry = chosenEntry();
  if (!entry) return;
  const RetinueBiology* retinue = entry->retinueId != 0 ? retinues().getRetinueBiologyByID(entry->retinueId) : nullptr;
  const auto show = [this](int tag, const std::string& text) { label(kFeedPanel, kPropBlock, tag).setString(text); };
  if (!retinue) {
    for (const int tag : {kHpLabel, kAtkLabel, kDefLabel, kHitLabel, kDodgeLabel, kCriLabel}) show(tag, "0");
    show(kPropLabel, " 0");
  } else {
    show(kHpLabel, Utils::makeStr("%lld", static_cast<long long>(retinue->getHp())));
    show(kAtkLabel, Utils::makeStr("%d", retinue->getAtk()));
    show(kDefLabel, Utils::makeStr("%d", retinue->getDef()));
    // Rates are shown times ten as whole numbers, so 12.5 appears as 125.
    show(kHitLabel, Utils::makeStr("%d", saturatedInt(retinue->getHit() * 10.0f)));
    show(kDodgeLabel, Utils::makeStr("%d", saturatedInt(retinue->getDodge() * 10.0f)));
    show(kCriLabel, Utils::makeStr("%d", saturatedInt(retinue->getCri() * 10.0f)));
    show(kPropLabel, Utils::makeStr("%d", retinue->getRetinueProp()));
  }
  if (const RetinueModDef* model = RetinueCfg::getRetinueModCfg(entry->modelId)) {
    std::string lines;
    // The config text separates its parts with semicolons; each part gets a line of its own, as in
    // "a;b" becoming two lines.
    for (const std::string& part : StrSpilt(model->dropdesc, ";")) lines += part + "\n";
    show(kDropLabel, lines);
  }
}

// The compose and training blocks exclude each other, so one call switches both.
void RetinueUI::showCompoundUI(bool on) {
  node(kFeedPanel, kComposeBlock).setVisible(on);
  node(kFeedPanel, kTrainBlock).setVisible(!on);
}

// Uses the first material of the entry as the chip, so refillMaterials has to have run for the
// numbers to be current.
void RetinueUI::showCompoundPicAndNum() {
  const RetinueTrainInfo* entry = chosenEntry();
  if (!entry || entry->materials.empty()) return;
  const RetinueTrainInfo::OwnMaterialInfo& chip = entry->materials.front();
  if (const std::string icon = iconOf(chip.itemId); !icon.empty()) {
    sprite(kFeedPanel, kComposeBlock, kChipGroup, kChipIcon).setImage(icon);
  }
  Label& count = label(kFeedPanel, kComposeBlock, kChipGroup, kChipCount);
  count.setString(Utils::makeStr("%d/%d", chip.owned, chip.needed));
  count.setDepth(kTextDepth);
  if (ProgressBar* bar = barBeside(sprite(kFeedPanel, kComposeBlock, kChipGroup, kChipBarSprite))) {
    // The casts come before the division, as 15 / 60 in integers would be 0 instead of 25 percent.
    // When nothing is needed the bar is full, in step with the compose button, which is then
    // enabled too.
    bar->setPercentage(chip.needed > 0 ? static_cast<float>(chip.owned) / static_cast<float>(chip.needed) * 100 : 100);
  }
  setCompoundMenuState(chip.owned >= chip.needed);
}

void RetinueUI::setCompoundMenuState(bool enabled) {
  menuItem(kFeedPanel, kComposeBlock, kComposeMenu, kComposeItem).setEnabled(enabled);
}

void RetinueUI::setUpLvlMenuState(bool enabled) {
  if (mUpgradeButton) mUpgradeButton->setEnabled(enabled);
}

void RetinueUI::setUpStarMenuState(bool enabled) {
  menuItem(kFeedPanel, kTrainBlock, kStarBlock, kStarMenu, kStarItem).setEnabled(enabled);
}

// The manager's refreshes

void RetinueUI::reFreshTrainInfos(int retinueId) {
  for (int i = 0; i < static_cast<int>(mTrainList.size()); ++i) {
    if (mTrainList[static_cast<std::size_t>(i)].retinueId != retinueId || i != mFeedClickedId) continue;
    showExpItemPicAndNum();
    showStarItemPicAndNum();
    if (mTrainListView) mTrainListView->refreshData(i);
    showRetinueInfo();
    showPropInfo();
  }
}

// Turns a model's entry into an owned one. The match is by modelId, because retinueId is the very
// value that the entry receives here.
void RetinueUI::refreshRetinueTrainInfoList(const RetinueTrainInfo& info) {
  int matched = -1;
  for (int i = 0; i < static_cast<int>(mTrainList.size()); ++i) {
    RetinueTrainInfo& entry = mTrainList[static_cast<std::size_t>(i)];
    if (entry.modelId != info.modelId) continue;
    entry.retinueId = info.retinueId;
    entry.ready = true;
    matched = i;
  }
  // Refills and redraws the whole list, not the matched entry alone. freshCompoundInfor comes last
  // so that it works on the updated entry.
  refillMaterials();
  if (mTrainListView) {
    for (int i = 0; i < static_cast<int>(mTrainList.size()); ++i) mTrainListView->refreshData(i);
  }
  if (matched >= 0) freshCompoundInfor(matched);
}

// Requests

void RetinueUI::onMenuItemCompoundClicked() {
  if (const RetinueTrainInfo* entry = chosenEntry()) retinues().reqComposeRetinue(entry->modelId);
}

// Sends at most one request, with the first listed material that the bag still holds. The bag is
// asked again on each call, so during a long press the choice moves on to the next material once
// the first has run out.
void RetinueUI::onMenuItemUpRetinueLvlClicked() {
  const RetinueTrainInfo* entry = chosenEntry();
  if (!entry || entry->retinueId == 0) return;
  for (const ItemCell& material : retinues().getCanUpLevelMaterialByRetinueModId(entry->modelId)) {
    if (retinues().bag().GetItemNum(material.itemId) > 0) {
      retinues().reqRetinueLevelup(entry->retinueId, material.itemId);
      return;
    }
  }
}

void RetinueUI::onMenuItemUpRetinueStarClicked() {
  const RetinueTrainInfo* entry = chosenEntry();
  if (entry && entry->retinueId != 0) retinues().reqRetinueStarup(entry->retinueId);
}

// Sends the first request at once, so a short tap gives one level-up request, and then repeats on
// a timer. Unscheduling first keeps a second touch down from adding to a running repeat.
void RetinueUI::onUpgradeTouchDownClicked() {
  if (mUpgradeButton) mUpgradeButton->setScale(kPressedScale);
  onMenuItemUpRetinueLvlClicked();
  unschedule(&RetinueUI::showUpgradeLvlSchedule);
  schedule(&RetinueUI::showUpgradeLvlSchedule, kRepeatSeconds);
}

void RetinueUI::showUpgradeLvlSchedule(float) { onMenuItemUpRetinueLvlClicked(); }

void RetinueUI::onUpgradeTouchUpClicked() {
  if (mUpgradeButton) mUpgradeButton->setScale(1);
  unschedule(&RetinueUI::showUpgradeLvlSchedule);
}
