// The promotion tab: a worn piece becomes the better item that its print names, for the print's materials. Also the
// description pop-up of the composition tab's materials.

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/ItemCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/item/Equipment.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/base/Diagnostics.h"
#include "engine/widgets/Control.h"
#include "features/bag/Bag.h"
#include "features/enhance/EquipTransformationUI.h"
#include "features/guide/Guide.h"
#include "protocol/messages/Bag.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/ForceGuidanceTips.h"

using namespace engine;
using namespace engine::act;

namespace {

// Shows a worn piece beside the item it can become, with the materials needed, and sends the
// promotion. setMentiongoodsShow redraws the panel for a piece and is also the way back to a
// working button when a promotion is refused or goes unanswered. The material buttons are matched
// by index to the recipe, which is read again at each press. Arrows on the equipment list use the
// same test of held materials as the promote button. The last methods drive a separate pop-up,
// which is shown and hidden by moving it.
enum Tag {
  kEquipList = 1300,
  kSelection = 1310,
  kTabBar = 1200,
  kTabMenu = 1210,
  kPromoteTabButton = 1212,
  kPanel = 1600,
  kPiece = 1610,
  kTarget = 1620,
  kButtons = 1639,
  kPromote = 1640,
  kMaterialTip = 1690,
  kMaterials = 8000,
  kArrowFactor = 10000,
  kPopUpHolder = 4000,
  kPopUpFrame = 4001,
  kPopUp = 2013,
};
constexpr int kTextGemProperty = 11656;
constexpr int kTextNotPromotable = 68992;
constexpr int kTextMaterialsShort = 68018;
constexpr int kTextNoAnswer = 11601;
constexpr const char* kPromotionWait = "promotion";  ///< the timer of a promotion sent and not yet answered
constexpr int kGemType = 5;
constexpr int kSplitTypes[] = {3, 18, 9, 6, 25, 27, 32};
constexpr Point kFarAway{6000, 6000};

int held(int itemId) { return World::mMainRole ? World::mMainRole->mBackBag->GetItemNum(itemId) : 0; }

// Gives true for a recipe without materials, so a caller must first make sure that the piece has a
// print at all.
bool allHeld(const MaterialData& recipe) {
  return std::ranges::all_of(recipe.materials,
                             [](const MatElement& material) { return held(material.itemId) >= material.count; });
}

/// The recipe of a piece's print; empty when the piece has no print.
MaterialData recipeOf(const EquipInfo& piece) {
  const ItemCfgDef* row = ItemCfg::getCfg(piece.itemId);
  const int print = row ? row->ReadInt("upgprint") : 0;
  return print > 0 ? BagTools::getMaterialFromInI(print, piece.itemId) : MaterialData{};
}

// Moves between 20 below the slot's height and level with it, 25 to its right, 0.3 seconds each
// way.
Action* bounce(Point place) {
  return forever(sequence({moveTo(0.3f, place + Point(25, -20)), moveTo(0.3f, place + Point(25, 0))}));
}

}  // namespace

