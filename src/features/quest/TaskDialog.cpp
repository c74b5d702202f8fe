#include "features/quest/TaskDialog.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/role/ItemCfg.h"
#include "config/role/RewardTables.h"
#include "config/world/NpcCfg.h"
#include "config/world/NpcDialogMgr.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Menu.h"
#include "features/quest/Quest.h"
#include "features/quest/QuestMgr.h"
#include "features/quest/RoleQuestMgr.h"
#include "features/quest/TaskUI.h"
#include "hooks/Events.h"
#include "hooks/GameEvents.h"
#include "uilogic/Kit.h"
#include "uilogic/PieceLevel.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/LineBreaks.h"
#include "uilogic/widgets/MaskingButton.h"

using namespace engine;

namespace {

enum Tag {
  kPanel = 1010,
  kPortraitHolder = 1012,
  kRows = 1013,
  kContent = 1018,
  kManor = 2000,
  kAwardHolder = 1000,
  kAwardPanel = 99,
  kAwardMarker = 999,
  kAwardIcons = 998,
  kPortrait = 1000,
  kTipBackground = 1001,
  kTipName = 1002,
  kTipDesc = 1003,
  kTipLevel = 1004,
};
enum TextId { kTextToAccept = 12951, kTextToHandIn = 12952, kTextToTalk = 12953, kTextInProgress = 12954 };

/// Touches that begin on the dialog go no further.
constexpr int kTouchPriority = 1;
/// The line that a quest in progress opens with.
constexpr int kInProgressDialog = 1000;
/// An NPC of this type keeps a manor, and has no quests.
constexpr int kManorKeeper = 1;
/// The description of an item of this type is "its use*its story"; the tip shows the story.
constexpr int kTwoPartDescItemType = 3;
/// An award's button carries its item's id plus this.
constexpr int kAwardTagBase = 10000;
constexpr int kAwardSlots = 3;

constexpr float kRowScale = 2;
/// What a row's caption keeps clear at each end of its button; a longer caption is set in smaller type.
constexpr float kRowTextMargin = 20;
constexpr float kRowSpacing = 2.2f;
constexpr Point kSlotBase{60, -47 + 50};
constexpr float kSlotSpacing = 1.2f;
constexpr float kCountFontSize = 18;
constexpr Point kCountOffset{30, -27};
constexpr const char* kGrid = "BagGrid.png";
constexpr const char* kRowNormal = "DialogOption-Normal.png";

constexpr Size kTipSize{300, 120};
constexpr float kTipFontSize = 22;
/// The description's box in the award tip, which grows down below it for a longer description.
constexpr Size kTipDescSize{250, 60};
constexpr Point kTipDescAt{-123, -20};
/// How far the award tip keeps from the window's foot.
constexpr float kTipWindowMargin = 8;

RoleQuestMgr& questBook() { return *World::mMainRole->mRoleQuestMgr; }

Size imageSize(const std::string& image) { return make<Sprite>(image)->getContentSize(); }

/// Rows are as far apart as a row's picture is high, unscaled, times the spacing.
Point rowPlace(int row) { return {0, -(row - 1) * kRowSpacing * imageSize(kRowNormal).height}; }

/// Each currency that the award shows, in the order of its slots, those of 0 left out. The experience comes first where
/// the slots have room for it beside the rest; else it is left to the quest log, rather than push a quest's items out
/// of sight.
std::vector<std::pair<const char*, int>> currenciesOf(const RewardStruct& totals, std::size_t items) {
  std::vector<std::pair<const char*, int>> shown;
  for (const auto& currency :
       {std::pair{"VipUI_Award_Gold.png", totals.gold}, std::pair{"VipUI_Award_Batpoint.png", totals.batpoint},
        std::pair{"VipUI_Award_Consval.png", totals.consval}, std::pair{"VipUI_Award_Diamond.png", totals.rmb},
        std::pair{"VipUI_Award_Energy.png", totals.fat}}) {
    if (currency.second > 0) shown.push_back(currency);
  }
  if (totals.exp > 0 && shown.size() + items < static_cast<std::size_t>(kAwardSlots))
    shown.insert(shown.begin(), {"VipUI_Award_Exp.png", totals.exp});
  return shown;
}

void addCount(Node& icons, Point slot, int amount) {
  if (amount <= 1) return;
  Label& count = addLabel(icons, UIMgr::setShowNum(amount), kCountFontSize);
  count.setPosition({slot.x + kCountOffset.x - count.getContentSize().width / 2, slot.y + kCountOffset.y});
  count.setDepth(10);
  outline(count);
}

}  // namespace

