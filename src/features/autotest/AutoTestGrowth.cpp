// The growth runs of the test tool: the worn equipment strengthened and promoted on timers, the bag's materials
// composed and gems inlaid one request at a time, each going on when the server's notice comes.

#include <algorithm>

#include "config/role/ItemCfg.h"
#include "config/role/SynthesisCfg.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/item/Equipment.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/widgets/MenuItem.h"
#include "features/autotest/AutoTestTexts.h"
#include "features/autotest/AutoTestUI.h"
#include "protocol/messages/Bag.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"

using namespace autotest;

namespace {

// Four button handlers start the growth runs, which share operatType, the saved buttons and one
// fixed order of walking the bag. Strengthening and merging go by the clock: timers send a request
// for each slot whatever the server answers. Composing and inlaying go by the answer: a step sends
// one request and returns, and the next bag or equipment notice looks at the hero's state afresh.
// operatType tells the notices whose turn it is, so each click sets it before its first request
// goes.
enum TextId {
  kTextMerging = 71753,
  kTextComposeDone = 71754,
  kTextComposing = 71755,
  kTextStrengthening = 71756,
  kTextMergeTakes = 71757,
  kTextNoGems = 71758,
  kTextInlaid = 71759,
};

constexpr int kWornSlots = 9;
constexpr int kMergedSlots = 8;
// Goes with kMergeSeconds: the batches fire at 1, 2, 3 and 4 seconds and the button comes back at
// 4, so the two should change together.
constexpr int kMergeBatches = 4;
constexpr float kMergeSeconds = 4;
constexpr int kLevelsPerSecond = 10;
constexpr float kDoneTipDelay = 1;

constexpr int kGemFirst = 350000;
constexpr int kGemSpan = 10000;
constexpr int kMaterialType = 3;
constexpr int kGemType = 5;
// Ids that composing passes over even when type and count qualify. Five of them lie in the gem
// range, so inlaying may still use them.
constexpr int kKeptMaterials[] = {350009, 350109, 350209, 350309, 350409, 330003, 330103};

/// The buttons of the runs, which their timers and notices enable again.
engine::Weak<engine::MenuItem> sStrongButton;
engine::Weak<engine::MenuItem> sComposeButton;
// Merge and inlay share this one, so it points to whichever was clicked last.
engine::Weak<engine::MenuItem> sMergeOrInlayButton;

// A timer or notice can come after the screen has closed; a button that is gone yields null and
// nothing happens.
void enable(const engine::Weak<engine::MenuItem>& button) {
  if (engine::MenuItem* item = button.get()) item->setEnabled(true);
}

// An id without a config row reads as 0, just like a missing key, so callers see no type and no
// holes.
int readInt(int itemId, const char* key) {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  return item ? item->ReadInt(key, 0) : 0;
}

bool isGem(int itemId) { return itemId - kGemFirst >= 0 && itemId - kGemFirst < kGemSpan; }

}  // namespace

// Cells are numbered 20 to a row across four pages of five columns, so the rows of one page lie 20
// apart. Page 0 gives 0 to 4, then 20 to 24, and so on to 104; page 1 starts at 5, and the last
// cell is 5 * 20 + 3 * 5 + 4 = 119. Each of the 120 cells comes once.
std::vector<int> AutoTestUI::bagWalkOrder() {
  constexpr int kPages = 4;
  constexpr int kRows = 6;
  constexpr int kColumns = 5;
  constexpr int kRowCells = 20;
  std::vector<int> cells;
  for (int page = 0; page < kPages; ++page) {
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) cells.push_back(row * kRowCells + page * kColumns + column);
    }
  }
  return cells;
}

std::vector<ItemGroup> AutoTestUI::walkedBag() {
  std::vector<ItemGroup> walked;
  const BackBag& bag = *World::mMainRole->mBackBag;
  for (const int cell : bagWalkOrder()) {
    // Cells beyond the capacity are never read: in a bag of 40, page 0 gives only 0 to 4 and 20 to
    // 24.
    if (cell < bag.getCapacity()) walked.push_back(bag.getItem(cell));
  }
  return walked;
}

// Strengthen and promote

void AutoTestUI::onMenuItemStrongCliecked(engine::MenuItem* sender) {
  sStrongButton = sender;
  operatType = kStrengthen;
  const int level = World::mMainRole->getLvl();
  scheduleOnce("strengthened", static_cast<float>(level), [this] { setStrongEnable(); });
  successTip(kTextStrengthening, level / kLevelsPerSecond + 1);
  // Whole-number division packs the batches: at level 25, batches 1 to 9 go at 0 seconds, 10 to 19
  // at 1 and 20 to 25 at 2, while the tip was given 25 / 10 + 1 = 3. The running counter gives
  // each batch a timer name of its own, across clicks too.
  for (int batch = 1; batch <= level; ++batch) {
    scheduleOnce("strengthen " + std::to_string(mStrongBatches++), static_cast<float>(batch / kLevelsPerSecond),
                 [this] { strongItem(); });
  }
}

void AutoTestUI::setStrongEnable() { enable(sStrongButton); }

void AutoTestUI::strongItem() {
  for (int slot = 0; slot < kWornSlots; ++slot) {
    req_upgEquip request;
    request.mode = 1;
    request.equipIndex = slot;
    request.luckyStoneId = 0;
    request.levels = 0;
    Tcp::send(request);
  }
}

