#include "uilogic/widgets/SetNotice.h"

#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "graph/Kit.h"
#include "uilogic/widgets/MaskingButton.h"

using namespace engine;

namespace {

constexpr float kFontSize = 22;
constexpr float kRowHeight = 32;
constexpr float kMargin = 78;    // the title's band and the foot, around the rows
constexpr float kInset = 40;     // the steps' left edge, from the dialog's
constexpr float kPartSpace = 8;  // about a space at the notice's size
constexpr Color kTitleColour{248, 146, 0};
constexpr Color kDimmed{50, 50, 50};
constexpr Color kDimmedEdge{145, 145, 145};  // keeps a dimmed line readable on the dark dialog, and still plainly dim

}  // namespace

Node& addSetNotice(Node& parent, int tag, float width, const std::string& title,
                   const std::vector<SetNoticeStep>& steps, MenuHandler close) {
  const float height = kRowHeight * static_cast<float>(steps.size()) + kMargin;
  const Size window = winSize();
  Node& notice = addNode(parent, {window.width / 2, window.height / 2}, tag);
  MaskingButton::createMaskingButton(&notice, {}, 0, kModalPriority);
  auto* background = make<NineSlice>("DialogMainBG.png", Size(width, height));
  background->setAnchorPoint(anchor::kCenter);
  notice.addChild(background);
  const Point topLeft{-width / 2, height / 2};
  addSprite(notice, "ArenaUI_TextFrame.png", topLeft + Point{60, -30});
  const Sprite& lastFrame = addSprite(notice, "ArenaUI_TextFrame.png", topLeft + Point{110, -30});
  // The title follows its two frames, a space after the second.
  addLabel(notice, title, kFontSize, {lastFrame.getBoundingBox().maxX() + kPartSpace, height / 2 - 30}, kTitleColour,
           {0, 0.5f});
  addSprite(notice, "TopLine_For2ndBG.png", {0, height / 2 - 65}).setScaleX(8);

  auto* closer = make<MenuItem>("Transparent.png", "Transparent.png", "Transparent.png");
  closer->setHandler(std::move(close), kSetNoticeCloser);
  // Stretched over the whole window from its picture's own size, so that a tap anywhere closes the notice.
  closer->setScale(window.width / closer->getContentSize().width, window.height / closer->getContentSize().height);
  auto* menu = make<Menu>(closer);
  menu->setPosition({});
  menu->setTouchPriority(kModalPriority - 1);
  notice.addChild(menu);

  for (std::size_t index = 0; index < steps.size(); ++index) {
    const SetNoticeStep& step = steps[index];
    const Point place = topLeft + Point{kInset, -81 - kRowHeight * static_cast<float>(index)};
    Label& goal = addLabel(notice, step.goal, kFontSize, place, step.reached ? step.goalColour : kDimmed, {0, 0.5f});
    // The bonus follows its goal a space apart, as the words of a line do.
    const float space = step.goal.empty() ? 0 : kPartSpace;
    Label& bonus = addLabel(notice, step.bonus, kFontSize, place + Point{goal.getContentSize().width + space, 0},
                            step.reached ? color::kWhite : kDimmed, {0, 0.5f});
    if (!step.reached) {
      outline(goal, kDimmedEdge);
      outline(bonus, kDimmedEdge);
    }
  }
  return notice;
}
