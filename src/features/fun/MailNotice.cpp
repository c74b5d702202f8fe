#include "features/fun/MailNotice.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "common/MultiLanguageAdapter.h"
#include "core/Tips.h"
#include "engine/base/Color.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "graph/Kit.h"
#include "uilogic/Huds.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/Joystick.h"
#include "uilogic/widgets/WritingTips.h"

namespace {

constexpr int kTextSentByMail = 66905;
constexpr const char* kHeldNotice = "heldPrizeMailed";
/// The notice's letters and the plate around them, as the tips draw them.
constexpr float kNoticeFontSize = WritingTips::kFontSize;
constexpr engine::Size kPlateMargin = WritingTips::kFailPadding;
/// How far apart the places tried for the notice over the town lie, and how far from the window's edges it keeps.
constexpr float kPlaceStep = 8;
constexpr float kEdgeMargin = 8;
/// More lines than these make a column, not a notice.
constexpr int kMostLines = 4;

bool shownInTheWindow(const engine::Node& node) {
  const engine::Point centre = node.convertToWorld(node.getContentSize().center());
  return node.isRunning() && node.isVisibleInTree() && engine::Rect({}, engine::winSize()).contains(centre);
}

/// What a notice over the town leaves in view: the words and buttons shown, the HUD's and the names over heads, and
/// the stick's ring, but not the tips.
void addWordsAndButtons(const engine::Node& node, std::vector<engine::Rect>& shown) {
  if (dynamic_cast<const WritingTips*>(&node)) return;
  if (const auto* stick = dynamic_cast<const Joystick*>(&node);
      stick && stick->ring() && shownInTheWindow(*stick->ring()))
    shown.push_back(stick->ring()->getWorldBoundingBox());
  const auto* label = dynamic_cast<const engine::Label*>(&node);
  const bool words = label && !label->getString().empty();
  if ((words || dynamic_cast<const engine::MenuItem*>(&node)) && shownInTheWindow(node))
    shown.push_back(node.getWorldBoundingBox());
  for (const engine::Node* child : node.getChildren()) addWordsAndButtons(*child, shown);
}

/// The room over the town in which the notice, in as few lines as leave a place clear, stands nearest the window's
/// middle over none of the words and buttons shown; none where every place covers some.
std::optional<engine::Rect> clearRoomOverTheTown(const std::string& text) {
  const engine::Scene* scene = engine::Director::get().getRunningScene();
  if (!scene) return std::nullopt;
  std::vector<engine::Rect> shown;
  addWordsAndButtons(*scene, shown);
  const engine::Size window = engine::winSize();
  const engine::Point middle = engine::Rect({}, window).center();
  engine::Label letters(text, kUiFont, kNoticeFontSize);
  const float oneLine = letters.getContentSize().width;
  for (int lines = 1; lines <= kMostLines; ++lines) {
    // The narrowest lines that hold the text in this many.
    float width = std::ceil(oneLine / static_cast<float>(lines));
    letters.setDimensions(lines == 1 ? engine::Size{} : engine::Size{width, 0});
    while (letters.getLineCount() > lines && width < oneLine) {
      width += kPlaceStep;
      letters.setDimensions({width, 0});
    }
    if (letters.getLineCount() != lines) continue;
    const engine::Size plate{letters.getContentSize().width + 2 * kPlateMargin.width,
                             letters.getContentSize().height + 2 * kPlateMargin.height};
    std::vector<engine::Point> places;
    for (float x = kEdgeMargin + plate.width / 2; x <= window.width - kEdgeMargin - plate.width / 2; x += kPlaceStep)
      for (float y = kEdgeMargin + plate.height / 2; y <= window.height - kEdgeMargin - plate.height / 2;
           y += kPlaceStep)
        places.push_back({x, y});
    std::ranges::sort(places, {}, [&](engine::Point at) { return std::hypot(at.x - middle.x, at.y - middle.y); });
    for (const engine::Point at : places) {
      const engine::Rect room({at.x - plate.width / 2, at.y - plate.height / 2}, plate);
      if (std::ranges::none_of(shown, [&](const engine::Rect& one) { return one.intersects(room); })) return room;
    }
  }
  return std::nullopt;
}

}  // namespace

const engine::NineSlice* windowFrameOf(const engine::Node& screen) {
  const engine::NineSlice* widest = nullptr;
  for (const engine::Node* child : screen.getChildren()) {
    const auto* frame = dynamic_cast<const engine::NineSlice*>(child);
    // A shade as wide as the window lies behind the window, not around it.
    if (frame && frame->getContentSize().width >= engine::winSize().width) frame = nullptr;
    if (!frame) frame = windowFrameOf(*child);
    if (frame && (!widest || frame->getContentSize().width > widest->getContentSize().width)) widest = frame;
  }
  return widest;
}

void tellPrizeMailed(const engine::Rect& room) {
  if (WritingTips* tips = uiMgr().getWritingTips()) {
    tips->showfail(localText(kTextSentByMail), room.center(), engine::color::kRed, room.size.width);
  }
}

void tellPrizeMailed() {
  const std::string text = localText(kTextSentByMail);
  // Over the town, which no screen covers, nothing holds the notice but the street between the HUD's buttons and the
  // names over heads.
  const TownHud* town = TownHud::current();
  if (town && town->isRunning() && town->getPosition() == engine::Point{} && !uiMgr().covers(*town)) {
    if (const std::optional<engine::Rect> room = clearRoomOverTheTown(text)) return tellPrizeMailed(*room);
  }
  failTip(text);
}

void tellHeldPrizeMailed(bool& held) {
  if (!std::exchange(held, false)) return;
  // A screen that closes is still in the scene as it leaves, and the town's HUD that it parked is not yet back: told
  // now, the notice would take the closing screen's panel for its room and stand over the town in that panel's narrow
  // lines, blind to the HUD. It is told on the next tick, over what is shown once the screen has gone.
  if (WritingTips* tips = uiMgr().getWritingTips()) tips->scheduleOnce(kHeldNotice, 0, [] { tellPrizeMailed(); });
}
