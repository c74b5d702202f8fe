#include "features/pet/PetAssistTableView.h"

#include <algorithm>

#include "common/MultiLanguageAdapter.h"
#include "config/pet/PetAssistCfg.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "features/pet/PetCard.h"
#include "features/pet/PetChooseTableView.h"
#include "features/pet/PetMarks.h"
#include "features/pet/PetMonsterUI.h"
#include "features/pet/PetTableView.h"
#include "uilogic/CreatureGrade.h"
#include "uilogic/Kit.h"

using namespace engine;

namespace {

enum Tag {
  kFrame = 1000,
  kIcon = 2000,
  kEmpty = 3000,
  kLocked = 4000,
  kCover = 5000,
  kFirstProperty = 6001,
  kOpensCaption = 7000,
  kOpensText = 8000,
  kLendsCaption = 9000,
  kLends = 10000,
  kRule = 11000,
  kShade = 12000,
  kKindCaption = 13000,
  kTable = 19000,
};

enum TextId { kTextEmpty = 12635, kTextLocked = 68112, kTextOpens = 68113, kTextLends = 68114, kTextKind = 68123 };

constexpr float kFontSize = 22;
constexpr float kH = 100;
constexpr float kW = 560;
/// The backdrop's gilt at either side, which the cover of a place leaves free.
constexpr float kBackdropGilt = 2;
/// The width for the word that says a place is empty or locked: the frame's inside, 59 points, less a margin of 4.5
/// on either side, so that the word never runs up to the border. "Locked" is set at 13 points in it, the smallest type
/// that the screens set; a narrower width would set it smaller still.
constexpr float kInSlot = 50;
constexpr int kCoverOpacity = 140;
constexpr int kShadeOpacity = 150;
constexpr int kMaxProperties = 6;
constexpr Point kPropertyPlaces[kMaxProperties] = {{260, kH / 2 + 30}, {380, kH / 2 + 30}, {260, kH / 2},
                                                   {380, kH / 2},      {260, kH / 2 - 30}, {380, kH / 2 - 30}};
constexpr Color kOrange{255, 146, 0};
/// The height of a line of the row's words, by which the lines of a place that lends many figures close up.
constexpr float kLineHeight = 26;
/// The least room between two lent figures of a line, about three spaces of their type: a first figure wider than its
/// column, as "Defence+0", would run on into the second.
constexpr float kFiguresApart = 20;

/// Where line `line` of `lines` stands in a row: two lines where a locked place has its two, more closer together.
float lineY(int line, int lines) {
  const float step = lines <= 2 ? 40 : (kH - kLineHeight) / static_cast<float>(lines - 1);
  return kH / 2 + step * (static_cast<float>(lines - 1) / 2 - static_cast<float>(line));
}

Label& addText(Node& cell, int tag, const std::string& text, Point place, Color colour, Point anchor = anchor::kCenter,
               float size = kFontSize) {
  Label& label = addLabel(cell, text, size, place, colour, anchor);
  label.setTag(tag);
  return label;
}

/// How faint the word of an empty place grows as it blinks: enough to catch the eye, never too faint to read on the
/// dark slot.
constexpr int kFaintestBlink = 160;

void blink(Node& node) {
  node.stopAllActions();
  node.setOpacity(kOpaque);
  node.runAction(act::forever(act::sequence({act::fadeTo(1, kFaintestBlink), act::fadeTo(1, kOpaque)})));
}

}  // namespace

PetAssistTableView* PetAssistTableView::create(PetMonsterUI* owner) { return make<PetAssistTableView>(owner); }

PetAssistTableView::PetAssistTableView(PetMonsterUI* owner) : mOwner(*owner) {
  const Size window = winSize();
  auto* backdrop = make<NineSlice>("GuildLableBG.png", Size{560, 410});
  backdrop->setAnchorPoint({0, 0});
  backdrop->setPosition({window.width / 2 - 420, window.height * 0.883f - 474.9f});
  addChild(backdrop);
  mArrow = &addSprite(*this, "Activity_Arrow.png", {window.width / 2 - 140, window.height * 0.883f - 497.7f});
  mArrow->setRotation(90);
  mArrow->setVisible(PetAssistCfg::getMaxPos() > kVisibleCells);
}

