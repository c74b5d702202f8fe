/*
 * Builds the strip of character slots and turns taps on them into a selection that it reports to
 * the screen. InitData first adds the slots that the layout lacks; addData then fills them from
 * left to right. One index ties everything together: it is the record's place in mRoles, the tag
 * of the slot's node and the number that the slot's button hands to setSelectRole. The screen must
 * be set before the first addData, because that call already selects slot 0.
 */
#include "app/login/CharacterContainer.h"

#include "app/login/ChooseCharacterUI.h"
#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/role/RoleTpltCfg.h"
#include "engine/sprites/NineSlice.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"

ZORQ_LAYOUT_CLASS(CharacterContainer);

using engine::ControlEvent;
using engine::make;
using engine::Point;

namespace {

// The filled slots have their index as tag.
enum Tag {
  // The frame of a slot has this tag plus the slot's index, whether it is from the layout or
  // added: slot 6 has 1007.
  kFirstFrame = 1001,
  kSelectionMark = 1500,
  kTemplate = 1600,
  kLevelPlace = 1601,
  kTitlePlace = 1602,
  kNamePlace = 1603,
  kFirstLampStand = 2000,
  kExtraLampStands = 2001,
};
enum Text { kTextDeletedIn = 11251, kTextDays = 11252, kTextDeletedInEnd = 11253 };

constexpr int kPerPage = ChooseCharacterUI::kRolesPerPage;
// Slots 0 to 5 are in the layout, so the first added one has index 6.
constexpr int kSlotsOfLayout = 2 * kPerPage;
constexpr float kFrameScale = 0.6f;
constexpr float kNameMargin = 24;
constexpr engine::Color kDeletedTint{127, 127, 127};
constexpr int kLanguageWithoutTitles = 2;

}  // namespace

// Measures the layout's own frames, so that the gap between pages may differ from the gap between
// slots. Slot 7 lies 7 / 3 = 2 page steps and 7 % 3 = 1 slot step from the first.
Point CharacterContainer::slotOffset(int index) const {
  const auto distanceTo = [this](int slot) {
    return node(kFirstFrame + slot).getPositionX() - node(kFirstFrame).getPositionX();
  };
  return {index / kPerPage * distanceTo(kPerPage) + index % kPerPage * distanceTo(1), 0};
}

// For 9 slots it adds those with index 6, 7 and 8; for 6 or fewer it adds none. The count is kept
// for deleteCharacter, which removes the added ones.
void CharacterContainer::InitData(int slotCount) {
  mSlotCount = slotCount;
  for (int index = kSlotsOfLayout; index < slotCount; ++index) addExtraSlot(index);
}

void CharacterContainer::addExtraSlot(int index) {
  const Node& firstFrame = node(kFirstFrame);
  auto* frame = make<engine::NineSlice>("RoleSelect_Frame.png", firstFrame.getContentSize());
  frame->setPosition(firstFrame.getPosition() + slotOffset(index));
  addChild(frame, 0, kFirstFrame + index);
  addSprite(*this, "RoleSelect_lampstand.png", node(kFirstLampStand).getPosition() + slotOffset(index))
      .setTag(kExtraLampStands + index);
}

void CharacterContainer::addData(const obj_role& role) {
  // Taken before the push, so that it is the new record's index.
  const int index = getCharactersSize();
  mRoles.push_back(role);

  Node& slot = addNode(*this, node(kFirstFrame).getPosition() + slotOffset(index), index);
  // Without a template there is no portrait, but the slot still gets its captions and button and
  // can be selected.
  if (const RoleTpltCfg* type = RoleTpltCfg::getCfg(role.templateId)) {
    const Point name = node(kTemplate, kNamePlace).getPosition();
    engine::Sprite& portrait = addSprite(slot, type->character, {name.x, name.y * 0.94f});
    portrait.setAnchorPoint({0.5f, 0});
    if (deleteTimeOf(role) != 0) portrait.setColor(kDeletedTint);
  }
  addCaptions(slot, role);
  addButton(slot, index);
  showDeleteRoleTips(role, slot);
  // The screen thus has a selection as soon as the list has an entry.
  if (index == 0) setSelectRole(0);
}

