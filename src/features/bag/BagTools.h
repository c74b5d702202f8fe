#pragma once

// What the bag screen works out from the tables alone, also for the other screens that show equipment. These read no
// node; those that ask about the player read World::mMainRole, and answer as for no player without one.

#include <array>
#include <string>
#include <vector>

#include "core/item/EquipInfo.h"
#include "engine/base/Geometry.h"

struct ItemCfgDef;
namespace engine {
class Node;
}  // namespace engine

/// The main property of a piece, with its strengthening and fusion bonus, and what it adds to the battle force.
struct equipFighting {
  std::string propertyName;
  std::string totalValue;  ///< with strengthening and fusion
  std::string baseValue;   ///< with fusion only
  std::string bonusValue;  ///< total - base
  int fighting = 0;
};

/// One baptism slot of a piece. Locked slots have index 0.
struct BaptizeSlot {
  int quality = -1;
  std::string text;
  int index = 0;
  std::string attriName;
  std::string attriValue;
  std::string attriRange;
  bool isMax = false;
  bool isOpen = false;
  std::string lockDesc;
};

/// One added value of an item, as the fashion and wardrobe panels list them.
struct addValueDesc {
  std::string text;
  int value = 0;
};

/// A promotion recipe: what a piece becomes, and what it takes.
struct MatElement {
  std::string icon;
  int count = 0;
  int itemId = 0;
};
struct MaterialData {
  int targetId = 0;
  std::string targetName;
  std::string targetIcon;
  std::vector<MatElement> materials;
  int starsLost = 0;
};

namespace BagTools {

// The bag's grid, which the gems' grid of the equipment screen copies: pages of kGridsPerPage grids in kColumns
// columns, each page kPageWidth wide and kHeight high.
inline constexpr int kGridsPerPage = 20;
inline constexpr int kColumns = 5;
/// The columns up to this one hang their detail panels to their right, the others to their left.
inline constexpr int kMiddleColumn = kColumns / 2;
inline constexpr float kPageWidth = 445;
inline constexpr float kHeight = 490;
inline constexpr float kHalfGrid = 44.5f;
/// How far below its grid's centre a detail panel begins.
inline constexpr float kPanelDrop = 126;

/// The centre of grid `index`, in the grid's layer.
engine::Point gridCentre(int index);
/// How far a panel of rows 0 to 3 moves from its usual place: only one taller than `height`, by `cap` at most.
struct PanelLimit {
  float height;
  float cap;
};
using PanelLimits = std::array<PanelLimit, 4>;
/// The side of its grid on which a detail panel hangs.
enum class PanelSide { Right, Left };
/// The side that the grids of `column` hang their panels, so that a panel looks into the page.
PanelSide panelSideOf(int column);
/// Moves `point` to where a detail panel of `size` stands for a grid of that row: with `limits`, the upper rows hang
/// below the grid and the lower ones stand above it; it hangs on `side` of the grid.
void hangPanel(engine::Point& point, int row, PanelSide side, engine::Size size, const PanelLimits& limits);
/// Stretches the bar down a detail panel's side to the panel's `height`, whatever the height of its picture.
void stretchPanelBar(engine::Node& bar, float height);

/// The equipment mode of the game's functions: mode 1 wears one piece a part and drops no equipment. Read each time.
bool isOneEquipMode();

/// The main property of `info`, its strengthening level raised by `levelDelta`.
equipFighting setEquipFightingShow(const EquipInfo& info, int levelDelta);

/// A gem's property: its name is appended to `name`, its value replaces `value`. A kind outside 1 to 5 changes neither.
void getStoneProperty(const ItemCfgDef& gem, std::string& name, std::string& value);

/// The shown whole number of a baptised value: rates ten times larger; 0 for an unknown attribute.
int attriConversion(const std::string& name, const std::string& value);

/// The baptism slots of a piece: its opened tiers slot by slot, then each locked tier's slots.
std::vector<BaptizeSlot> initBaptizeData(const EquipInfo& info);

std::vector<addValueDesc> getAddValueDesc(const ItemCfgDef& item);

/// The job of the main role, -1 without one.
int getPersonType();

// Whether the tabs of the equipment screen are open for the player. `level`, when not null, receives the level of the
// guidance row that decides.

bool StrengthenIsOpen();
bool CombineFunctionOpen(int* level = nullptr);
bool MosaicFunctionOpen(int* level = nullptr);
bool baptizeFunctionOpen(int* level = nullptr);
bool blendEquipFunctionOpen(int* level = nullptr);

/// Reads a recipe item; a material with the id `excludedId` is left out. Empty for a recipe without a row.
MaterialData getMaterialFromInI(int recipeId, int excludedId);

/// The worn position + 1 that a promotion print serves best, -1 when nothing is worn.
int getEquipIndexForMakePrint(int printId);

}  // namespace BagTools