void PetAssistTableView::addDatas() {
  if (mTable) return mTable->reloadDataInPlace();
  const Size window = winSize();
  mTable = make<PetSystemGxTableView>(this, Size{560, 400});
  mTable->setDirection(ScrollDirection::Vertical);
  mTable->setAnchorPoint({0, 0});
  mTable->setPosition({window.width / 2 - 420, window.height * 0.883f - 465});
  mTable->setDelegate(this);
  mTable->setFillOrder(FillOrder::TopDown);
  mTable->setTag(kTable);
  addChild(mTable);
  mTable->reloadData();
  mBuilt = true;
}

void PetAssistTableView::updateAssistByIndex(int index) {
  if (index >= 0 && mTable) mTable->updateCellAtIndex(index);
}

void PetAssistTableView::deletAllDatas() {
  if (mTable) mTable->removeFromParent();
  mTable = nullptr;
  mBuilt = false;
}

void PetAssistTableView::setPetAssistTableViewPos(Point position) {
  if (mTable) mTable->setPosition(position);
}

std::string PetAssistTableView::getAllAttributeName(const PetAssistDef* row) {
  std::string names;
  if (!row) return names;
  for (const PetAssistAddPropDef& lent : row->addPropDefVec) names += (names.empty() ? "" : "  ") + lent.name;
  return names;
}

Node* PetAssistTableView::firstFrame() const {
  TableViewCell* cell = mTable ? mTable->cellAtIndex(0) : nullptr;
  return cell ? cell->getChildByTag(kFrame) : nullptr;
}

int PetAssistTableView::numberOfCellsInTableView(TableView*) { return PetAssistCfg::getMaxPos(); }

TableViewCell* PetAssistTableView::tableCellAtIndex(TableView* table, int index) {
  TableViewCell* cell = table->dequeueCell();
  if (!cell) {
    cell = make<TableViewCell>();
    const Point centre{75, kH / 2};
    addSprite(*cell, "MainUI_Player_Frame.png", centre).setTag(kFrame);
    cell->getChildByTag(kFrame)->setScale(0.8f);
    addSprite(*cell, "Head_1101.png", centre).setTag(kIcon);
    addText(*cell, kEmpty, localText(kTextEmpty), centre, kOrange, anchor::kCenter, 20).setMaxWidth(kInSlot);
    addText(*cell, kLocked, localText(kTextLocked), centre, color::kWhite).setMaxWidth(kInSlot);
    addSlice(*cell, "Common_TextFrame.png", {kW - 2 * kBackdropGilt, kH}, {kW / 2, kH / 2}, kCover)
        .setOpacity(kCoverOpacity);
    for (int k = 0; k < kMaxProperties; ++k) {
      addText(*cell, kFirstProperty + k, "", kPropertyPlaces[k], {255, 255, 0}, {0, 0.5f});
    }
    addText(*cell, kOpensCaption, localText(kTextOpens), {200, kH / 2 + 20}, {255, 163, 0});
    addText(*cell, kOpensText, "", {260, kH / 2 + 20}, {255, 38, 0}, {0, 0.5f});
    addText(*cell, kLendsCaption, localText(kTextLends), {200, kH - 20}, {255, 127, 0});
    addText(*cell, kKindCaption, localText(kTextKind), {200, kH - 20}, {255, 127, 0});
    addText(*cell, kLends, "", {260, kH / 2 - 20}, color::kWhite, {0, 0.5f});
    Sprite& rule = addSprite(*cell, "Attri_CutoffLine.png", {kW / 2, 0});
    rule.setTag(kRule);
    rule.setScaleX(1.4f);
    NineSlice& shade = addSlice(*cell, "gray_for_dieing.png", {kW, kH}, {kW / 2 - 5, kH / 2}, kShade);
    shade.setOpacity(kShadeOpacity);
    shade.setColor(color::kBlack);
  }
  fillCell(*cell, index);
  return cell;
}

