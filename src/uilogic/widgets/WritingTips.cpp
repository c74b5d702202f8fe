#include "uilogic/widgets/WritingTips.h"

#include <cmath>

#include "config/system/SeparateValues.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/sprites/SpriteFrame.h"
#include "graph/Kit.h"

using namespace engine;

namespace {

constexpr float kFontSize = 30;
constexpr float kFailSeconds = 2;
constexpr float kRiseSeconds = 1.2f;
constexpr float kLineGapSeconds = 0.5f;
constexpr Point kRise{0, 120};
constexpr int kFailDepth = 10;
/// Around the fail tip's letters, and how much of what lies behind shows through.
constexpr engine::Size kFailPadding{36, 16};
constexpr int kFailBackdropOpacity = 230;
constexpr const char* kFailPlate = "ui_tooltip.png";
constexpr const char* kNextLine = "nextLine";

Point orCenter(Point point) { return std::abs(point.x) < 1e-7f ? screenCenter() : point; }

Label& addTip(Node& parent, const std::string& text, Point position, Color color) {
  return outline(addLabel(parent, text, kFontSize, position, color));
}

TimedAction* riseAndGo(Point from) {
  return act::sequence({act::moveTo(kRiseSeconds, from + kRise), act::removeSelf()});
}

}  // namespace

void WritingTips::showWritingTips(const std::string& text, bool isSuccess, Point point, bool showAtOnce,
                                  bool startSchedule) {
  if (!isSuccess) {
    showfail(text, point, color::kRed);
  } else if (showAtOnce) {
    showsucceed(text, point);
  } else {
    handleShowSucceedTips(text, point, startSchedule);
  }
}

void WritingTips::showfail(const std::string& text, Point point, Color color) {
  if (!mFailLabel) {
    // Without the theme's sheet, as in a bare test of the rules, the tip goes without its plate.
    mFailBackdrop = SpriteFrame::exists(kFailPlate) ? &addSlice(*this, kFailPlate, {}) : &addNode(*this);
    mFailBackdrop->setDepth(kFailDepth);
    mFailBackdrop->setOpacity(kFailBackdropOpacity);
    mFailLabel = &addTip(*this, {}, {}, color);
    mFailLabel->setDepth(kFailDepth);
    mFailLabel->setMaxWidth(winSize().width - 2 * kFailPadding.width);
  }
  mFailLabel->setString(text);
  mFailLabel->setColor(color);
  mFailLabel->setPosition(orCenter(point));
  mFailLabel->setVisible(true);
  const Size letters = mFailLabel->getBoundingBox().size;
  mFailBackdrop->setContentSize({letters.width + 2 * kFailPadding.width, letters.height + 2 * kFailPadding.height});
  mFailBackdrop->setPosition(mFailLabel->getPosition());
  mFailBackdrop->setVisible(true);
  scheduleOnce("hide", kFailSeconds, [this] {
    mFailLabel->setVisible(false);
    mFailBackdrop->setVisible(false);
  });
}

void WritingTips::showsucceed(const std::string& text, Point point) {
  addTip(*this, text, orCenter(point), color::kYellow).runAction(riseAndGo(screenCenter()));
}

void WritingTips::showSameColorLabelTips(const std::vector<std::string>& texts, const std::vector<Color>& colors,
                                         Point point) {
  Node& row = addNode(*this);
  float width = 0;
  for (size_t i = 0; i < texts.size(); ++i) {
    Label& label = addTip(row, texts[i], {width, 0}, i < colors.size() ? colors[i] : color::kYellow);
    label.setAnchorPoint(anchor::kLeft);
    width += label.getContentSize().width;
  }
  row.setPosition(point.x - width / 2, point.y);
  row.runAction(riseAndGo(row.getPosition()));
}

void WritingTips::showWritingTips(const std::vector<std::string>& texts, float delay,
                                  const std::vector<Color>& colors) {
  for (Node* child : getChildren()) {
    if (child != mFailLabel && child != mFailBackdrop) removeChild(child);
  }
  // Each line's label is made as its turn comes, so that a long list holds the labels of a few lines at a time.
  mLines.clear();
  for (size_t i = 0; i < texts.size(); ++i)
    mLines.push_back({texts[i], colors.size() == texts.size() ? colors[i] : color::kYellow});
  unschedule(kNextLine);
  if (!mLines.empty()) scheduleOnce(kNextLine, delay, [this] { riseNextLine(); });
}

void WritingTips::riseNextLine() {
  if (mLines.empty()) return;
  addTip(*this, mLines.front().text, screenCenter(), mLines.front().color).runAction(riseAndGo(screenCenter()));
  mLines.pop_front();
  if (!mLines.empty()) scheduleOnce(kNextLine, kLineGapSeconds, [this] { riseNextLine(); });
}

void WritingTips::handleShowSucceedTips(const std::string& text, Point point, bool startSchedule) {
  mSucceedTips.push_back({text, point});
  if (startSchedule) {
    starCheckShowSucceedTipsSchedule();
  } else if (mSucceedTips.size() == 1) {
    checkShowSucceedTips();
    stopCheckShowSucceedTipsSchedule();
    starCheckShowSucceedTipsSchedule();
  }
}

void WritingTips::starCheckShowSucceedTipsSchedule() {
  schedule(&WritingTips::checkShowSucceedTips, SeparateValues::sTipsIntervalTime);
}

void WritingTips::stopCheckShowSucceedTipsSchedule() { unschedule(&WritingTips::checkShowSucceedTips); }

void WritingTips::checkShowSucceedTips() {
  if (mSucceedTips.empty()) {
    stopCheckShowSucceedTipsSchedule();
    return;
  }
  showsucceed(mSucceedTips.front().text, mSucceedTips.front().point);
  mSucceedTips.pop_front();
}
