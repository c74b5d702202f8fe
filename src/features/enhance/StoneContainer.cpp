/*
 * Fills a paged grid with the bag's gems or with the recipe materials the player owns, and opens a
 * panel for the cell pressed. loadBagItems rebuilds mItems and one button per shown item; a
 * button's tag is kButtonTag plus its index, which ties it to mItems and mCellPositions. A release
 * first snaps the scroll view to a page, then, if the finger did not drag, lays out, fills and
 * places the panel. The panel's button acts on mSelectedIndex, which hiding the panel resets. Init
 * must run before a load, because it sets the number of cells and their positions.
 */
#include "features/enhance/StoneContainer.h"

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/ItemCfg.h"
#include "config/role/SynthesisCfg.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/item/Equipment.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/widgets/ScrollView.h"
#include "features/bag/Bag.h"
#include "features/guide/Guide.h"
#include "hooks/RoleEvents.h"
#include "protocol/messages/Bag.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

enum Tag {
  kPanel = 1500,
  kName = 1501,
  kFirstText = 1502,
  kSecondText = 1503,
  kCaption = 1505,
  kBackground = 1510,
  kStretch = 1520,
  kStretched = 1000,
  kTextTop = 1521,
  kSeparator = 1522,
  kUnderText = 1523,
  kActionMenu = 1524,
  kSelection = 1600,
};
enum TextId {
  kTextCompose = 11662,
  kTextInlay = 11663,
  kTextKindInlaid = 11660,
  kTextNoFreeHole = 11661,
  kTextFirstGem = 68263,
};
constexpr int kGemType = 5;
constexpr int kSplitWithDesc = 6;
// Item types whose description is cut at a '*' on the composition tab. On the inlay tab type 6
// alone is treated so.
constexpr int kSplitTypes[] = {3, 6, 9, 18, 25, 27, 32};
constexpr float kTextWidth = 180;
constexpr float kTextFontSize = 18;
constexpr float kPanelWidth = 210;

float measuredHeight(const std::string& text, float* width) {
  // A throwaway label with a width limit of 180 and an open height wraps the text as the panel
  // will, so its content size gives the height needed.
  Label measure(text, kUiFont, kTextFontSize, {kTextWidth, 0});
  if (width) *width = measure.getContentSize().width;
  return measure.getContentSize().height;
}

bool isInlayGuiding() { return NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mMosaicGuide; }

/// The two texts of the panel: the bonus or the first piece of the description, and the rest.
std::pair<std::string, std::string> panelTexts(const ItemCfgDef& item, bool split, bool& hasFirst) {
  const std::string desc = item.ReadStr("desc");
  if (split) {
    // For "ab*cd" the second text is "ab", the piece before the star, and the first is what
    // laterDescParts returns. hasFirst tells the layout whether to make room for the first text
    // and the separator.
    const std::size_t star = desc.find('*');
    hasFirst = star != std::string::npos;
    if (!hasFirst) return {};
    return {item.laterDescParts(), desc.substr(0, star)};
  }
  // A gem's first text joins its property and value, such as "Attack+50", above its description.
  // Other items have no first text, so a blank stands in for it and the description goes to the
  // second.
  hasFirst = item.ReadInt("type") == kGemType;
  if (!hasFirst) return {" ", item.shownDesc()};
  std::string name;
  std::string value;
  BagTools::getStoneProperty(item, name, value);
  return {Utils::makeStr("%s+%s", name, value), desc};
}

}  // namespace

ZORQ_LAYOUT_CLASS(StoneContainer);

Point StoneContainer::cellCentre(int index) { return BagTools::gridCentre(index); }

void StoneContainer::setPostion(Point& point, int row, int column, Size size) {
  // A little higher up than the bag's, as this grid stands lower on its screen.
  static constexpr BagTools::PanelLimits kLimits{{{434, 60}, {345, 149}, {238, 256}, {327, 167}}};
  BagTools::hangPanel(point, row, BagTools::panelSideOf(column), size, kLimits);
}

// Null while the grid is outside a scroll view or the view's parent is of another type, so callers
// test the result before use.
EquipTransformationUI* StoneContainer::screen() const {
  Node* view = getParent();
  return view ? dynamic_cast<EquipTransformationUI*>(view->getParent()) : nullptr;
}