void PetAssistTableView::fillCell(TableViewCell& cell, int index) const {
  const int slot = index + 1;
  const PetAssistDef* row = PetAssistCfg::getPetAssistDefByPos(slot);
  const int petId = World::mMainRole->getCheerPetByIndex(index);
  TagAccess in = under(cell);
  in.sprite(kFrame).setImage(getPetMonsterDegreeStr(1));
  for (int tag : {kIcon, kEmpty, kLocked, kCover, kOpensCaption, kKindCaption, kShade}) in.node(tag).setVisible(false);
  for (int k = 0; k < kMaxProperties; ++k) in.node(kFirstProperty + k).setVisible(false);
  in.node(kOpensText).setVisible(false);
  in.node(kOpensText).setPositionY(kH / 2 + 20);
  in.node(kLendsCaption).setVisible(false);
  in.node(kLendsCaption).setPositionY(kH / 2 - 20);
  in.node(kLends).setVisible(false);
  in.node(kLends).setPositionY(kH / 2 - 20);
  in.node(kEmpty).stopAllActions();

  if (!row || !petmarks::positionIsOpen(slot)) {
    for (int tag : {kLocked, kCover, kOpensCaption, kOpensText, kLendsCaption, kLends}) in.node(tag).setVisible(true);
    if (row) {
      in.label(kOpensText).setString(row->openDesc);
      in.label(kLends).setString(getAllAttributeName(row));
    }
    return;
  }
  // An open place reads as a locked one does: its state first, where a locked place says when it opens, then
  // "Lends:" with what it lends beside it, the lent figures in rows of two.
  const PetMonster* pet = petId ? World::mMainRole->getPetByID(petId) : nullptr;
  const int count = pet ? std::min<int>(std::ssize(row->addPropDefVec), kMaxProperties) : 0;
  const int lines = 1 + std::max(1, (count + 1) / 2);
  Label& kind = in.label(kKindCaption);
  kind.setVisible(true);
  kind.setPositionY(lineY(0, lines));
  kind.setString(row->openType);
  in.node(kLendsCaption).setVisible(true);
  in.node(kLendsCaption).setPositionY(lineY(1, lines));
  if (!pet) {
    Node& empty = in.node(kEmpty);
    empty.setVisible(true);
    blink(empty);
    Label& lends = in.label(kLends);
    lends.setVisible(true);
    lends.setPositionY(lineY(1, lines));
    lends.setString(getAllAttributeName(row));
    return;
  }
  in.sprite(kFrame).setImage(petcard::frameOf(*pet));
  Sprite& icon = in.sprite(kIcon);
  icon.setImage(petcard::headOf(*pet));
  icon.setVisible(true);
  float second = kPropertyPlaces[1].x;  // where the second column starts, past the widest of the first
  for (int k = 0; k < count; ++k) {
    Label& property = in.label(kFirstProperty + k);
    property.setVisible(true);
    property.setPositionY(lineY(1 + k / 2, lines));
    property.setString(PetMonsterUI::getProByPos(slot, pet, k));
    if (k % 2 == 0) second = std::max(second, kPropertyPlaces[0].x + property.getContentSize().width + kFiguresApart);
  }
  for (int k = 1; k < count; k += 2) in.node(kFirstProperty + k).setPositionX(second);
}

void PetAssistTableView::tableCellTouched(TableView*, TableViewCell* cell) {
  if (!isParked(mOwner.pickList())) return;
  const int slot = cell->getIndex() + 1;
  if (!PetAssistCfg::getPetAssistDefByPos(slot) || !petmarks::positionIsOpen(slot)) return;
  mOwner.initCheersPetDatas(slot);
}

void PetAssistTableView::tableCellHighlight(TableView*, TableViewCell* cell) {
  if (isParked(*this)) return;
  if (Node* shade = cell->getChildByTag(kShade)) shade->setVisible(true);
}

void PetAssistTableView::tableCellUnhighlight(TableView*, TableViewCell* cell) {
  if (Node* shade = cell->getChildByTag(kShade)) shade->setVisible(false);
}

void PetAssistTableView::scrollViewDidScroll(ScrollView* view) {
  const int slots = PetAssistCfg::getMaxPos();
  if (slots <= kVisibleCells || !mArrow) return;
  const float y = view->getContentOffset().y;
  if (y - mLastOffsetY > 0 && y >= 0) mArrow->setRotation(270);
  if (y - mLastOffsetY <= 0 && y <= (kVisibleCells - slots) * kH) mArrow->setRotation(90);
  mLastOffsetY = static_cast<int>(y);
}
