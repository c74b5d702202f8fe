#pragma once

// What the pet screen's lists, slots and pages draw alike for a pet.

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/widgets/Handler.h"

namespace engine {
class Label;
class Node;
class Sprite;
class TableView;
class TableViewDataSource;
class TableViewDelegate;
}  // namespace engine

class PetMonster;
struct MonsterCfgDef;

namespace petcard {

/// The monster row that the pet looks like; null, after a log line, when the table lacks it.
const MonsterCfgDef* monsterOf(const PetMonster& pet);
/// The portrait frame of the pet's grade.
std::string frameOf(const PetMonster& pet);
/// The head image of the pet's monster row; empty without a row.
std::string headOf(const PetMonster& pet);
engine::Color colourOf(const PetMonster& pet);
/// "Lv12", or the government edition's form.
std::string levelText(int level);

/// Plays an effect of the resource table once on `parent`, in the main role's scene. Nothing without its row.
void playOnce(engine::Node& parent, int resourceId, engine::Point position);

/// The window of a pick list, over the screen's centre: its back, its confirm button (menu 60000, item 60001, caption
/// 60002) and its close button (menu 70000, item 70001), whose menus lie over the list's mask. The title is the
/// caller's.
void addPickListFrame(engine::Node& parent, engine::MenuHandler confirm, engine::MenuHandler close);

/// The press shade of a cell, hidden.
constexpr int kPressShade = 20000;

/// A sprite with a tag and a scale, added to `parent`.
engine::Sprite& addTagged(engine::Node& parent, const std::string& image, engine::Point place, int tag,
                          float scale = 1);

/// Where the pet choices over the copy and arena screens have their centre: the middle of the window, a little above
/// the grid below them.
engine::Point choiceCentre();

/// The tags of a pet's card in a cell of the pet choices, and of the marks over it.
enum ChoiceTag {
  kChoiceHead = 1001,
  kChoiceLevel = 1002,
  kChoiceForce = 1003,
  kChoiceGrowthType = 1004,
  kChoiceChosenFrame = 1006,
  kChoiceChosenTick = 1007,
  kChoiceGradeFrame = 1009,
};
/// Where the growth type's mark stands from the middle of a pet's card 160 points wide: its diamond, 48 points across,
/// 4 points inside the card's left edge, clear of its rim.
constexpr engine::Point kChoiceGrowthTypePlace{-52, 33.5f};
/// Adds to a new cell the back of `backSize` and the pet's card around `centre`: grade frame, head, level and battle
/// force with their frames, and the growth type, which `fillChoiceCard` fills.
void addChoiceCard(engine::Node& cell, engine::Point centre, engine::Size backSize);
/// Adds the chosen frame and tick and, over everything, the press shade of `shadeOpacity`: all hidden.
void addChoiceMarks(engine::Node& cell, engine::Point centre, engine::Size backSize, int shadeOpacity);
/// The top corner of a card that its fought mark takes.
enum class Corner { Left, Right };
/// The fought mark of a card, as `addFoughtMark` adds it: the corner's triangle and its word, both shown.
struct FoughtMark {
  engine::Sprite& badge;
  engine::Label& word;
};
/// Adds the fought mark to the top `corner` of a card of `cardSize` round `centre`, a pet's or a friend's: the 64-pixel
/// triangle 2 px in from the card's sides, its long side towards the card's middle, and its word along that side, the
/// whole word inside the triangle, in smaller type where it needs to be. The caller tags them and shows them.
FoughtMark addFoughtMark(engine::Node& cell, engine::Point centre, engine::Size cardSize, Corner corner);
/// Where the card of cell `index` of a pet choice lies in the window, by its chosen frame, which has the card's size;
/// empty while the table or the cell does not exist. A lesson that names the card takes its taps there: the portrait
/// stands off the card's middle, so a box round it would reach over the next card.
engine::Rect choiceCardBox(engine::TableView* table, int index);
/// The row of a pet choice, five cells of `cellSize` wide, under the centre of `choiceCentre`: added to `owner`, which
/// is its source and delegate, at `touchPriority`, and loaded.
engine::TableView* addChoiceTable(engine::Node& parent, engine::TableViewDataSource& source,
                                  engine::TableViewDelegate& delegate, engine::Size cellSize, int touchPriority);
template <typename Owner>
engine::TableView* addChoiceTable(Owner& owner, engine::Size cellSize, int touchPriority) {
  return addChoiceTable(owner, owner, owner, cellSize, touchPriority);
}
/// Shows the pet on the card that `addChoiceCard` built.
void fillChoiceCard(engine::Node& cell, const PetMonster& pet);

}  // namespace petcard
