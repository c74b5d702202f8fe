// The fusion tab, where equipment drops: copies of a worn piece from the bag raise its fusion level.

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/EquipFusionCfg.h"
#include "config/role/ItemCfg.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/widgets/MenuItem.h"
#include "features/enhance/EquipTransformationUI.h"
#include "protocol/messages/Bag.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

// Draws the fusion panel for the selected piece, decides whether its button works, and sends the
// request. The tab's handler passes the piece to setBlendEquipInfor, which looks up the next
// level's figures by the lvl, qua and part that groupOf reads. A press compares matching copies in
// the bag with the worn piece and asks through a dialog if one is worth more; confirming sends the
// same request as a press that needed no question. The handlers share mEquipPos, which counts from
// 1, while the request counts from 0.
enum Tag {
  kEquipList = 1300,
  kSelection = 1310,
  kPanel = 2100,
  kPiece = 2110,
  kStars = 2120,
  kNext = 2130,
  kTop = 2140,
  kNow = 2150,
  kFuseMenu = 2137,
  kFuse = 2138,
};
enum TextId { kTextWarningTitle = 66114, kTextWarning = 66115, kTextConfirm = 10002, kTextCancel = 10003 };

struct Group {
  int lvl = 0;
  int qua = 0;
  int part = 0;
};
// An item without a config row gives a group of zeros, so callers can go on to the fusion table
// without a null check.
Group groupOf(const EquipInfo& piece) {
  const ItemCfgDef* row = ItemCfg::getCfg(piece.itemId);
  return row ? Group{row->ReadInt("lvl"), row->ReadInt("qua"), row->ReadInt("part")} : Group{};
}

// The cast drops the fraction: an effect of 0.125 is shown as 12, not 13.
int percentOf(float effect) { return static_cast<int>(effect * 100); }

}  // namespace

// The group is passed in, so the worn piece and a copy are measured on the same scale. Star 0
// counts as 1, or an unstarred piece would be worth nothing: an effect of 0.5 gives 0.5 at star 0
// or 1, and 1.5 at star 3.
float EquipTransformationUI::fusionWorth(const EquipInfo& piece, int lvl, int qua, int part) {
  return EquipFusionCfg::getFusionEffect(piece.fusionLvl, lvl, qua, part) *
         static_cast<float>(piece.star == 0 ? 1 : piece.star);
}

void EquipTransformationUI::onMenuItemBlendIItemClicked() {
  setItemsEnable(kFusionTab);
  setBlendEquipShow();
  setBlendEquipInfor(mEquipPos, equipmentAt(mEquipPos));
  mTabType = kFusionTab;
  DeleteCombineSpr();
  hideStoneTips();
  setMentiongoodsArrowShow(false);
  setStrengEquipArrowShow(false);
}

void EquipTransformationUI::DeleteCombineSpr() { node(2000).removeChildByTag(5000); }

