// The gem tab: the five holes of a worn piece, and the bag's gems below them.

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/ItemCfg.h"
#include "core/item/Equipment.h"
#include "core/role/MainRole.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "features/bag/Bag.h"
#include "features/enhance/EquipTransformationUI.h"
#include "features/enhance/StoneContainer.h"
#include "features/guide/Guide.h"
#include "protocol/messages/Bag.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/ForceGuidanceTips.h"

using namespace engine;

namespace {

// Shows the gems set in the selected piece, lets one be taken out, and runs the two steps of the
// gem lesson. Opening the tab calls setAttachShow, which clears what it drew for the previous
// piece and builds locks, gem buttons and bonus texts anew. A press on a gem opens its card and
// stores the hole in mSelectedHole, which the take-off handler then reads, so the card must come
// before the request. Nodes drawn here are found again by tag, a base number plus the hole or lock
// index.
enum Tag {
  kTabBar = 1200,
  kTabMenu = 1210,
  kInlayTabButton = 1213,
  kEquipList = 1300,
  kSelection = 1310,
  kPromotePanel = 1600,
  kPromoteTip = 1690,
  kPanel = 1900,
  kFirstHole = 1901,
  kFirstBonus = 1906,
  kFirstGemMenu = 1911,
  kFirstLock = 1921,
  kGemTip = 3000,
  kGemButton = 30000,
};
enum TextId { kTextInlayGuide = 68262 };

std::string gemText(const ItemCfgDef& gem, const char* format) {
  std::string name;
  std::string value;
  BagTools::getStoneProperty(gem, name, value);
  return Utils::makeStr(format, name, value);
}

}  // namespace

// With no piece selected there is nothing to pass to setAttachShow, so the bonus labels are hidden
// here instead.
void EquipTransformationUI::onMenuItemMosaicItemClicked() {
  setItemsEnable(kInlayTab);
  setMosaicShow();
  mTabType = kInlayTab;
  if (mEquipPos < 1) {
    for (int hole = 0; hole < EquipInfo::kStoneHoles; ++hole) node(kPanel, kFirstBonus + hole).setVisible(false);
  } else {
    setAttachShow(mEquipPos, equipmentAt(mEquipPos));
  }
  addBagData(kInlayItems);
  grid().onTipsHide();
  hideStoneTips();
  setMentiongoodsArrowShow(false);
  setStrengEquipArrowShow(false);
  if (NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mMosaicGuide) grid().guidanceFristGemMosaicClick();
}

void EquipTransformationUI::setAttachShow(int position, const EquipInfo& info) {
  Node& panel = node(kPanel);
  for (int hole = 0; hole < EquipInfo::kStoneHoles; ++hole) {
    node(kPanel, kFirstBonus + hole).setVisible(false);
    panel.removeChildByTag(kFirstGemMenu + hole);
  }
  // mLockCount tells how many locks the last call added. It is set to 0 before the early return
  // below, so a missing piece leaves no stale count.
  for (int lock = 0; lock < mLockCount; ++lock) panel.removeChildByTag(kFirstLock + lock);
  mLockCount = 0;
  const ItemCfgDef* row = ItemCfg::getCfg(info.itemId);
  // Without a piece there are no holes to show, open or locked.
  if (!row) return;
  // Clamped, so that a row's number can neither add more locks than there are holes nor index
  // outside them.
  const int open = std::clamp(row->ReadInt("holenum"), 0, EquipInfo::kStoneHoles);
  for (int lock = 0; lock < EquipInfo::kStoneHoles - open; ++lock) {
    // Locks fill the holes from the last one backwards: with 3 open holes, lock 0 goes to hole tag
    // 1905 and lock 1 to 1904.
    Sprite& sprite = addSprite(panel, "Bag_Lock.png", node(kPanel, kFirstHole + 4 - lock).getPosition());
    sprite.setTag(kFirstLock + lock);
  }
  mLockCount = EquipInfo::kStoneHoles - open;
  for (int hole = 1; hole <= EquipInfo::kStoneHoles; ++hole) {
    const ItemCfgDef* gem = ItemCfg::getCfg(info.stones[hole - 1]);
    if (!gem) continue;
    const std::string icon = gem->ReadStr("icon") + ".png";
    auto* item =
        make<MenuItem>(icon, icon, icon, MenuHandler(this, &EquipTransformationUI::onMenuItemPutOffStoneClicked));
    // The item's tag carries the zero-based hole to onMenuItemPutOffStoneClicked, while the menu's
    // tag below serves its removal on the next redraw.
    item->setTag(kGemButton + hole - 1);
    auto* menu = make<Menu>(item);
    menu->setTouchPriority(0);
    menu->setTag(kFirstGemMenu + hole - 1);
    menu->setPosition(node(kPanel, kFirstHole + hole - 1).getPosition());
    panel.addChild(menu);
    // As the gem's card names it: "Attack+5", not the figure run into the word.
    Label& bonus = label(kPanel, kFirstBonus + hole - 1);
    bonus.setString(gemText(*gem, "%s+%s"));
    bonus.setVisible(true);
  }
  if (position >= 1 && position <= kPositions) node(kEquipList, kSelection).setPosition(mEquipSlotPoints[position - 1]);
}