void StoneContainer::onEnter() {
  Init();
  UILayer::onEnter();
  // A change in the bag reloads the grid for the operation last shown. The handler captures this,
  // which is why onExit clears mHeard.
  mHeard.on<BagChanged>([this](const BagChanged&) { loadBagItems(mOperation); });
  setTouchPriority(0);
  // Touches are let through so that what lies beneath, such as the scroll view, still receives
  // them after onTouchBegan has hidden the panel.
  setSwallowsTouches(false);
  setTouchEnabled(true);
}

void StoneContainer::onExit() {
  setTouchEnabled(false);
  mHeard.clear();
  UILayer::onExit();
}

void StoneContainer::Init() {
  node(kPanel, kBackground).setAnchorPoint(anchor::kTop);
  // Without a main role the grid has no cells. A capacity of 40 at 20 cells a page makes two
  // pages, and the content width follows from that.
  mGridCount = World::mMainRole ? World::mMainRole->mBackBag->getCapacity() : 0;
  const Size size{static_cast<float>(pages()) * kPageWidth, kHeight};
  setContentSize(size);
  if (auto* view = dynamic_cast<ScrollView*>(getParent())) view->setContainerSize(size);
  // A negative count would turn into a huge size in resize, so it is held at 0.
  mCellPositions.resize(std::max(mGridCount, 0));
  node(kSelection).setDepth(1);
  node(kPanel).setDepth(20);
  for (int index = 0; index < mGridCount; ++index) {
    mCellPositions[index] = cellCentre(index);
    addSprite(*this, "BagGrid.png", mCellPositions[index]).setDepth(-1);
  }
}

void StoneContainer::clearBagItems() {
  // The buttons are found by tag up to mShownCount, so this must run before the count is changed
  // for a new load.
  for (int index = 0; index < mShownCount; ++index) removeChildByTag(kButtonTag + index);
  mShownCount = 0;
}

void StoneContainer::loadBagItems(operationtype type) {
  mOperation = type;
  clearBagItems();
  mItems.clear();
  if (!World::mMainRole) return;
  if (type == kInlayItems) {
    World::mMainRole->mBackBag->GetTypeItems(kGemType, mItems);
  } else {
    for (const int material : SynthesisCfg::getAllMaterialIDs()) {
      // Materials the player does not hold are left out, so the grid has no empty stacks.
      const int count = EquipTransformationUI::getItemCountAtBag(material);
      if (count != 0) mItems.push_back(ItemGroup{material, count, 1, ""});
    }
  }
  // Never more buttons than cells: 45 items in a grid of 40 show the first 40, and
  // mCellPositions[index] stays in range.
  mShownCount = std::min(static_cast<int>(mItems.size()), mGridCount);
  for (int index = 0; index < mShownCount; ++index) {
    CItemButton* button = CItemButton::create(mItems[index].itemId, mItems[index].count, kUiFont, 20, color::kWhite);
    // A drag inside the button raises this flag, and the release handlers read it and lower it
    // again. That keeps a swipe that starts on an item from opening its panel.
    button->addHandler(ControlEvent::DragInside, [this] { mDragging = true; });
    button->addHandler(ControlEvent::TouchUpInside, [this](Control* sender) { onItemTouchUpInsideClicked(sender); });
    button->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                       [this] { onItemTouchUpOutsideClicked(); });
    button->setPosition(mCellPositions[index]);
    addChild(button, 0, kButtonTag + index);
  }
}

bool StoneContainer::onTouchBegan(const Touch&) {
  onTipsHide();
  return true;
}

void StoneContainer::onTipsHide() {
  node(kPanel).setPosition(kParkingPlace);
  node(kSelection).setPosition(kParkingPlace);
  mSelectedIndex = -1;
}

void StoneContainer::onItemTouchUpOutsideClicked() {
  int page = 0;
  auto* view = dynamic_cast<ScrollView*>(getParent());
  // Writes the page it settles on into page, which then places the screen's page marker.
  PageSnap::adjustScrollView(view, pages(), &page);
  if (EquipTransformationUI* owner = screen()) owner->setPageSpritePostion(page);
  mDragging = false;
}

