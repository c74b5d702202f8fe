// The totem screen's offering panel: a totem's step, the bonuses of this step and the next, and the materials that the
// next step takes from the bag.

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/pet/TotemCfg.h"
#include "config/role/ItemCfg.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/guide/Guide.h"
#include "features/petgear/PetTotemUI.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;

namespace {

// Tags are given as a path from a panel down to a node inside it, as in kOfferPanel, kOfferHolder,
// kOfferItem.
enum Tag {
  kGroupPanel = 1000,
  kOfferPanel = 2000,
  kMaterialAnchor = 2001,
  kLevelTitleHolder = 2100,
  kLevelTitle = 2101,
  kOfferHolder = 2300,
  kOfferItem = 2301,
  kBubble = 4000,
  kBubbleName = 4011,
  kBubbleFirst = 4012,
  kBubbleSecond = 4013,
};
enum TextId { kTextNoLevel = 68280 };

// Panels out of use are parked here, far beside the stage, and not removed, so their nodes can
// still be looked up and written to.
constexpr Point kAside{5000, 0};
constexpr Point kBubbleAway{5000, 5000};
constexpr Point kBubbleOffset{50, 20};
constexpr Size kMaterialView{378, 100};
constexpr Size kMaterialCell{82, 82};
constexpr int kMaterialsPerPage = 4;
constexpr float kCountMargin = 3;  ///< between a material's count and its cell's edge

const SysTotemCfg& tables() { return SysTotemCfgMgr::sCfg; }

}  // namespace

// Opens the offering panel for a totem of the shown group. The node's tag carries the choice, its
// last digit being the index in the group: 23 picks index 3. While the guide runs, or without a
// node, the first totem is taken.
void PetTotemUI::onMenuItemTotemClicked(engine::Node* node) {
  const bool guiding = NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mPetTotemGuide;
  const int value = guiding || !node ? 0 : node->getTag();
  if (mTotemsShown.empty()) return;
  mSelectedTotemIndex = value % 10;
  mSelectedTotemItem = value;
  if (mSelectedTotemIndex >= std::ssize(mTotemsShown)) return;
  const auto [id, progress] = mTotemsShown[mSelectedTotemIndex];
  // Must come before the tables are filled, because the switch empties both of them.
  changeToOfferUI();
  showLevelTables(id, progress);
  // Takes the step to be paid for, one above the present progress.
  createToTemMaterialsContent(id, progress + 1);
  // At the highest progress there is no further step to offer for.
  menuItem(kOfferPanel, kOfferHolder, kOfferItem).setEnabled(progress < kHighestProgress);
}

void PetTotemUI::changeToOfferUI() {
  mOfferShown = true;
  node(kGroupPanel).setPosition(kAside);
  if (mGroupList) mGroupList->setPosition(kAside);
  node(kOfferPanel).setPosition({winSize().width * 0.5f, winSize().height * 0.88f});
  for (TotemDesTableView* table : {mGroupTotals, mGroupBonus}) table->setVisible(false);
  for (TotemDesTableView* table : {mCurrentLevel, mNextLevel}) {
    table->setVisible(true);
    // Emptied so that the lines of the totem shown before do not linger.
    table->setDesc({});
  }
  if (mHelpMenu) mHelpMenu->setVisible(false);
}

// The way back from changeToOfferUI; whatever one moves or hides the other has to restore. On a
// stage of 960 by 640 the group's list lands at x 40 and y about 79.
void PetTotemUI::changeToArrayUI() {
  mOfferShown = false;
  node(kGroupPanel).setPosition({winSize().width * 0.5f, winSize().height * 0.88f});
  node(kOfferPanel).setPosition(kAside);
  if (mGroupList) mGroupList->setPosition({winSize().width * 0.5f - 440, winSize().height * 0.884f - 487});
  for (TotemDesTableView* table : {mGroupTotals, mGroupBonus}) table->setVisible(true);
  for (TotemDesTableView* table : {mCurrentLevel, mNextLevel}) table->setVisible(false);
  if (mHelpMenu) mHelpMenu->setVisible(true);
}

// Writes to both tables without a test, which is why setTotemData makes sure of them first.
void PetTotemUI::showLevelTables(int totemId, int progress) {
  mCurrentLevel->setDesc(descOf(tables().getInfoLvl(totemId, progress)));
  mNextLevel->setDesc(descOf(tables().getInfoLvl(totemId, progress + 1)));
}

/// The level title reads `progress`: "no level yet" in white for a totem without its row or at 0.
void PetTotemUI::showLevelTitle(int progress, bool whiteWhenNone) {
  Label& title = label(kOfferPanel, kLevelTitleHolder, kLevelTitle);
  if (whiteWhenNone) {
    title.setString(localText(kTextNoLevel));
    title.setColor(color::kWhite);
    return;
  }
  title.setString(levelTitle(progress));
  // The colour goes by tier, not by step: progress 21 to 30 all take the colour of tier 3.
  title.setColor(PetTotemMgr::getRGB(PetTotemMgr::getRealLv(progress)));
}

void PetTotemUI::createToTemMaterialsContent(int totemId, int progress) {
  // `progress` is the next step, while the title names the present one: 1 comes in for a totem at
  // 0, which then reads as without a level.
  const int current = progress - 1;
  showLevelTitle(current, current == 0 || !tables().getInfoLvl(totemId, current));
  createMaterialList(totemId, progress);
}