ZORQ_SCREEN(TaskDialog, .layout = "Dialog.layout", .mode = ScreenMode::Panel);

std::string TaskDialog::QuestStateToString(int kind) {
  switch (kind) {
    case kToAccept: return localText(kTextToAccept);
    case kToHandIn: return localText(kTextToHandIn);
    case kToTalk: return localText(kTextToTalk);
    case kInProgress: return localText(kTextInProgress);
    default: return {};
  }
}

TaskDialog::TaskDialog() {
  on("onMenuItemCloseClicked", &TaskDialog::onMenuItemCloseClicked);
  on("onMenuItemShowManorClicked", &TaskDialog::onMenuItemShowManorClicked);
  on("onPanelTouched", &TaskDialog::setDescHide);
  takeAllTouches(kTouchPriority);
  // The street and the town's HUD stay drawn round the dialog; while it is open, they take none of the touches. The
  // veil moves away with the dialog when it is hidden.
  MaskingButton::createMaskingButton(this, screenCenter(), 0, kModalPriority)
      ->addHandler(engine::ControlEvent::TouchDown, {this, &TaskDialog::setDescHide});
}

void TaskDialog::onLoaded() {
  mContentLabel = &label(kPanel, kContent);
  mContentWidth = mContentLabel->getDimensions().width;
}

void TaskDialog::showWords(const std::string& text) { showTextBrokenWell(*mContentLabel, text, mContentWidth); }

void TaskDialog::onEnter() {
  UILayer::onEnter();
  mDescTip = nullptr;
}

void TaskDialog::onExit() {
  setDescHide();
  if (MainUI* hud = MainUI::current(); hud && hud->namesBoard() == this) hud->setNamesBoard(nullptr);
  UILayer::onExit();
}

bool TaskDialog::onTouchBegan(const Touch& touch) {
  setDescHide();
  return isShowing() && getBoundingBox().contains(touch.location);
}

void TaskDialog::setNpc(int npcId, const std::string& text) {
  mNpcId = npcId;
  mNpcText = text;
}

void TaskDialog::showDialog() {
  if (isShowing()) return;
  onCreateControl();
  uiMgr().removeAllLayer();
  uiMgr().hideAllLayer();
  uiMgr().showLayer(this);
  uiMgr().moveTownHud({});
  // The street shows round the dialog: the names over the heads keep off its rim rather than show cut by it.
  if (MainUI* hud = MainUI::current()) hud->setNamesBoard(this);
}

// Building

void TaskDialog::resetRows() {
  mFirstPick = true;
  mEntries.clear();
  node(kPanel, kPortraitHolder).removeChildByTag(kPortrait);
  Node& rows = node(kPanel, kRows);
  for (int row = 1; row <= mRowCount; ++row) {
    rows.removeChildByTag(row * 100);
    rows.removeChildByTag(row);
  }
  mRowCount = 0;
  mPickedRow = 0;
}

void TaskDialog::onCreateControl() {
  if (!mFirstBuild) resetRows();
  Node& awards = node(kAwardHolder, kAwardPanel);
  awards.setVisible(false);
  awards.removeChildByTag(kAwardIcons);
  loadData();

  const NpcCfgDef* npc = NpcCfg::getCfg(mNpcId);
  mFirstBuild = false;
  if (!npc) {  // an empty dialog, which the close button closes
    mContentLabel->setString("");
    node(kManor).setVisible(false);
    return;
  }
  addSprite(node(kPanel, kPortraitHolder), npc->npcHalf).setTag(kPortrait);
  showWords(mNpcText);

  const bool keepsManor = npc->npcType == kManorKeeper;
  node(kManor).setVisible(keepsManor);
  if (keepsManor) return;

  Node& rows = node(kPanel, kRows);
  for (int row = 1; row <= std::ssize(mEntries); ++row) {
    const DialogEntry& entry = mEntries[row - 1];
    auto* button = make<MenuItem>(kRowNormal, "DialogOption-Clicked.png", kRowNormal,
                                  MenuHandler(this, &TaskDialog::onMeunButtonClick));
    button->setTag(row);
    button->setScale(kRowScale);
    auto* menu = make<Menu>(button);
    menu->setPosition(rowPlace(row));
    rows.addChild(menu, 0, row);

    const Quest* quest = QuestMgr::FindQuest(entry.questId);
    const std::string text = TaskUI::showtaskType(quest ? quest->type : 0) + " " + (quest ? quest->name : "") + " (" +
                             QuestStateToString(entry.kind) + ")";
    if (Label* caption = UIMgr::CreateGxLabelTTF("NPCDialogLabel", text, anchor::kCenter, rowPlace(row), &rows)) {
      caption->setTag(row * 100);
      caption->setDepth(1);
      caption->setMaxWidth(imageSize(kRowNormal).width * kRowScale - 2 * kRowTextMargin);
    }
  }
}