void StoneContainer::onItemTouchUpInsideClicked(Node* sender) {
  int page = 0;
  auto* view = dynamic_cast<ScrollView*>(getParent());
  PageSnap::adjustScrollView(view, pages(), &page);
  EquipTransformationUI* owner = screen();
  if (owner) owner->setPageSpritePostion(page);
  if (!mDragging) {
    const bool guiding = isInlayGuiding();
    // During the inlay guide the sender can be the guide's tip rather than a grid button, so its
    // tag says nothing about a cell and the first cell is taken instead.
    const int index = guiding ? 0 : sender->getTag() - kButtonTag;
    const int row = guiding ? 0 : index % kGridsPerPage / kColumns;
    // The column runs on across pages. Were there 4 columns, index 27 would give row 27 % 20 / 4 =
    // 1 and column 27 / 20 * 4 + 27 % 4 = 7, and 7 / 4 = 1 is its page again.
    const int column = guiding ? 0 : index / kGridsPerPage * kColumns + index % kColumns;
    // A cell that is not on the page the view has snapped to opens no panel, as the panel would
    // hang beside a cell out of sight.
    if (column / kColumns != page || index < 0 || index >= std::ssize(mItems)) {
      mDragging = false;
      return;
    }
    node(kSelection).setPosition(mCellPositions[index]);
    mSelectedIndex = index;
    node(kPanel).setDepth(5);
    const ItemCfgDef* item = ItemCfg::getCfg(mItems[index].itemId);
    const int type = item ? item->ReadInt("type") : 0;
    if (mOperation == kInlayItems) {
      if (type == kGemType || type == kSplitWithDesc) {
        setMaterialLayout(item, type == kSplitWithDesc, kInlayItems);
        setMaterialShow(item, type == kSplitWithDesc, kInlayItems);
      }
      if (owner) owner->hideStoneTips();
    } else {
      const bool split = std::ranges::find(kSplitTypes, type) != std::end(kSplitTypes);
      setMaterialLayout(item, split, kComposeItems);
      setMaterialShow(item, split, kComposeItems);
    }
    Point at = mCellPositions[index];
    // The background's size is read after setMaterialLayout has fitted it to this item's texts;
    // read earlier, it would be the previous item's height.
    setPostion(at, row, column, node(kPanel, kBackground).getContentSize());
    node(kPanel).setPosition(at);
  }
  mDragging = false;
  if (isInlayGuiding() && owner) owner->guidanceforMosaicClick();
}

void StoneContainer::setMaterialShow(const ItemCfgDef* item, bool split, operationtype type) {
  if (item) {
    label(kPanel, kName).setString(item->ReadStr("name"));
    bool hasFirst = false;
    const auto [first, second] = panelTexts(*item, split, hasFirst);
    if (!split || hasFirst) {
      label(kPanel, kFirstText).setString(first);
      label(kPanel, kSecondText).setString(second);
    }
    label(kPanel, kCaption).setString(localText(type == kComposeItems ? kTextCompose : kTextInlay));
  }
  node(kPanel).setDepth(10);
}

void StoneContainer::setMaterialLayout(const ItemCfgDef* item, bool split, operationtype) {
  if (!item) return;
  bool hasFirst = false;
  const auto [first, second] = panelTexts(*item, split, hasFirst);
  node(kPanel, kSeparator).setVisible(hasFirst);
  float firstWidth = 0;
  float secondWidth = 0;
  // The 26 is room added to each measured text. Without a first text its height is 0, so the
  // second moves up to the top.
  float h1 = hasFirst ? measuredHeight(first, &firstWidth) + 26 : 0;
  float h2 = measuredHeight(second, &secondWidth) + 26;
  if (!hasFirst) label(kPanel, kFirstText).setString(" ");
  Label& firstLabel = label(kPanel, kFirstText);
  Label& secondLabel = label(kPanel, kSecondText);
  firstLabel.setDimensions({firstWidth, h1});
  secondLabel.setDimensions({secondWidth, h2});
  float total = (h1 + 45) + h2 + 85;
  // The fixed parts take 45 + 85 = 130, so a limit of 508 leaves 378 for both texts, or 189 each.
  // A text under its half keeps its height and the other gets the rest: h1 = 120 and h2 = 300
  // become 120 and 258, for a total of 508. Two texts of exactly 189 already fit.
  if (total >= 508) {
    if (!hasFirst) {
      h2 = 378;
    } else if (h1 > 189 && h2 > 189) {
      h1 = h2 = 189;
    } else if (h1 > 189) {
      h1 = 378 - h2;
    } else if (h2 > 189) {
      h2 = 378 - h1;
    }
    firstLabel.setDimensions({firstWidth, h1});
    secondLabel.setDimensions({secondWidth, h2});
    total = (h1 + 45) + h2 + 85;
  }
  BagTools::stretchPanelBar(node(kPanel, kStretch, kStretched), total);
  const float top = node(kPanel, kTextTop).getPositionY();
  // The parts below the first text are stacked down from kTextTop. With top 400, h1 60 and h2 100,
  // the separator lands at 340, the node under the text at 240, the menu at 222 and its caption at
  // 212.
  node(kPanel, kSeparator).setPositionY(top - h1);
  secondLabel.setPositionY(top - h1);
  node(kPanel, kUnderText).setPositionY(top - h1 - h2);
  node(kPanel, kActionMenu).setPositionY(top - h1 - h2 - 18);
  node(kPanel, kCaption).setPositionY(top - h1 - h2 - 28);
  child<NineSlice>(kPanel, kBackground).setContentSize({kPanelWidth, total});
}