// The list that an answer made while the panel was closed goes too: one list, of the totem shown.
void PetTotemUI::createMaterialList(int totemId, int progress) {
  // Removed before the row is looked up, so that a totem without a next step ends with no list
  // instead of the former one.
  removeMaterialList();
  // Kept in members because the list asks for its cells through createContainerContent, which
  // receives only an index.
  mOfferedTotemId = totemId;
  mOfferedProgress = progress;
  const SysTotemLvl* next = tables().getInfoLvl(totemId, progress);
  if (!next) return;
  // The two vectors run in parallel and must be filled before the list is made: their size sets
  // its number of cells, and the cells read them by index.
  mMaterialIds.clear();
  mMaterialCounts.clear();
  for (const auto& [item, count] : next->mMaterials) {
    mMaterialIds.push_back(item);
    mMaterialCounts.push_back(count);
  }
  mMaterialList = HorizontalScrollView::create(&node(kOfferPanel, kMaterialAnchor), kMaterialView, kMaterialCell,
                                               static_cast<int>(mMaterialIds.size()), kMaterialsPerPage, 1);
  mMaterialList->setDelegate(this);
  addChild(mMaterialList);
}

void PetTotemUI::removeMaterialList() {
  if (mMaterialList) mMaterialList->removeFromParent();
  // Cleared so that a second call does nothing and no later call reaches a list already taken off
  // the screen.
  mMaterialList = nullptr;
}

void PetTotemUI::createContainerContent(ScrollViewBase*, engine::Node* cell, int index) {
  if (!tables().getInfoLvl(mOfferedTotemId, mOfferedProgress) || index >= std::ssize(mMaterialIds)) return;
  Sprite& frame = addSprite(*cell, "BagGrid.png");
  const int itemId = mMaterialIds[index];
  const ItemCfgDef* row = ItemCfg::getCfg(itemId);
  engine::Node& holder = addNode(frame, {frame.getContentSize().width / 2, frame.getContentSize().height / 2});
  // An item without a row still gets a picture, by its id.
  Sprite& icon = addSprite(holder, row ? row->ReadStr("icon") + ".png" : CItemButton::iconOf(itemId));
  const Size iconSize = icon.getContentSize();
  const int held = World::mMainRole->mBackBag->GetItemNum(itemId);
  // The count stands right of the middle: a long one is set smaller rather than run over the cell's right edge.
  const float x = 0.2f * iconSize.width;
  // The room is counted to both sides of the count's own middle, hence the 2. With a cell 82 wide
  // and an icon of 60, x is 12 and the room is 82 - 2 × 15 = 52. A very wide icon could bring it
  // below zero, so at least 1 is passed on.
  const float room = std::min(frame.getContentSize().width, kMaterialCell.width) - 2 * (x + kCountMargin);
  addLabel(holder, UIMgr::setShowNum(held) + "/" + Utils::makeStr("%d", mMaterialCounts[index]), 20,
           {x, -0.3f * iconSize.height})
      .setMaxWidth(std::max(room, 1.f));
}

// Shows the bubble that describes a material. It stands beside the button pressed, or failing that
// beside the list's cell of that index. An item without a row leaves the bubble as it was.
void PetTotemUI::onPointAndClickCallBack(ScrollViewBase* view, int index, engine::Node* button) {
  if (index < 0 || index >= std::ssize(mMaterialIds)) return;
  const ItemCfgDef* row = ItemCfg::getCfg(mMaterialIds[index]);
  if (!row) return;
  engine::Node& bubble = node(kBubble);
  const engine::Node* cell = button ? button : view->getContainerRootNodeByIndex(index);
  bubble.setPosition((cell ? cell->getWorldPosition() : Point()) + kBubbleOffset);
  bubble.setDepth(2);
  label(kBubble, kBubbleName).setString(row->ReadStr("name"));
  // The description holds its lines in one text, parted by "*". The bubble has room for two; a
  // missing one is set empty so that no words of the last item remain, and a third is not shown.
  const std::vector<std::string> parts = StrSpilt(row->ReadStr("desc"), "*");
  label(kBubble, kBubbleFirst).setString(parts.empty() ? std::string() : parts[0]);
  label(kBubble, kBubbleSecond).setString(parts.size() > 1 ? parts[1] : std::string());
}

void PetTotemUI::onMenuItemTotemMaterialsDescClicked() { node(kBubble).setPosition(kBubbleAway); }

void PetTotemUI::onMenuItemOfferClicked() {
  if (mTotemsShown.empty()) return;
  // The same last digit that onMenuItemTotemClicked took. It is checked again because the group
  // shown may be shorter than at the time of the click.
  const int slot = mSelectedTotemItem % 10;
  if (slot >= std::ssize(mTotemsShown)) return;
  mOfferingPending = true;
  // The request wants the totem's id, which the pair holds first, and not its place in the group.
  PetTotemMgr::mCurrent->reqTotemOfferUp(mTotemsShown[slot].first);
}

// Brings the panel up to a totem's new progress: the tables, the title, the materials of the step
// after it and the button.
void PetTotemUI::setTotemData(int totemId, const TotemData& data) {
  mOfferingPending = false;
  const int progress = data.level;
  if (mCurrentLevel && mNextLevel) showLevelTables(totemId, progress);
  // Without a row for this progress the title keeps its text, whereas createToTemMaterialsContent
  // would write that there is no level.
  if (tables().getInfoLvl(totemId, progress)) showLevelTitle(progress, progress == 0);
  createMaterialList(totemId, progress + 1);
  menuItem(kOfferPanel, kOfferHolder, kOfferItem).setEnabled(progress < kHighestProgress);
  refreshCurGroup();
}

void PetTotemUI::onMenuItemCloseOfferClicked() {
  // The list is a child of the screen and not of the panel, so parking the panel would not take it
  // away.
  removeMaterialList();
  changeToArrayUI();
}