void EquipTransformationUI::onMenuItemPutOffStoneClicked(Node* sender) {
  // Undoes the tag given in setAttachShow: 30002 is hole 2, the third one. A tag outside the holes
  // is ignored.
  const int hole = sender->getTag() - kGemButton;
  if (hole < 0 || hole >= EquipInfo::kStoneHoles) return;
  showStoneTips(equipmentAt(mEquipPos).stones[hole]);
  Node& tip = node(kPanel, kGemTip);
  tip.setPosition(node(kPanel, kFirstHole + hole).getPosition());
  tip.setDepth(2);
  mSelectedHole = hole;
  grid().onTipsHide();
}

void EquipTransformationUI::onMenuItemTakeOffClicked() {
  grid().onTipsHide();
  req_deattachEquip request;
  request.equipIndex = mEquipPos - 1;
  // The request counts holes from 1 but equipment from 0: the third hole of position 4 goes out as
  // hole 3, equipIndex 3.
  request.hole = mSelectedHole + 1;
  Tcp::send(request);
  hideStoneTips();
}

void EquipTransformationUI::showStoneTips(int gemId) {
  const ItemCfgDef* gem = ItemCfg::getCfg(gemId);
  if (!gem) return;
  label(kPanel, kGemTip, 3001).setString(gem->ReadStr("name"));
  label(kPanel, kGemTip, 3002).setString(gemText(*gem, "%s+%s"));
  label(kPanel, kGemTip, 3003).setString(gem->shownDesc());
  node(kPanel, kGemTip, 3004).setVisible(false);
}

// Cards are moved to the parking place rather than removed, so their labels remain for the next
// showing. Both are looked up with find, as either panel may be absent, and the promotion card is
// parked here too.
void EquipTransformationUI::hideStoneTips() {
  if (Node* tip = find(kPanel, kGemTip)) tip->setPosition(kParkingPlace);
  if (Node* tip = find(kPromotePanel, kPromoteTip)) tip->setPosition(kParkingPlace);
}

void EquipTransformationUI::guidanceMosaicClick() {
  Node& tab = node(kTabBar, kTabMenu, kInlayTabButton);
  ForceGuidanceTips* tip = ForceGuidanceTips::over(tab, {this, &EquipTransformationUI::onMenuItemMosaicItemClicked},
                                                   localText(kTextInlayGuide), 2);
  addChild(tip);
  // The bubble stands by the tab, so that its arrow ends on the tab and not in the gear's panel under it.
  tip->aimBubbleAt(tab.getWorldBoundingBox(), true);
}

// The lesson's press goes to the gem container's own handler, not to a method of this class. The
// flag is cleared once the tip is up, so opening the tab again does not restart the lesson.
void EquipTransformationUI::guidanceforMosaicClick() {
  const Point at = grid().node(1500, 1524).getWorldPosition();
  StoneContainer* container = &grid();
  ForceGuidanceTips* tip =
      UIMgr::createGuidanceTipsByTransparentIcon({148, 56}, {container, &StoneContainer::onMenuItemsyntheticClicked},
                                                 at, nullptr, localText(kTextInlayGuide), 2, at, {0, -35}, 0, false);
  addChild(tip);
  // Setting the gem spends it: a player who would rather keep it now leaves by the close button, as without the
  // lesson, which is over.
  tip->leaveFree(*this);
  if (NewGuildMgr::mCurrent) NewGuildMgr::mCurrent->mMosaicGuide = false;
}