void AutoTestUI::onMenuItemMergeClicked(engine::MenuItem* sender) {
  sMergeOrInlayButton = sender;
  sender->setEnabled(false);
  operatType = kMerge;
  successTip(kTextMergeTakes);
  scheduleOnce("merged", kMergeSeconds, [this] { setMergeEnable(); });
  for (int batch = 1; batch <= kMergeBatches; ++batch) {
    scheduleOnce("merge " + std::to_string(mMergeBatches++), static_cast<float>(batch), [this] { itemMerge(); });
  }
}

void AutoTestUI::setMergeEnable() { enable(sMergeOrInlayButton); }

void AutoTestUI::itemMerge() {
  successTip(kTextMerging);
  for (int slot = 0; slot < kMergedSlots; ++slot) {
    req_promoteEquip request;
    request.equipIndex = slot;
    request.unused2 = 0;
    Tcp::send(request);
  }
}

// Compose

void AutoTestUI::onMenuItemComposeClicked(engine::MenuItem* sender) {
  sComposeButton = sender;
  sender->setEnabled(false);
  operatType = kCompose;
  composeItem();
  successTip(kTextComposing);
}

void AutoTestUI::composeItem() {
  hasNeedComposeItem = false;
  for (const ItemGroup& cell : walkedBag()) {
    // Empty cells and stacks of 1 or 2 are passed over; 3 is the smallest stack tried.
    if (cell.itemId == 0 || cell.count <= 2) continue;
    const int type = readInt(cell.itemId, "type");
    if (type != kGemType && type != kMaterialType) continue;
    if (std::ranges::find(kKeptMaterials, cell.itemId) != std::end(kKeptMaterials)) continue;
    // The first candidate decides: without a recipe the run ends here, its button still disabled.
    const SynthesisCfg::Recipes recipes = SynthesisCfg::getCfgByMaterial(cell.itemId);
    if (recipes.empty()) return;
    req_composeItem request;
    // Only the first recipe is used, once a step; a stack still large enough afterwards is met
    // again on the next walk.
    request.recipeId = recipes.front()->id;
    request.count = 1;
    Tcp::send(request);
    hasNeedComposeItem = true;
    return;
  }
  const engine::Size window = engine::winSize();
  const std::vector<std::string> done{localText(kTextComposeDone)};
  uiMgr().showPromptTips(done, kDoneTipDelay, engine::Point(window.width / 2, window.height / 2));
  enable(sComposeButton);
}

// The bag can change during other operations too; without the test such a change would send a
// compose request.
void AutoTestUI::dealWithComposeAckMsg() {
  if (operatType == kCompose) composeItem();
}

// Inlay

void AutoTestUI::onMenuItemBesetClicked(engine::MenuItem* sender) {
  sMergeOrInlayButton = sender;
  sender->setEnabled(false);
  operatType = kInlay;
  mosaicItem();
}

// Lists one entry per cell, whatever its count. Sorting by exchange turns 350002, 350105, 350203
// into 350105, 350203, 350002. Gems of equal rank may trade places, so the bag's order among them
// is not kept.
std::vector<int> AutoTestUI::gemsByRank() {
  std::vector<int> gems;
  for (const ItemGroup& cell : walkedBag()) {
    if (isGem(cell.itemId)) gems.push_back(cell.itemId);
  }
  // Highest rank first; the rank is the id's last digit.
  for (size_t j = 0; j < gems.size(); ++j) {
    for (size_t k = j + 1; k < gems.size(); ++k) {
      if (gems[j] % 10 < gems[k] % 10) std::swap(gems[j], gems[k]);
    }
  }
  return gems;
}

void AutoTestUI::mosaicItem() {
  MainRole* role = World::mMainRole;
  if (!role) return;
  for (int slot = 0; slot < kWornSlots; ++slot) {
    const EquipInfo piece = role->mPlayerEquip->GetEquipInfo(slot);
    if (piece.itemId <= 0) break;
    std::vector<int> inlaid;
    // Only stones with a config row count as inlaid; an entry without one leaves its hole free.
    for (const int stone : piece.stones) {
      if (ItemCfg::getCfg(stone)) inlaid.push_back(stone);
    }
    // std::ssize is signed, so a piece with no holes and one stone gives -1 and is skipped instead
    // of wrapping to a huge number.
    if (readInt(piece.itemId, "holenum") - std::ssize(inlaid) <= 0) continue;
    const std::vector<int> gems = gemsByRank();
    if (gems.empty()) return successTip(kTextNoGems);
    // A piece takes one stone of each stype. As the gems are sorted, the first that fits is also
    // of the highest rank that fits.
    const auto fits = [&inlaid](int gem) {
      return std::ranges::none_of(inlaid,
                                  [gem](int stone) { return readInt(stone, "stype") == readInt(gem, "stype"); });
    };
    const auto chosen = std::ranges::find_if(gems, fits);
    if (chosen == gems.end()) continue;
    req_attachEquip request;
    request.equipIndex = slot;
    request.gemId = *chosen;
    // One request a step: the answer changes both holes and bag, and the next notice counts them
    // again from the first slot.
    Tcp::send(request);
    return;
  }
  successTip(kTextInlaid);
  enable(sMergeOrInlayButton);
}

void AutoTestUI::dealWithAckMsg() {
  if (operatType == kInlay) mosaicItem();
}
