#pragma once

// The tips of one piece of equipment, as the bag draws them, for every screen that shows a piece.

#include <array>
#include <vector>

#include "core/item/EquipInfo.h"
#include "features/bag/BagTools.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

/// The labels of the tip of one piece.
struct equipmentTip {
  engine::Label* nameLabel = nullptr;
  engine::Label* partLabel = nullptr;
  engine::Label* jobLabel = nullptr;
  engine::Label* propertyLabel = nullptr;
  std::array<engine::Label*, EquipInfo::kStoneHoles> holeLabels{};
  engine::Label* fightingLabel = nullptr;
  /// The level that the piece asks for, red while the hero is below it; null where the layout has none.
  engine::Label* levelLabel = nullptr;
};

/// The tip of one piece where a part may hold several: with a level, gem icons and fusion. Any node may be null.
struct multipleEquipTip {
  engine::Label* nameLabel = nullptr;
  engine::Label* partLabel = nullptr;
  engine::Label* jobLabel = nullptr;
  engine::Label* levelLabel = nullptr;
  engine::Label* propertyLabel = nullptr;
  std::array<engine::Label*, EquipInfo::kStoneHoles> holeLabels{};
  std::array<engine::Sprite*, EquipInfo::kStoneHoles> gemIcons{};
  std::array<engine::Node*, EquipInfo::kStoneHoles> lockIcons{};
  engine::Label* fusionLevelLabel = nullptr;
  engine::Label* fusionEffectLabel = nullptr;
};

void showEquipmentDesc(const EquipInfo& info, const equipmentTip& tip);
void showMultipleEquipmentDesc(const EquipInfo& info, multipleEquipTip& tip, int job, int level, bool showFusion);
void showBaptizedesc(const std::vector<BaptizeSlot>& slots, engine::Node* block);
