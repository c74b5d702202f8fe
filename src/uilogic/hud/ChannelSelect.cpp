/*
 * Shows a scrolling list of buttons, one for each entry of the line list, and asks for a change of
 * line when one is tapped. On entering, the screen reads the list once and hands it to a
 * container, which lays out its buttons and labels and is scrolled by a view over the panel. A
 * button's touch events then decide between a tap, which sends the request and closes the screen,
 * and a scroll, which only restores the button's picture.
 */
#include "uilogic/hud/ChannelSelect.h"

#include "common/MultiLanguageAdapter.h"
#include "common/Utils.h"
#include "core/World.h"
#include "core/role/OtherRoleMgr.h"
#include "engine/widgets/ScrollView.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;

ZORQ_SCREEN(ChannelSelect, .layout = "ChannelSelect.layout", .depth = 255);

namespace {

// A button and its label add the same index to their first tags, so the two ranges stay apart for
// up to 2000 lines.
enum Tag { kRoot = 1000, kPanel = 1100, kFirstButton = 2000, kFirstLabel = 4000 };
enum TextId { kTextLine = 66233, kTextBusy = 66234 };

constexpr Size kPage{284, 310};
constexpr Point kViewOffset{-135, -157};  // from the panel
constexpr int kColumns = 2;
constexpr int kRows = 5;
constexpr float kFontSize = 22;
constexpr const char* kNormalImage = "ChannelBtn_Normal.png";
constexpr const char* kPressedImage = "ChannelBtn_Clicked.png";

/// The buttons, on as many whole pages as they need.
class ChannelContainer : public engine::Layer {
 public:
  ChannelContainer(ChannelSelect* chooser, const std::vector<bool>& busyLines) : mChooser(chooser) {
    // The pages round up: 10 lines give (10 + 9) / 10 = 1 page, 11 give 2 and none gives a height
    // of 0. The size must be set before the buttons are made, as createControl() measures their
    // rows down from its top.
    const int lines = static_cast<int>(busyLines.size());
    const int pages = (lines + kColumns * kRows - 1) / (kColumns * kRows);
    setContentSize({kPage.width, kPage.height * pages});
    for (int index = 0; index < lines; ++index) createControl(index, busyLines[index]);
  }

 private:
  void createControl(int index, bool busy) {
    CItemButton* button = CItemButton::create(kNormalImage);
    button->setTouchPriority(kModalPriority);
    button->addHandler(ControlEvent::TouchDown, {this, &ChannelContainer::onReceiveTouchDownClicked});
    button->addHandler(ControlEvent::DragInside, {this, &ChannelContainer::onReceiveDragInsideClicked});
    button->addHandler(ControlEvent::TouchUpInside, {this, &ChannelContainer::onReceiveTouchUpInsideClicked});
    button->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                       {this, &ChannelContainer::onReceiveTouchUpOutsideClicked});

    const float width = button->getBoundingBox().size.width;
    // The width that the columns leave is split evenly into the gaps beside and between them. For
    // a button 130 wide each gap is (284 - 260) / 3 = 8, the stride 138 and the centres lie at 73
    // and 211.
    const float stride = width + (kPage.width - kColumns * width) / (kColumns + 1);
    const int row = index / kColumns;
    const Point place(kPage.width / 2 + stride * (index % kColumns - 0.5f),
                      getContentSize().height - kPage.height / kRows * (row + 0.5f));
    button->setPosition(place);
    addChild(button, 0, kFirstButton + index);

    const std::string text =
        Utils::makeStr("%d%s%s", index + 1, localText(kTextLine), busy ? localText(kTextBusy) : std::string());
    Label& label = outline(addLabel(*this, text, kFontSize, place));
    label.setMaxWidth(width - kFontSize);
    label.setTag(kFirstLabel + index);
  }

  static void showImage(Node* button, const char* image) {
    static_cast<CItemButton*>(button)->getBackgroundSprite()->setImage(image);
  }

  void onReceiveTouchDownClicked(Node* button) { showImage(button, kPressedImage); }
  void onReceiveDragInsideClicked() { mDragged = true; }

  void onReceiveTouchUpOutsideClicked(Node* button) {
    showImage(button, kNormalImage);
    mDragged = false;
  }

  void onReceiveTouchUpInsideClicked(Node* button) {
    // One flag serves all the buttons; the handler for a touch lifted outside also clears it, so
    // that the next tap counts again.
    if (mDragged) return onReceiveTouchUpOutsideClicked(button);
    World::mOtherRoleMgr->reqChangeLine(button->getTag() - kFirstButton + 1);
    mChooser->onMenuItemClose();
  }

  ChannelSelect* mChooser;
  bool mDragged = false;  // the finger is scrolling, not tapping
};

class ChannelView : public ScrollView {
 public:
  explicit ChannelView(ChannelContainer* buttons) : ScrollView(kPage, buttons) {
    setDirection(ScrollDirection::Vertical);
    setTouchPriority(kModalPriority - 1);  // before the buttons, which swallow
    scrollToStart();
  }
};

}  // namespace

ChannelSelect::ChannelSelect() {
  on("onMenuItemClose", &ChannelSelect::onMenuItemClose);
  answerKeys("", "onMenuItemClose");  // Escape closes it, as its close button does
  blockTouchesBehind();
}

void ChannelSelect::onEnter() {
  UILayer::onEnter();
  initControl();
}

void ChannelSelect::initControl() {
  auto* view = make<ChannelView>(make<ChannelContainer>(this, World::mOtherRoleMgr->getLineList()));
  // Goes through world space, so that the offset applies in this layer's coordinates whatever node
  // the panel hangs from.
  view->setPosition(convertToLocal(node(kRoot, kPanel).getWorldPosition()) + kViewOffset);
  addChild(view);
}

void UIMgr::showChannelSelect() { show<ChannelSelect>(); }
