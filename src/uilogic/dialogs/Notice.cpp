/*
 * Shows a text in a scrolling window, built as the notice enters the scene. NoticeContainer wraps
 * the text and takes on its height; initControl then sizes the scrolled area from that height, so
 * setDesc has to come first.
 */
#include "uilogic/dialogs/Notice.h"

#include <algorithm>

#include "engine/widgets/ScrollView.h"

using namespace engine;

ZORQ_SCREEN(Notice, .layout = "Notice.layout", .depth = 500);

namespace {

constexpr Size kWindow{560, 420};
// The window spans -260 to 300 across, so text 520 wide from its left edge spans -260 to 260.
constexpr Point kWindowCorner{-260, -210};  // from the centre of the screen
constexpr float kTextWidth = 520;           // which puts the text in the middle
constexpr float kFontSize = 18;
constexpr int kWindowDepth = 164;

}  // namespace

NoticeContainer::NoticeContainer() : mLabel(&addLabel(*this, {}, kFontSize, {}, color::kWhite, anchor::kTopLeft)) {
  mLabel->setDimensions({kTextWidth, 0});
  setContentSize({});
}

void NoticeContainer::setDesc(const std::string& text) {
  mLabel->setString(text);
  setContentSize(mLabel->getContentSize());
  // The label hangs from its top left corner, so it is raised by its own height to fill the
  // container from 0 up.
  mLabel->setPositionY(getContentSize().height);
}

Notice::Notice() {
  blockTouchesBehind();
  on("onMenuItemConfirmBtnClicked", [this] { close(); });
  answerKeys("onMenuItemConfirmBtnClicked", "onMenuItemConfirmBtnClicked");
}

void Notice::onEnter() {
  UILayer::onEnter();
  initControl();
}

void Notice::initControl() {
  auto* text = make<NoticeContainer>();
  text->setDesc(mText);
  // A text 300 high gets an area of 420 and is raised by 120 to start at the top; one 1000 high
  // gets 1000 and stays at 0.
  const float height = std::max(text->getContentSize().height, kWindow.height);
  text->setPositionY(height - text->getContentSize().height);

  auto* window = make<ScrollView>(kWindow);
  window->setDirection(ScrollDirection::Vertical);
  window->setContainerSize({kWindow.width, height});
  window->scrollToStart();
  window->addChild(text);
  window->setPosition(screenCenter() + kWindowCorner);
  window->setTouchPriority(kModalPriority);  // or the mask would keep it from scrolling
  addChild(window, kWindowDepth);
}
