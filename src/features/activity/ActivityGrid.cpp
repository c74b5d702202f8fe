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
/// The middle of the names beside the icon.
constexpr float kNameX = 40;
/// Two lines of a name fit the cell beside its kind; where a name would take three, the grid's names are set smaller,
/// down to this.
constexpr float kSmallestTwoLineFont = 18;
/// Where the kind and a one-line name stand.
constexpr float kKindY = 20;
constexpr float kNameY = -20;
/// The kind reads as a tag over the name, in the gold of the headings, not as the first line of a longer name.
constexpr const char* kKindColor = "gold";

/// The name laid out as a cell sets it at `size`: on one line where it fits the room, or else, where it has several
/// words, broken between them; a single long word is set a little smaller by its fit width.
void setName(Label& name, float size) {
  name.setDimensions({});
  name.setFontSize(size);
  const std::string& text = name.getString();
  const Label oneLine(text, name.getFontName(), size);
  if (oneLine.getContentSize().width > ActivityGrid::kNameRoom && text.find(' ') != std::string::npos) {
    name.setDimensions({ActivityGrid::kNameRoom, 0});
    name.setAlign(Align::Center);
  }
}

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

float ActivityGrid::nameTypeOf(const std::vector<std::string>& names) {
  Label name("", kUiFont, kNameFontSize);
  name.setMaxWidth(kNameRoom);
  float size = kNameFontSize;
  for (const std::string& text : names) {
    name.setString(text);
    for (setName(name, size); name.getLineCount() > 2 && size > kSmallestTwoLineFont;) setName(name, --size);
  }
  return size;
}

std::pair<Label&, Label&> ActivityGrid::addKindAndName(Node& cell, const std::string& kind, const std::string& name,
                                                       float nameSize) {
  Label& kindLine = outline(addLabel(cell, kind, kNameFontSize, {kNameX, kKindY}, themeColor(kKindColor)));
  Label& nameLines = outline(addLabel(cell, name, kNameFontSize, {kNameX, kNameY}));
  for (Label* label : {&kindLine, &nameLines}) label->setMaxWidth(kNameRoom);
  setName(nameLines, nameSize);
  if (nameLines.getLineCount() > 1) {
    kindLine.setPositionY(nameLines.getContentSize().height / 2);
    nameLines.setPositionY(-kindLine.getContentSize().height / 2);
  }
  return {kindLine, nameLines};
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