void EquipTransformationUI::setBlendEquipInfor(int pos, const EquipInfo& info) {
  if (pos == -1) return;
  const ItemCfgDef* row = ItemCfg::getCfg(info.itemId);
  const std::string icon = row ? row->ReadStr("icon") + ".png" : std::string();
  if (row) sprite(kPanel, kPiece, 2111).setImage(icon);
  label(kPanel, kPiece, 2112).setString(info.name);
  label(kPanel, kPiece, 2112).setColor(UIMgr::getColorfromInI(info.qua));

  const int level = info.fusionLvl;
  Node& stars = node(kPanel, kStars);
  stars.removeAllChildren();
  for (int star = 0; star < level; ++star) {
    // Stars stand 32 apart and the row is centred on 0: level 3 gives x of -32, 0 and 32, level 2
    // gives -16 and 16.
    addSprite(stars, "BattleAcounts_Star.png",
              {16.f - 16.f * static_cast<float>(level) + 32.f * static_cast<float>(star), 0})
        .setScale(0.6f);
  }
  const Group group = groupOf(info);
  const bool open = level < EquipFusionCfg::getMaxLvl(group.lvl, group.qua, group.part);
  node(kPanel, kNext).setVisible(open);
  node(kPanel, kTop).setVisible(!open);
  // A first setting, which holds for a piece at its top level. Below the top, the end of the next
  // block replaces it with the check of copies and gold.
  setFusionImageIsEnable(open);
  if (open) {
    label(kPanel, kNext, 2132)
        .setString(Utils::makeStr(
            "%d%%", percentOf(EquipFusionCfg::getFusionEffect(level + 1, group.lvl, group.qua, group.part))));
    if (row) sprite(kPanel, kNext, 2133).setImage(icon);
    const int need = EquipFusionCfg::getNeedEquipCount(level + 1, group.lvl, group.qua, group.part);
    const int have = World::mMainRole ? World::mMainRole->mBackBag->GetItemNum(info.itemId) : 0;
    Label& needLabel = label(kPanel, kNext, 2134);
    needLabel.setString(Utils::makeStr("X %d", need));
    needLabel.setColor(need > have ? color::kRed : color::kGreen);
    label(kPanel, kNext, 2135).setString(Utils::makeStr("%d", have));
    const int cost = EquipFusionCfg::getCostGold(level + 1, group.lvl, group.qua, group.part);
    const std::int64_t gold = World::mMainRole ? World::mMainRole->getGold() : 0;
    Label& costLabel = label(kPanel, kNext, 2136);
    costLabel.setString(Utils::makeStr("%d", cost));
    costLabel.setColor(gold < cost ? color::kRed : color::kWhite);
    // Both conditions must hold: with 2 copies needed and 3 held, the button still stays off if
    // the gold is short.
    setFusionImageIsEnable(need <= have && gold >= cost);
  }
  label(kPanel, kNow, 2151)
      .setString(
          Utils::makeStr("%d%%", percentOf(EquipFusionCfg::getFusionEffect(level, group.lvl, group.qua, group.part))));
  if (pos >= 1 && pos <= kPositions) node(kEquipList, kSelection).setPosition(mEquipSlotPoints[pos - 1]);
}

void EquipTransformationUI::setFusionImageIsEnable(bool enabled) {
  menuItem(kPanel, kNext, kFuseMenu, kFuse).setEnabled(enabled);
}

void EquipTransformationUI::onMenuItemBlendEquipClicked(Node*) {
  const EquipInfo main = equipmentAt(mEquipPos);
  const Group group = groupOf(main);
  const float worth = fusionWorth(main, group.lvl, group.qua, group.part);
  const int need = EquipFusionCfg::getNeedEquipCount(main.fusionLvl + 1, group.lvl, group.qua, group.part);
  const BackBag* bag = World::mMainRole ? World::mMainRole->mBackBag.get() : nullptr;
  if (bag && bag->getCapacity() > 0 && need > 0) {
    int looked = 0;
    // Stops after as many matching copies as the fusion needs. With 2 needed and 4 in the bag, the
    // first two by grid order are compared and the others are not looked at.
    for (int grid = 0; grid < bag->getCapacity() && looked < need; ++grid) {
      const ItemGroup& item = bag->getItem(grid);
      if (item.itemId != main.itemId) continue;
      ++looked;
      EquipInfo copy;
      GetEquipInfo(item, copy);
      if (fusionWorth(copy, group.lvl, group.qua, group.part) > worth) {
        // Returns without sending; the button stays enabled, so cancelling leaves the player free
        // to press again.
        return uiMgr().showCommonDialog(
            localText(kTextWarningTitle), localText(kTextWarning), {this, &EquipTransformationUI::comfirmFusionEquip},
            {this, &EquipTransformationUI::cancelFusionEquip}, localText(kTextConfirm), localText(kTextCancel));
      }
    }
  }
  req_fusionEquip request;
  request.equipIndex = mEquipPos - 1;
  Tcp::send(request);
  // Keeps a second press from sending the request twice; setBlendEquipInfor works out the button's
  // state again when it next runs.
  setFusionImageIsEnable(false);
}

// Takes the piece from mEquipPos at the moment of confirming, not from the press that opened the
// dialog.
void EquipTransformationUI::comfirmFusionEquip() {
  req_fusionEquip request;
  request.equipIndex = mEquipPos - 1;
  Tcp::send(request);
  uiMgr().closeCommonDialog();
  setFusionImageIsEnable(false);
}

void EquipTransformationUI::cancelFusionEquip() { uiMgr().closeCommonDialog(); }