void CharacterContainer::addCaptions(Node& slot, const obj_role& role) {
  const Point badge = node(kTemplate, kLevelPlace).getPosition();
  addSprite(slot, "RoleSelect_Lv.png", badge);
  outline(addLabel(slot, std::to_string(role.level), 30, {0, badge.y})).setAnchorPoint({0, 0.5f});

  const RoleTpltCfg* type = RoleTpltCfg::getCfg(role.templateId);
  if (type && MultiLanguageAdapter::Instance().getLanguageType() != kLanguageWithoutTitles) {
    const Point title = node(kTemplate, kTitlePlace).getPosition();
    addSprite(slot, "Creation_TopTextFrame.png", title).setScale(kFrameScale);
    addSprite(slot, type->textimage, title);
  }

  const Point name = node(kTemplate, kNamePlace).getPosition();
  engine::Sprite& band = addSprite(slot, "Creation_Title_Frame.png", name);
  band.setScale(kFrameScale);
  // A long name is set smaller, so that it stays on its band.
  if (engine::Label* label =
          UIMgr::CreateGxLabelTTF("personNameLabel", role.name, engine::anchor::kCenter, name, &slot))
    label->setMaxWidth(band.getContentSize().width * kFrameScale - kNameMargin);
}

// Selects on release, since a press may turn out to be a drag of the strip. A drag sets
// mIsDragging, and whatever ends the touch reads and clears it in one step, so that it does not
// spoil the next tap.
void CharacterContainer::addButton(Node& slot, int index) {
  CItemButton* button = CItemButton::create("Transparent.png");
  button->setScale(3.75f, 5.28f);
  button->addHandler(ControlEvent::DragInside, [this] { mIsDragging = true; });
  button->addHandler(ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                     [this, index](engine::Control*, ControlEvent event) {
                       // Comes first because it may select the first character of another page;
                       // the tapped character then has the last word.
                       mScreen->snapToPage();
                       const bool dragged = std::exchange(mIsDragging, false);
                       if (event == ControlEvent::TouchUpInside && !dragged) setSelectRole(index);
                     });
  slot.addChild(button, 0, index);
}

void CharacterContainer::showDeleteRoleTips(const obj_role& role, Node& slot) {
  // In 64 bits, so that the rounding below cannot overflow for a large number of seconds.
  constexpr std::int64_t kDay = std::int64_t{24} * 60 * 60;
  constexpr float kHeight = 40;
  constexpr int kDepth = 5;

  const int seconds = deleteTimeOf(role);
  if (seconds == 0) return;
  auto* box = make<engine::NineSlice>("DialogMain_New.png", engine::Size(227, 58));
  box->setPosition(0, kHeight);
  slot.addChild(box, kDepth);

  // Rounds up, so that the last hours still count as a day: 1 second gives 1, and 90000 seconds
  // give (90000 + 86399) / 86400 = 2.
  const std::string days = localText(kTextDays, static_cast<int>((seconds + kDay - 1) / kDay));
  const std::string text = localText(kTextDeletedIn) + Utils::sLabelSplitStr + days + Utils::sContentColorSplitStr +
                           "255,146,0" + Utils::sLabelSplitStr + localText(kTextDeletedInEnd);
  float width = 0;
  Node* line = UIMgr::createSomeColorLabel(text, engine::color::kWhite, &width);
  line->setPosition(-width / 2, kHeight);
  slot.addChild(line, kDepth);
}

void CharacterContainer::setSelectRole(int index) {
  // Also reached with an empty list, when the screen selects the first character of its page.
  if (index < 0 || index >= getCharactersSize()) return;
  node(kSelectionMark).setPosition(node(kFirstFrame).getPosition() + slotOffset(index));
  mScreen->setSelectedRole(mRoles[index]);
}

// Must run before InitData sets another count, since mSlotCount tells which added slots exist. The
// layout's six frames stay. The slots go before mRoles is cleared, because its size bounds the
// first loop.
void CharacterContainer::deleteCharacter() {
  for (int index = 0; index < getCharactersSize(); ++index) removeChildByTag(index);
  for (int index = kSlotsOfLayout; index < mSlotCount; ++index) {
    removeChildByTag(kFirstFrame + index);
    removeChildByTag(kExtraLampStands + index);
  }
  mRoles.clear();
}
