#include "features/pet/PetCard.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "common/Format.h"
#include "common/Log.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pet/PetCfg.h"
#include "config/system/SeparateValues.h"
#include "config/world/MonsterCfg.h"
#include "config/world/ResCfg.h"
#include "core/World.h"
#include "core/object/GameObject.h"
#include "core/object/ObjMgr.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/TableView.h"
#include "uilogic/CreatureGrade.h"
#include "uilogic/Kit.h"
#include "uilogic/TagAccess.h"
#include "uilogic/UIMgr.h"

namespace petcard {
namespace {

enum FrameTag {
  kConfirmMenu = 60000,
  kConfirmItem = 60001,
  kConfirmText = 60002,
  kCloseMenu = 70000,
  kCloseItem = 70001
};
constexpr int kTextOk = 10002;
constexpr int kTextFought = 12155;
constexpr int kListPriority = -129;
/// The fought mark's picture is a square whose upper left half is its triangle.
constexpr float kMarkSide = 64;
constexpr float kMarkInset = 2;
/// The word runs along the triangle's long side, turned a little less than it, in the largest type from its own down
/// to the smallest readable whose box keeps this far inside the triangle's edges, which are soft.
constexpr float kWordTurn = 40.1f;
constexpr float kWordSize = 20;
constexpr float kWordMargin = 0.75f;
/// The growth type's diamond on a choice card, stretched, and how far it keeps inside the card's side at least.
constexpr engine::Point kTypeAt{-57.5f, 33.5f};
constexpr float kTypeStretch = 1.2f;
constexpr float kTypeInset = 3;

void addFrameSlice(engine::Node& parent, const std::string& image, engine::Size size, engine::Point place) {
  auto* slice = engine::make<engine::NineSlice>(image, size);
  slice->setAnchorPoint(engine::anchor::kCenter);
  slice->setPosition(place);
  parent.addChild(slice);
}

void addMenuWith(engine::Node& parent, int menuTag, int itemTag, const std::string& normal, const std::string& pressed,
                 const std::string& disabled, engine::Point place, engine::MenuHandler handler) {
  auto* item = engine::make<engine::MenuItem>(normal, pressed, disabled, std::move(handler));
  item->setTag(itemTag);
  auto* menu = engine::make<engine::Menu>(item);
  menu->setTag(menuTag);
  menu->setPosition(place);
  menu->setTouchPriority(kListPriority);
  parent.addChild(menu);
}

}  // namespace

void addPickListFrame(engine::Node& parent, engine::MenuHandler confirm, engine::MenuHandler close) {
  const engine::Point c = screenCenter();
  addFrameSlice(parent, "DialogMainBG.png", {850, 370}, c);
  addFrameSlice(parent, "TopLight_For2ndBG.png", {836, 50}, {c.x, c.y + 153});  // inside the gilt of the frame
  engine::Sprite& left = addSprite(parent, "DungeonsOptionBG.png", {c.x - 0.5f, c.y + 153});
  left.setAnchorPoint({0, 0.5f});
  left.setScaleX(1.2f);
  engine::Sprite& right = addSprite(parent, "DungeonsOptionBG.png", {c.x + 0.5f, c.y + 153});
  right.setAnchorPoint({1, 0.5f});
  right.setScaleX(-1.2f);
  addSprite(parent, "TopLine_For2ndBG.png", {c.x, c.y + 153 - 30}).setScaleX(12.1f);
  addMenuWith(parent, kConfirmMenu, kConfirmItem, "CommonBtn-Normal.png", "CommonBtn-Clicked.png",
              "CommonBtn-Normal.png", {c.x, c.y - 140}, std::move(confirm));
  addLabel(parent, localText(kTextOk), 22, {c.x, c.y - 140}).setTag(kConfirmText);
  addMenuWith(parent, kCloseMenu, kCloseItem, "CloseBtn_Normal.png", "CloseBtn_Clicked.png", "CloseBtn_Clicked.png",
              {c.x + 390, c.y + 153}, std::move(close));
}

const MonsterCfgDef* monsterOf(const PetMonster& pet) {
  const MonsterCfgDef* row = MonsterCfg::getCfg(pet.getMonterTpltID());
  if (!row) Log::error("pet {} has no monster row {}", pet.getServerInstID(), pet.getMonterTpltID());
  return row;
}

std::string frameOf(const PetMonster& pet) {
  const MonsterCfgDef* row = monsterOf(pet);
  return getPetMonsterDegreeStr(row ? row->degree : 0);
}

std::string headOf(const PetMonster& pet) {
  const MonsterCfgDef* row = monsterOf(pet);
  return row ? row->monsterHead : std::string();
}

engine::Color colourOf(const PetMonster& pet) { return UIMgr::getColorfromInI(pet.mQuality); }

std::string levelText(int level) {
  return Utils::makeStr(SeparateValues::isGovernmentVersion() ? "等级%d" : "Lv%d", level);
}

void playOnce(engine::Node& parent, int resourceId, engine::Point position) {
  if (!ResCfg::getCfg(resourceId)) return;
  GameObject* effect = ObjMgr::create(ObjType::UIEffect, resourceId);
  if (!effect) return;
  parent.addChild(effect);
  effect->setPosition(position);
  if (World::mMainRole) effect->setSceneID(World::mMainRole->getSceneID());
  effect->runAnimation(effect->getResCfg()->getAnimationName(), false, false);
}

engine::Sprite& addTagged(engine::Node& parent, const std::string& image, engine::Point place, int tag, float scale) {
  engine::Sprite& sprite = addSprite(parent, image, place);
  sprite.setTag(tag);
  sprite.setScale(scale);
  return sprite;
}

engine::Point choiceCentre() {
  const engine::Point middle = screenCenter();
  return {middle.x, 0.884f * 2 * middle.y - 200};
}

void addChoiceCard(engine::Node& cell, engine::Point centre, engine::Size backSize) {
  using engine::Point;
  const Point c = centre;
  addSlice(cell, "TaskOptionBG.png", backSize, c);
  addTagged(cell, "MainUI_Player_Frame.png", c + Point(14, 23), kChoiceGradeFrame, 0.8f);
  addSprite(cell, "MainUI_PlayerFrame_Level.png", c + Point(58, -11));
  addSlice(cell, "LevelChoose_Fightpoint.png", {132, 38}, c + Point(0, -63));
  addSlice(cell, "MainUI_fightpoint.png", {132, 29}, c + Point(0, -63));  // the gold over the ink, inside the card
  engine::Sprite& typeFrame = addSprite(cell, "ArenaUI_TextFrame.png", {});
  typeFrame.setScaleY(kTypeStretch);
  typeFrame.setRotation(270);
  // Turned a quarter, the frame's stretched height lies across the card: it keeps inside the card's left edge.
  const float typeHalfWidth = typeFrame.getContentSize().height * kTypeStretch / 2;
  const Point type = c + Point(std::max(kTypeAt.x, kTypeInset + typeHalfWidth - backSize.width / 2), kTypeAt.y);
  typeFrame.setPosition(type);
  addTagged(cell, "Transparent.png", c + Point(14, 23), kChoiceHead, 1.2f);
  addLabel(cell, "", 22, c + Point(58, -11)).setTag(kChoiceLevel);
  addLabel(cell, "", 22, c + Point(15, -62)).setTag(kChoiceForce);
  addTagged(cell, "Transparent.png", type, kChoiceGrowthType);
}

void addChoiceMarks(engine::Node& cell, engine::Point centre, engine::Size backSize, int shadeOpacity) {
  addSlice(cell, "StarUp_Selected.png", backSize, centre, kChoiceChosenFrame).setVisible(false);
  addTagged(cell, "PetUI_PetSelected.png", centre + engine::Point(-55, -60), kChoiceChosenTick).setVisible(false);
  engine::NineSlice& shade = addSlice(cell, "gray_for_dieing.png", backSize, centre, kPressShade);
  shade.setColor(engine::color::kBlack);
  shade.setOpacity(shadeOpacity);
  shade.setVisible(false);
}

namespace {

/// How far from the triangle's right-angled corner, along its axis, the middle of letters of `size` turned as the word
/// is may stand with all of them inside the triangle: the mid point of the span that does, or nothing when none does.
std::optional<float> wordDepth(engine::Size size) {
  constexpr float kDegrees = std::numbers::pi_v<float> / 180;
  const float skew = (45 - kWordTurn) * kDegrees;  // between the word and the long side
  const float axis = kMarkSide / std::numbers::sqrt2_v<float>;
  float nearest = 0;  // the box's corners off the legs
  const float farthest = axis - kWordMargin - (size.width / 2 * std::sin(skew) + size.height / 2 * std::cos(skew));
  for (const float x : {-size.width / 2, size.width / 2}) {
    for (const float y : {-size.height / 2, size.height / 2}) {
      const float along = x * std::cos(skew) + y * std::sin(skew);
      const float towardsCorner = -x * std::sin(skew) + y * std::cos(skew);
      nearest = std::max(nearest, std::abs(along) + towardsCorner + kWordMargin * std::numbers::sqrt2_v<float>);
    }
  }
  if (nearest > farthest) return std::nullopt;
  return (nearest + farthest) / 2;
}

}  // namespace

FoughtMark addFoughtMark(engine::Node& cell, engine::Point centre, engine::Size cardSize, Corner corner) {
  const float side = corner == Corner::Left ? -1.0f : 1.0f;
  const engine::Point square = centre + engine::Point(side * (cardSize.width / 2 - kMarkInset - kMarkSide / 2),
                                                      cardSize.height / 2 - kMarkInset - kMarkSide / 2);
  engine::Sprite& badge = addSprite(cell, "ChargeUI_CornerIcon.png", square);
  badge.setFlipX(corner == Corner::Right);
  engine::Label& word = addLabel(cell, localText(kTextFought), kWordSize, square);
  word.setRotation(side * kWordTurn);
  // The top of the turned word faces the corner; the square's middle lies on the long side, the axis's far end.
  // Its letters reach from about one type size's height, ascenders to descenders; the box's line gap lies outside them.
  const auto inked = [&word] { return engine::Size{word.getContentSize().width, word.getFontSize()}; };
  std::optional<float> depth = wordDepth(inked());
  for (float size = kWordSize - 1; !depth && size >= engine::Label::kSmallestReadableFont; --size) {
    word.setFontSize(size);
    depth = wordDepth(inked());
  }
  if (!depth) Log::error("the fought mark's word \"{}\" does not fit its corner", word.getString());
  const float axis = kMarkSide / std::numbers::sqrt2_v<float>;
  const float towardsCorner = (axis - depth.value_or(axis / 2)) / std::numbers::sqrt2_v<float>;
  word.setPosition(square + engine::Point(side * towardsCorner, towardsCorner));
  return {badge, word};
}

engine::Rect choiceCardBox(engine::TableView* table, int index) {
  const engine::TableViewCell* cell = table ? table->cellAtIndex(index) : nullptr;
  const engine::Node* card = cell ? cell->getChildByTag(kChoiceChosenFrame) : nullptr;
  return card ? card->getWorldBoundingBox() : engine::Rect();
}

engine::TableView* addChoiceTable(engine::Node& parent, engine::TableViewDataSource& source,
                                  engine::TableViewDelegate& delegate, engine::Size cellSize, int touchPriority) {
  constexpr int kCellsInView = 5;
  const engine::Point middle = screenCenter();
  auto* table = engine::make<engine::TableView>(&source, engine::Size{kCellsInView * cellSize.width, cellSize.height});
  table->setDirection(engine::ScrollDirection::Horizontal);
  table->setFillOrder(engine::FillOrder::TopDown);
  table->setAnchorPoint({0, 0});
  table->setPosition({middle.x - kCellsInView * cellSize.width / 2, 0.884f * 2 * middle.y - 310});
  table->setDelegate(&delegate);
  table->setTouchPriority(touchPriority);
  parent.addChild(table);
  table->reloadData();
  return table;
}

void fillChoiceCard(engine::Node& cell, const PetMonster& pet) {
  TagAccess in = under(cell);
  in.sprite(kChoiceGradeFrame).setImage(frameOf(pet));
  const std::string head = headOf(pet);
  in.sprite(kChoiceHead).setImage(head.empty() ? "Transparent.png" : head);
  in.label(kChoiceLevel).setString(Utils::makeStr("%d", pet.getLvl()));
  in.label(kChoiceForce).setString(Utils::makeStr("%d", pet.getBattleForce()));
  const std::string growthType = PetCfg::getPetGrowthTypeImage(pet.mGrowthType);
  in.sprite(kChoiceGrowthType).setImage(growthType.empty() ? "Transparent.png" : growthType);
}

}  // namespace petcard
