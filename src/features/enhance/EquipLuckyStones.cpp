// Lucky stones, where equipment drops: a stone added to a strengthening raises the chance of a bonus amount.

#include <algorithm>

#include "common/Format.h"
#include "config/role/ItemCfg.h"
#include "config/role/StarCfgNew.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "features/enhance/EquipTransformationUI.h"
#include "features/enhance/LuckyStoneChooseTableView.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;
using namespace engine::act;

namespace {

// Builds the list of lucky stones, opens the chooser over it, and shows the chosen stone with the
// bonus chance it gives. The list holds the bag's stones followed by the kinds the bag lacks.
// mLuckyStone is the current choice, and an itemId of 0 means none; the chance is a base from the
// star table plus the stone's own probability.
enum Tag {
  kStrengthenPanel = 1500,
  kArea = 1600,
  kEmptySlot = 1601,
  kChosen = 1603,
  kHolder = 1606,
  kChance = 1607,
  kCountPlace = 1608
};
constexpr int kLuckyStoneType = 18;

// Rounds to a whole percent and pads to two places: 0.3 gives "30%", while 0.05 gives " 5%" with a
// leading space.
std::string percentText(float chance) { return Utils::makeStr("%2.0f%s", chance * 100, "%"); }

float probabilityOf(int itemId) {
  const ItemCfgDef* row = ItemCfg::getCfg(itemId);
  return row ? row->ReadFloat("probability") : 0;
}

}  // namespace

// The bonus chance is what the first entry of sPros leaves over: 0.75 there gives 0.25. An empty
// table counts as 1, so the chance is 0.
float EquipTransformationUI::bonusChanceBase() {
  return 1 - (StarCfgNew::sPros.empty() ? 1 : StarCfgNew::sPros.front());
}

// Rebuilt from the bag on each call. The two groups are sorted separately, so a stone in the bag
// stands before one that is not, whatever compareProps says between them.
void EquipTransformationUI::getLuckyStoneList() {
  mLuckyStoneList.clear();
  std::vector<ItemGroup> owned;
  if (World::mMainRole) World::mMainRole->mBackBag->GetTypeItems(kLuckyStoneType, owned);
  std::vector<ItemGroup> others;
  for (const int id : ItemCfg::getItemsByType(kLuckyStoneType)) {
    if (std::ranges::none_of(owned, [id](const ItemGroup& stone) { return stone.itemId == id; })) {
      others.push_back(ItemGroup{id, 0, 1, ""});
    }
  }
  std::ranges::stable_sort(owned, compareProps);
  std::ranges::stable_sort(others, compareProps);
  for (const auto* part : {&owned, &others}) {
    for (const ItemGroup& stone : *part) mLuckyStoneList.push_back({stone, false});
  }
}

// The chooser is brought in by its position, and the list is refilled before addDatas runs. The
// empty slot's pulsing stops while the player chooses.
void EquipTransformationUI::onMenuItemLuckyStoneClicked() {
  if (!mLuckyStoneChooser) return;
  mLuckyStoneChooser->setPosition({});
  getLuckyStoneList();
  mLuckyStoneChooser->addDatas();
  node(kStrengthenPanel, kArea, kEmptySlot).stopAllActions();
}

void EquipTransformationUI::selectLuckyStoneEffect() {
  Node& empty = node(kStrengthenPanel, kArea, kEmptySlot);
  empty.setVisible(true);
  // Stops the earlier pulse first; otherwise each call would add another endless fade to the same
  // node.
  empty.stopAllActions();
  empty.runAction(forever(sequence({fadeOut(1), fadeIn(1)})));
  Label& chance = label(kStrengthenPanel, kArea, kChance);
  chance.setVisible(true);
  chance.setString(percentText(bonusChanceBase()));
}

void EquipTransformationUI::showLuckyStoneInfo() {
  node(kStrengthenPanel, kArea, kEmptySlot).setVisible(false);
  Node& holder = node(kStrengthenPanel, kArea, kHolder);
  // Emptied before the check for a choice, so the icon and count of an earlier stone do not stay
  // behind.
  holder.removeAllChildren(Cleanup::No);
  if (mLuckyStone.itemId == 0) return;
  const int held = World::mMainRole ? World::mMainRole->mBackBag->GetItemNum(mLuckyStone.itemId) : 0;
  holder.addChild(CItemButton::create(mLuckyStone.itemId, held, kUiFont, 20, color::kWhite));
  const Size place = node(kStrengthenPanel, kArea, kCountPlace).getContentSize();
  addLabel(holder, Utils::makeStr("%d", held), 20, {0.4f * place.width, -0.4f * place.height}, color::kWhite, {1, 0});
  node(kStrengthenPanel, kArea, kChosen).setVisible(true);
  Label& chance = label(kStrengthenPanel, kArea, kChance);
  chance.setVisible(true);
  // Capped at 1, since the sum can pass it: a base of 0.25 and a stone of 0.9 show 100%, not 115%.
  chance.setString(percentText(std::min(bonusChanceBase() + probabilityOf(mLuckyStone.itemId), 1.f)));
}

void EquipTransformationUI::hideLuckyStoneInfo() {
  node(kStrengthenPanel, kArea, kHolder).removeAllChildren(Cleanup::No);
}

// Lowers the count in the chooser's list alone; the bag, which showLuckyStoneInfo reads, is not
// touched.
void EquipTransformationUI::decreaseLuckyStoneCount() {
  if (mLuckyStone.itemId == 0) return;
  const auto entry = std::ranges::find_if(
      mLuckyStoneList, [this](const LuckystoneListData& each) { return each.stone.itemId == mLuckyStone.itemId; });
  if (entry != mLuckyStoneList.end()) --entry->stone.count;
}