void StoneContainer::onMenuItemsyntheticClicked() {
  EquipTransformationUI* owner = screen();
  if (owner) owner->hideStoneTips();
  // An index of -1 or one past the list gives -1, and nothing is requested. The item is read
  // before onTipsHide, which resets mSelectedIndex.
  mChosenItem = mSelectedIndex >= 0 && mSelectedIndex < std::ssize(mItems) ? mItems[mSelectedIndex].itemId : -1;
  if (mChosenItem > 0) {
    if (mOperation == kInlayItems) {
      mosaicClicked(mChosenItem);
    } else {
      syntheticClicked(mChosenItem);
    }
  }
  onTipsHide();
}

void StoneContainer::mosaicClicked(int gemId) {
  EquipTransformationUI* owner = screen();
  const ItemCfgDef* gem = ItemCfg::getCfg(gemId);
  if (!owner || !gem) return;
  const EquipInfo equipment = EquipTransformationUI::equipmentAt(owner->mEquipPos);
  const ItemCfgDef* row = ItemCfg::getCfg(equipment.itemId);
  if (!row) return;
  const int kind = gem->ReadInt("stype");
  // The config's number of holes is capped at the size of the stones array that the loop reads.
  const int holes = std::min(row->ReadInt("holenum"), EquipInfo::kStoneHoles);
  int freeHole = 0;
  for (int hole = 1; hole <= holes; ++hole) {
    const int inlaid = equipment.stones[hole - 1];
    const ItemCfgDef* other = ItemCfg::getCfg(inlaid);
    // One piece of equipment takes a single gem of each stype. The scan goes on past a free hole
    // because a later hole may hold a gem of the same kind.
    if (other && other->ReadInt("stype") == kind) return uiMgr().showPromptTips(localText(kTextKindInlaid));
    if (inlaid == 0 && freeHole == 0) freeHole = hole;
  }
  // The free hole decides just whether to ask at all; the request names the equipment and the gem,
  // not the hole.
  if (freeHole == 0) return uiMgr().showPromptTips(localText(kTextNoFreeHole));
  req_attachEquip request;
  // mEquipPos counts from 1 and the request from 0, so position 3 is sent as 2.
  request.equipIndex = owner->mEquipPos - 1;
  request.gemId = gemId;
  Tcp::send(request);
}

void StoneContainer::syntheticClicked(int itemId) {
  if (EquipTransformationUI* owner = screen()) owner->createSynthesisRelation(itemId);
}

void StoneContainer::guidanceFristGemMosaicClick() {
  EquipTransformationUI* owner = screen();
  // The first cell's position exists once Init has run with a capacity above 0.
  if (mCellPositions.empty() || !owner) return;
  // On the screen, over the first cell: inside the grid, the scroll view would clip the tip's bubble and its mask.
  const Point at = convertToWorld(mCellPositions[0]);
  owner->addChild(
      UIMgr::createGuidanceTipsByTransparentIcon({89, 89}, {this, &StoneContainer::onItemTouchUpInsideClicked}, at,
                                                 nullptr, localText(kTextFirstGem), 2, at, {0, -25}, 0, false));
}