// Hand-ins first, then what may be accepted, then talks, then the quests given here that are under way and not named
// yet.
void TaskDialog::loadData() {
  const auto add = [this](int questId, int kind, int dialogId) {
    mEntries.push_back({questId, kind, dialogId, dialogId});
    ++mRowCount;
  };
  for (const int questId : questBook().getNpcSubmitQusets(mNpcId))
    add(questId, kToHandIn, getDialogID(questId, kToHandIn));
  for (const int questId : questBook().getNpcAcceptableQuests(mNpcId)) {
    add(questId, kToAccept, getDialogID(questId, kToAccept));
  }
  for (const int questId : questBook().getNpcDialogQuests(mNpcId)) {
    const Quest* quest = QuestMgr::FindQuest(questId);
    if (!quest) continue;
    std::vector<QuestCondition> conditions;
    QuestMgr::GetConditions(*quest, conditions);
    for (const QuestCondition& condition : conditions) {
      if (condition.word == "dialog" && condition.id == mNpcId) add(questId, kToTalk, condition.count);
    }
  }
  for (const int questId : questBook().getNpcDoingQuests(mNpcId)) {
    const bool isNamed =
        std::ranges::any_of(mEntries, [questId](const DialogEntry& entry) { return entry.questId == questId; });
    if (!isNamed) add(questId, kInProgress, kInProgressDialog);
  }
}

int TaskDialog::getDialogID(int questId, int kind) const {
  const Quest* quest = QuestMgr::FindQuest(questId);
  int dialogId = 0;
  if (quest) QuestMgr::GetDialog(*quest, kind == kToHandIn, nullptr, &dialogId);
  return dialogId;
}

// Playing the lines

void TaskDialog::onMeunButtonClick(MenuItem* button) {
  const int row = button->getTag();
  if (!std::exchange(mFirstPick, false)) return ShowDialogContent(row);

  Node& rows = node(kPanel, kRows);
  for (int other = 1; other <= std::ssize(mEntries); ++other) {
    if (other == row) continue;
    auto* menu = rows.getChildByTag<Menu>(other);
    if (!menu || !menu->isVisible()) continue;
    menu->setVisible(false);
    menu->setEnabled(false);
    if (Node* caption = rows.getChildByTag(other * 100)) caption->setVisible(false);
  }
  if (row != 1) {
    if (Node* menu = rows.getChildByTag(row)) menu->setPosition(rowPlace(1));
    if (Node* caption = rows.getChildByTag(row * 100)) caption->setPosition(rowPlace(1));
  }
  mPickedRow = row;
  ShowDialogContent(row);
  showQuestAward(row);
}

void TaskDialog::ShowDialogContent(int row) {
  if (row < 1 || row > std::ssize(mEntries)) return;
  // An award's tip belongs to the page that it opened on. The row's button takes the tap before the dialog sees it.
  setDescHide();
  DialogEntry& entry = mEntries[row - 1];
  if (entry.dialogId == 0) return dialogEnd(entry);

  const NpcDialog* dialog = NpcDialogMgr::FindDialog(entry.dialogId);
  if (!dialog) return destroyControl();
  std::string text;
  std::map<int, std::string> options;
  NpcDialogMgr::GetDialogData(*dialog, text, options);
  showWords(text);
  // With several answers the line waits; a line without any is the last.
  if (options.size() > 1) return;
  entry.dialogId = options.empty() ? 0 : options.begin()->first;
  if (options.empty()) return;
  if (auto* caption = node(kPanel, kRows).getChildByTag<Label>(row * 100)) caption->setString(options.begin()->second);
}

