#include "features/activity/ActivityGrid.h"

#include "engine/sprites/NineSlice.h"
#include "uilogic/Kit.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;

namespace {

enum Tag { kSelection = 10000, kPressMask = 20000 };

constexpr int kColumns = 3;
constexpr Size kFrameSize{244, 91};
constexpr Point kFirstFrame{143.5f, 132.6f};
constexpr Point kMaskParking{30000, 30000};
constexpr int kPressMaskOpacity = 150;

}  // namespace

Point ActivityGrid::cellPosition(int index) {
  const int page = index / kCellsPerPage;
  const int row = index % kCellsPerPage / kColumns;
  const int column = index % kColumns;
  const double x = kPageWidth * page + 18.5 * (column + 1) + 252.0 * column + 126;
  const double y = kHeight - (15.3 * (row + 1) + 102.0 * row + 51);
  return {static_cast<float>(x), static_cast<float>(y)};
}

void ActivityGrid::addSelection() {
  NineSlice& selection = addSlice(*this, "StarUp_Selected.png", kFrameSize);
  selection.setTag(kSelection);
  selection.setPosition(kFirstFrame);
  selection.setDepth(1);
}

void ActivityGrid::addPressMask() {
  NineSlice& mask = addSlice(*this, "gray_for_dieing.png", kFrameSize);
  mask.setVisible(false);
  mask.setColor(color::kBlack);
  mask.setOpacity(kPressMaskOpacity);
  mask.setTag(kPressMask);
  mask.setPosition(kMaskParking);
}

void ActivityGrid::showSelectEffect(Point point) {
  if (Node* selection = getChildByTag(kSelection)) selection->setPosition(point);
}

void ActivityGrid::addCellButton(Node& cell, int id) {
  CItemButton* button = CItemButton::create("Transparent.png", "0", "Helvetica-Bold", CItemButton::kFontSize);
  button->addHandler(ControlEvent::TouchDown, {this, &ActivityGrid::onDescAwardTouchDownClicked},
                     "onDescAwardTouchDownClicked");
  button->addHandler(ControlEvent::DragInside, {this, &ActivityGrid::onDescAwardDragInsideClicked},
                     "onDescAwardDragInsideClicked");
  button->addHandler(ControlEvent::TouchUpInside, {this, &ActivityGrid::touchUpInside},
                     "onDescAwardTouchUpInsideClicked");
  button->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel, {this, &ActivityGrid::touchUpOutside},
                     "onDescAwardTouchUpOutsideClicked");
  button->setScaleX(3.65f);
  button->setScaleY(1.18f);
  button->setTag(id);
  cell.addChild(button);
}

void ActivityGrid::parkPressMask() {
  if (Node* mask = getChildByTag(kPressMask)) {
    mask->setVisible(false);
    mask->setPosition(kMaskParking);
  }
}

void ActivityGrid::onDescAwardTouchDownClicked(Node* button) {
  if (Node* mask = getChildByTag(kPressMask)) {
    mask->setVisible(true);
    mask->setPosition(button->getParent()->getPosition());
  }
}

void ActivityGrid::onDescAwardDragInsideClicked(Node* button) {
  mDragged = true;
  if (Node* mask = getChildByTag(kPressMask)) {
    mask->setVisible(false);
    mask->setPosition(button->getParent()->getPosition());
  }
}