void EquipTransformationUI::setMentiongoodsShow(int pos, const EquipInfo& info) {
  // A negative position hides the panel. An item without a config row returns below and leaves the
  // panel as it was.
  if (pos < 0) return node(kPanel).setVisible(false);
  const ItemCfgDef* row = ItemCfg::getCfg(info.itemId);
  if (!row) return;
  unschedule(kPromotionWait);  // whatever was waiting, the button is set by the piece now
  sprite(kPanel, kPiece, 1613).setImage(row->ReadStr("icon") + ".png");
  label(kPanel, kPiece, 1611).setString(info.name);
  label(kPanel, kPiece, 1611).setColor(UIMgr::getColorfromInI(info.qua));
  label(kPanel, kPiece, 1612).setString(levelText(info.star, true));
  // The lists hold plain pointers to nodes of the previous piece. Each node leaves its parent and
  // the list is cleared at once, so that no pointer is kept to a node that is gone.
  for (auto* nodes : {&mMaterialSprites, &mMaterialLabels, &mMaterialButtons}) {
    for (Node* each : *nodes) each->removeFromParent();
    nodes->clear();
  }
  const equipFighting now = BagTools::setEquipFightingShow(info, 0);
  label(kPanel, 1631).setString(now.propertyName);
  label(kPanel, 1632).setString(now.totalValue);

  const int print = row->ReadInt("upgprint");
  const bool promotable = print >= 1;
  MenuItem& promote = menuItem(kPanel, kButtons, kPromote);
  // The refusal text is chosen with the piece: a disabled button means either that the item has no
  // print, or that materials are short.
  promote.setRefusal([promotable](MenuItem*) { failTip(promotable ? kTextMaterialsShort : kTextNotPromotable); });
  if (!promotable) {
    promote.setEnabled(false);
  } else {
    const MaterialData recipe = BagTools::getMaterialFromInI(print, info.itemId);
    sprite(kPanel, kTarget, 1623).setImage(recipe.targetIcon);
    const ItemCfgDef* target = ItemCfg::getCfg(recipe.targetId);
    label(kPanel, kTarget, 1621).setString(recipe.targetName);
    label(kPanel, kTarget, 1621).setColor(UIMgr::getColorfromInI(target ? target->ReadInt("qua") : 0));
    // Promotion costs stars but never goes below 0: star 7 with 3 lost becomes 4, star 2 with 3
    // lost becomes 0.
    const int newLevel = std::max(info.star - recipe.starsLost, 0);
    label(kPanel, kTarget, 1622).setString(levelText(newLevel, true));
    EquipInfo targetPiece;
    // A bare piece of the target item, built for its property figures; the stars it would keep are
    // passed separately as newLevel.
    GetEquipInfo(ItemGroup{recipe.targetId, 0, 1, ""}, targetPiece);
    label(kPanel, 1633).setString(BagTools::setEquipFightingShow(targetPiece, 0).propertyName);
    label(kPanel, 1634).setString(BagTools::setEquipFightingShow(targetPiece, newLevel).totalValue);

    const int count = static_cast<int>(recipe.materials.size());
    Menu& buttons = menu(kPanel, kButtons);
    Node& holder = node(kPanel, kMaterials);
    for (int index = 0; index < count; ++index) {
      const MatElement& material = recipe.materials[index];
      // Places stand 128 apart, centred on 0: three materials give x of -128, 0 and 128, two give
      // -64 and 64.
      const float x = 64.f - 64.f * static_cast<float>(count) + 128.f * static_cast<float>(index);
      // The picture is transparent: this item only catches the press, and the grid and icon are
      // sprites in another holder at the same x.
      auto* button = make<MenuItem>("Transparent.png", "Transparent.png", "Transparent.png",
                                    MenuHandler(this, &EquipTransformationUI::onMenuItemMentiongoodsDescClicked));
      button->setContentSize({84, 84});
      button->setPosition({x, 0});
      buttons.addChild(button);
      // Added in recipe order, because a press is turned into a material by its index in this
      // list. The sprite list, by contrast, gets two entries for each material.
      mMaterialButtons.push_back(button);
      mMaterialSprites.push_back(&addSprite(holder, "BagGrid.png", {x, 0}));
      mMaterialSprites.push_back(&addSprite(holder, material.icon, {x, 0}));
      const bool enough = held(material.itemId) >= material.count;
      mMaterialLabels.push_back(&addLabel(holder, Utils::makeStr("%d/%d", held(material.itemId), material.count), 24,
                                          {x, -56}, enough ? color::kGreen : color::kRed));
    }
    promote.setEnabled(allHeld(recipe));
  }
  // The target's visibility stands for the whole group, so the group is switched only when the new
  // piece differs from the last one in being promotable.
  if (node(kPanel, kTarget).isVisible() != promotable) {
    // The element type is spelled out because the list mixes an enumerator with plain ints, from
    // which a loop could not deduce one type.
    for (const int tag : std::initializer_list<int>{kTarget, 1641, 1633, 1634, 9000})
      node(kPanel, tag).setVisible(promotable);
  }
  node(kPanel, 9001).setVisible(!promotable);
  if (pos >= 1 && pos <= kPositions) node(kEquipList, kSelection).setPosition(mEquipSlotPoints[pos - 1]);
}

