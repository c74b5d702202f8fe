// The government edition of the twist eggs: items are its only price, a diamond or gold egg is drawn only while
// free, and a spent egg is not sold.

#include "features/fun/TwistEggUI.h"

#include "common/Format.h"
#include "core/Tips.h"
#include "engine/widgets/MenuItem.h"
#include "features/fun/TwistEggKit.h"
#include "uilogic/Kit.h"

using namespace engine;
using namespace twistegg;

void TwistEggUI::initTwistEggInfoForGovernment(int egg) {
  const TwistEggCommonDef* row = rowOf(egg);
  if (!row) return;
  showEggPicture(node(kEggs, kRow, egg, kPicture), *row);
  label(kEggs, kRow, egg, kName).setString(row->name);
  showStateLabels(egg, false);
  constexpr int kIcons[] = {kCostIcon1, kCostIcon2, kCostIcon3};
  constexpr int kNumbers[] = {kCostNum1, kCostNum2, kCostNum3};
  std::size_t shown = 0;
  for (const TwistEggCostInfo& cost : eggs().getTwistEggCostInfo(egg)) {
    if (cost.type != eSpecie || shown >= 3) continue;
    const bool known = ItemCfg::getCfg(cost.itemId) != nullptr;
    Node& icon = node(kEggs, kRow, egg, kIcons[shown]);
    setSprite(icon, itemIcon(cost.itemId, "312001.png"), kItemScale);
    icon.setVisible(known);
    Label& number = label(kEggs, kRow, egg, kNumbers[shown]);
    number.setString(Utils::makeStr("%d", cost.amount));
    number.setVisible(known);
    ++shown;
  }
  for (std::size_t i = shown; i < 3; ++i) {
    node(kEggs, kRow, egg, kIcons[i]).setVisible(false);
    label(kEggs, kRow, egg, kNumbers[i]).setVisible(false);
  }
  node(kEggs, kRow, egg, kSeparator).setVisible(false);
  const bool open = eggs().detectionOfOpenLvl(egg);
  node(kEggs, kRow, egg, kLock).setVisible(!open);
  label(kEggs, kRow, egg, kLockText).setVisible(!open);
  if (!open) label(kEggs, kRow, egg, kLockText).setString(localText(kTextLocked, row->lvl, row->viplvl));
}

void TwistEggUI::showCostNumInfoForGovernment(int egg) {
  const TwistEggCommonDef* row = rowOf(egg);
  if (!row) return;
  // This edition sells no batch: the layout's batch button, icon and "x" would stand there with no figure.
  setCostNumEnable(false);
  showOnceCost(egg, *row);
  const int kind = eggs().findCostType(egg, false);
  setTwistEggTipsIsShow(kind == eSpecie || isFreeNow(egg), kind == eSpecie);
}

void TwistEggUI::setTwistEggTipsIsShow(bool enableOnce, bool showTips) {
  for (const int tag : {kOnceTip, kOnceIcon, kOnceNum}) node(kEggs, kDetail, tag).setVisible(showTips);
  MenuItem& once = menuItem(kEggs, kDetail, kDrawMenu, kDrawOnce);
  if (once.isEnabled() != enableOnce) once.setEnabled(enableOnce);
}

bool TwistEggUI::governmentRefuses(int kind, bool spentCountedEgg) {
  // This edition sells a spent egg of counted draws no more, nor a gold egg; a diamond egg on a timer it still sells.
  if (!government() || (kind != eGold && !spentCountedEgg)) return false;
  failTip(kTextOutOfDraws);
  return true;
}