void TaskDialog::dialogEnd(DialogEntry entry) {
  switch (entry.kind) {
    case kToAccept:
      questBook().reqAcceptQuest(entry.questId);  // the answer decides whether the lines go on
      return;
    case kToTalk:
      events::publish(DialogFinished{mNpcId, entry.firstLine});
      questBook().finishDialogQuset(entry.questId, mNpcId);
      return CheckDialogQuest(entry.questId);
    case kToHandIn:
      if (questBook().isCanSubmit(entry.questId)) questBook().reqSubmitQuest(entry.questId);
      return destroyControl();
    case kInProgress:
      questBook().findPathStart(entry.questId);
      if (MainUI* hud = MainUI::current()) hud->checkFindPathIcon();
      return destroyControl();
    default: return;
  }
}

void TaskDialog::CheckAcceptQuest(int questId) {
  if (questBook().isDialogToThisNpc(questId, mNpcId)) return continueDialog(questId);
  destroyControl();
}

void TaskDialog::CheckDialogQuest(int questId) {
  if (questBook().isSubmitQuestToNpc(questId, mNpcId) && questBook().isCanSubmit(questId)) {
    return continueDialog(questId);
  }
  destroyControl();
}

// The entries come back in another order, and perhaps more or fewer of them. The row in view is given the number of
// the quest's new entry, so that its next pick plays that quest on; the row that had that number takes the old one.
void TaskDialog::continueDialog(int questId) {
  mEntries.clear();
  loadData();
  const auto first =
      std::ranges::find_if(mEntries, [questId](const DialogEntry& entry) { return entry.questId == questId; });
  if (first == mEntries.end()) return destroyControl();  // nothing of it is left to say here
  const int row = static_cast<int>(first - mEntries.begin()) + 1;
  if (mPickedRow != 0 && mPickedRow != row) {
    moveRow(row, -1);
    moveRow(mPickedRow, row);
    moveRow(-1, mPickedRow);
    mPickedRow = row;
  }
  for (int index = 0; index < std::ssize(mEntries); ++index) {
    if (mEntries[index].questId == questId) ShowDialogContent(index + 1);
  }
}

void TaskDialog::moveRow(int from, int to) {
  Node& rows = node(kPanel, kRows);
  if (auto* menu = rows.getChildByTag<Menu>(from)) {
    menu->setTag(to);
    if (Node* button = menu->getChildByTag(from)) button->setTag(to);
  }
  if (Node* caption = rows.getChildByTag(from * 100)) caption->setTag(to * 100);
}

void TaskDialog::destroyControl() {
  resetRows();
  uiMgr().hideLayer(this);
  setDescHide();
  if (MainUI* hud = MainUI::current(); hud && hud->namesBoard() == this) hud->setNamesBoard(nullptr);
}

void TaskDialog::onMenuItemCloseClicked() {
  destroyControl();
  mFirstPick = true;
}

void TaskDialog::onMenuItemShowManorClicked() { events::publish(ManorKeeperAsked{}); }

// Awards