void EquipTransformationUI::onMenuItemMentiongoodsDescClicked(Node* sender) {
  const auto found = std::ranges::find(mMaterialButtons, sender);
  if (found != mMaterialButtons.end()) setMentiongoodsDescNode(static_cast<int>(found - mMaterialButtons.begin()));
}

// The recipe is worked out from the piece selected now, while the buttons date from the last
// redraw, so the index is checked against both.
void EquipTransformationUI::setMentiongoodsDescNode(int index) {
  const MaterialData recipe = recipeOf(equipmentAt(mEquipPos));
  if (index < 0 || index >= std::ssize(recipe.materials) || index >= std::ssize(mMaterialButtons)) return;
  Node& panel = node(kPanel);
  Node& tip = node(kPanel, kMaterialTip);
  const Node& button = *mMaterialButtons[index];
  // The button and the card have different parents, so the place goes through world coordinates
  // into the panel's own.
  const Point at = panel.convertToLocal(button.getWorldPosition());
  const Size size = node(kPanel, kMaterialTip, 1691).getContentSize();
  // Shifted left and up by half the card's size plus 30: for a button at (300, 100) and a card of
  // 200 by 100, the position is (170, 180).
  tip.setPosition({at.x - 30 - size.width / 2, at.y + 30 + size.height / 2});
  const ItemCfgDef* material = ItemCfg::getCfg(recipe.materials[index].itemId);
  if (!material) {
    return engine::reportFault("the print of item {} names material {}, which has no row",
                               equipmentAt(mEquipPos).itemId, recipe.materials[index].itemId);
  }
  label(kPanel, kMaterialTip, 1692).setString(material->ReadStr("name"));
  label(kPanel, kMaterialTip, 1692).setColor(UIMgr::getColorfromInI(material->ReadInt("qua")));
  const std::string desc = material->ReadStr("desc");
  // Shows the text before the first star sign; without one, find gives npos and substr returns the
  // whole description.
  label(kPanel, kMaterialTip, 1693).setString(desc.substr(0, desc.find('*')));
}

void EquipTransformationUI::setMentiongoodsArrowShow(bool show) {
  if (!World::mMainRole) return;
  Node& list = node(kEquipList);
  // Tags are multiples of 10000, which keeps these arrows apart from the strengthening arrows in
  // the same list, whose tags are multiples of 20010. All are removed first, so a repeated call
  // adds no second arrow to a slot.
  for (int pos = 1; pos <= kPositions; ++pos) list.removeChildByTag(pos * kArrowFactor);
  if (!show) return;
  for (int pos = 1; pos <= kPositions; ++pos) {
    const EquipInfo piece = equipmentAt(pos);
    const ItemCfgDef* row = ItemCfg::getCfg(piece.itemId);
    // The print is tested before the materials, because a piece without one gives an empty recipe,
    // and allHeld accepts that.
    if (piece.itemId <= 0 || !row || row->ReadInt("upgprint") <= 0 || !allHeld(recipeOf(piece))) continue;
    const Point place = mEquipSlotPoints[pos - 1];
    Sprite& arrow = addSprite(list, "SkillTrain_studyable.png", place + Point(25, -20));
    arrow.setTag(pos * kArrowFactor);
    arrow.runAction(bounce(place));
  }
}

void EquipTransformationUI::onMenuItemMentiongoodsClicked(Node* sender) {
  req_promoteEquip request;
  request.equipIndex = mEquipPos - 1;
  Tcp::send(request);
  if (auto* item = dynamic_cast<MenuItem*>(sender)) {
    // It says nothing while it waits: the reason that it had is not the reason now.
    item->setEnabled(false);
    item->setRefusal({});
  }
  // The answer, or the piece's refresh that follows a success, sets the button again; without an answer this does.
  scheduleOnce(kPromotionWait, Utils::kTcpMsgLockWait, [this] {
    setMentiongoodsShow(mEquipPos, equipmentAt(mEquipPos));
    failTip(kTextNoAnswer);
  });
}