void TaskDialog::showQuestAward(int row) {
  if (row < 1 || row > std::ssize(mEntries)) return;
  const int questId = mEntries[row - 1].questId;
  const Quest* quest = QuestMgr::FindQuest(questId);
  Node& panel = node(kAwardHolder, kAwardPanel);
  panel.setVisible(true);
  if (!quest) return;

  std::vector<ItemGroup> items;
  RewardStruct totals;
  rewardsCmds2ItemArray(questBook().rewardsOfMainRole(questId), items, totals);

  panel.removeChildByTag(kAwardIcons);
  Node& icons = addNode(panel, node(kAwardHolder, kAwardPanel, kAwardMarker).getPosition(), kAwardIcons);
  const float spacing = kSlotSpacing * imageSize(kGrid).width;
  int slot = 0;
  const auto nextSlot = [&] { return Point(kSlotBase.x + slot++ * spacing, kSlotBase.y); };

  for (const auto& [icon, amount] : currenciesOf(totals, items.size())) {
    if (slot == kAwardSlots) break;
    const Point place = nextSlot();
    addSprite(icons, kGrid, place);
    addSprite(icons, icon, place);
    addCount(icons, place, amount);
  }
  for (const ItemGroup& item : items) {
    if (slot == kAwardSlots) break;
    const Point place = nextSlot();
    CItemButton* button = CItemButton::create(kGrid, "0", kUiFont, 20, color::kWhite);
    button->setTag(item.itemId + kAwardTagBase);
    button->setTouchPriority(kModalPriority);  // before the panel's cover, which keeps the HUD's buttons from the panel
    button->setPosition(place);
    button->addHandler(ControlEvent::TouchUpInside, {this, &TaskDialog::onDescAwardTouchUpInsideClicked});
    icons.addChild(button);
    addSprite(icons, CItemButton::iconOf(item.itemId), place).setDepth(1);
    addCount(icons, place, item.count);
  }
}

// The item tip

void TaskDialog::onDescAwardTouchUpInsideClicked(Control* button) {
  setDescTipShow(button->getPosition(), button->getTag() - kAwardTagBase);
}

void TaskDialog::setDescTipShow(Point position, int itemId) {
  Node* icons = find(kAwardHolder, kAwardPanel, kAwardIcons);
  if (!icons) return;
  if (!mDescTip) createDescTip();
  if (!mDescTip->getParent()) icons->addChild(mDescTip, 20);
  mDescTip->setPosition({position.x - kTipSize.width / 2, position.y + kTipSize.height / 2});

  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  if (!item) return;
  under(mDescTip).label(kTipName).setString(item->ReadStr("name"));
  const PieceLevel level = pieceLevelOf(itemId, World::mMainRole->getLvl());
  Label& levelLabel = under(mDescTip).label(kTipLevel);
  levelLabel.setString(level.text);
  levelLabel.setColor(level.color);
  std::string desc = item->shownDesc();
  if (item->ReadInt("type") == kTwoPartDescItemType) {
    const std::vector<std::string> pieces = StrSpilt(item->ReadStr("desc"), "*");
    if (pieces.size() < 2) return;
    desc = item->laterDescParts();
  }
  Label& text = under(mDescTip).label(kTipDesc);
  text.setDimensions({kTipDescSize.width, 0});
  text.setString(desc);
  const float grown = std::max(0.f, std::ceil(text.getContentSize().height) - kTipDescSize.height);
  text.setDimensions({kTipDescSize.width, kTipDescSize.height + grown});
  text.setPositionY(kTipDescAt.y - grown / 2);
  Node& background = under(mDescTip).node(kTipBackground);
  background.setContentSize({kTipSize.width, kTipSize.height + grown});
  background.setPositionY(-grown / 2);
  // A tip grown past the window's foot rises to stand inside it.
  const float below = kTipWindowMargin - background.getWorldBoundingBox().minY();
  if (below > 0) mDescTip->setPositionY(mDescTip->getPositionY() + below);
}

void TaskDialog::createDescTip() {
  mDescTip = make<Node>();
  auto* background = make<NineSlice>("DialogTalkBG.png", kTipSize);
  background->setAnchorPoint(anchor::kCenter);
  mDescTip->addChild(background, 0, kTipBackground);
  addLabel(*mDescTip, " ", kTipFontSize, {-122, 38}, color::kWhite, {0, 0.5f}).setTag(kTipName);
  // The level that a piece asks stands at the end of its name's line, as in the bag.
  addLabel(*mDescTip, "", kTipFontSize, {122, 38}, color::kWhite, {1, 0.5f}).setTag(kTipLevel);
  addSprite(*mDescTip, "Attri_CutoffLine.png", {1, 16}).setScaleX(0.7f);
  Label& desc = addLabel(*mDescTip, " ", kTipFontSize, kTipDescAt, color::kWhite, {0, 0.5f});
  desc.setDimensions(kTipDescSize);
  desc.setAlign(Align::Left);
  desc.setVerticalAlign(VerticalAlign::Center);
  desc.setTag(kTipDesc);
}

void TaskDialog::setDescHide() {
  if (mDescTip) std::exchange(mDescTip, nullptr)->removeFromParent();
}