// A success only stops the timer here and leaves the button off. A refusal redraws the panel,
// which sets the button by the materials, but only if its tab is still open.
void EquipTransformationUI::promotionAnswered(bool refused) {
  unschedule(kPromotionWait);
  if (refused && mTabType == kPromoteTab) setMentiongoodsShow(mEquipPos, equipmentAt(mEquipPos));
}

void EquipTransformationUI::guidanceMentionTab() {
  const Newguidance* row = NewguidanceCfg::getCfgByName("synthetic_2");
  if (!row) return;
  addChild(ForceGuidanceTips::over(node(kTabBar, kTabMenu, kPromoteTabButton),
                                   {this, &EquipTransformationUI::onMenuItemPropertyClicked}, row->content,
                                   row->direction));
}

void EquipTransformationUI::guidanceMentionGoods() {
  // The flag goes whether the step can be shown or not: left set, it would pull every later press to position 5.
  if (NewGuildMgr::mCurrent) NewGuildMgr::mCurrent->mMentionGoodsGuide = false;
  const Newguidance* row = NewguidanceCfg::getCfgByName("synthetic_3");
  if (!row) return;
  addChild(ForceGuidanceTips::over(node(kPanel, kButtons, kPromote),
                                   {this, &EquipTransformationUI::onMenuItemMentiongoodsClicked}, row->content,
                                   row->direction));
}

// Sets keep when there is no text to show, which tells the caller to leave its label alone. An
// empty result with keep false is a real, empty text.
std::string EquipTransformationUI::descOfMaterial(int itemId, bool& keep) {
  keep = false;
  const ItemCfgDef* row = ItemCfg::getCfg(itemId);
  if (!row) {
    keep = true;
    return {};
  }
  std::string desc = row->ReadStr("desc");
  const int type = row->ReadInt("type");
  if (std::ranges::find(kSplitTypes, type) != std::end(kSplitTypes)) {
    const std::size_t star = desc.find('*');
    keep = star == std::string::npos;
    // Takes the part between the first two star signs: "a*b*c" gives "b". With a single sign, as
    // in "a*b", the length runs past the end and substr cuts it there, again giving "b".
    return keep ? std::string() : desc.substr(star + 1, desc.find('*', star + 1) - star - 1);
  }
  if (type == kGemType) {
    std::string name;
    std::string value;
    BagTools::getStoneProperty(*row, name, value);
    return localText(kTextGemProperty, value, name);
  }
  return row->shownDesc();
}

// Without a config row the name is emptied, but the description keeps its last text, since
// descOfMaterial then sets keep.
void EquipTransformationUI::setMaterialItemDescShow(int itemId, Point at) {
  node(kPopUpHolder).setDepth(10);
  node(kPopUpHolder, kPopUpFrame, kPopUp).setPosition(at);
  const ItemCfgDef* row = ItemCfg::getCfg(itemId);
  label(kPopUpHolder, kPopUpFrame, kPopUp, 2014).setString(row ? row->ReadStr("name") : std::string());
  bool keep = false;
  const std::string text = descOfMaterial(itemId, keep);
  if (!keep) label(kPopUpHolder, kPopUpFrame, kPopUp, 2015).setString(text);
}

void EquipTransformationUI::setMaterialItemDescHide() { node(kPopUpHolder, kPopUpFrame, kPopUp).setPosition(kFarAway); }

void EquipTransformationUI::onMaterialItemDescTochDownClicked(Control* sender) {
  // The control's tag is the item id. The pop-up stands 150 to the right of the control and 105
  // above it.
  setMaterialItemDescShow(sender->getTag(), sender->getPosition() + Point(150, 105));
}
void EquipTransformationUI::onMaterialDescTouchUpInsideClicked(Control*) { setMaterialItemDescHide(); }
void EquipTransformationUI::onMaterialDescTouchUpOutsideClicked(Control*) { setMaterialItemDescHide(); }
