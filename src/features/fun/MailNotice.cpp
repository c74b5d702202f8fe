#include "features/fun/MailNotice.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "common/MultiLanguageAdapter.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/base/Color.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "graph/Graph.h"
#include "graph/Kit.h"
#include "uilogic/Huds.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/Joystick.h"
#include "uilogic/widgets/WritingTips.h"

namespace {

constexpr int kTextSentByMail = 66905;
constexpr const char* kHeldNotice = "heldPrizeMailed";
constexpr const char* kHeldNotices = "heldNotices";
/// How long a notice told over the town stands before the next, as long as a fail tip stands.
constexpr float kNoticeSeconds = 2;
/// How often a tip held for the town looks whether the lines rising there have gone, and for how long at most: a new
/// level's lines take about five seconds.
constexpr float kRisesLook = 0.2f;
constexpr float kMostWaitForTheRises = 8;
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

/// What the figures that the scene shows in the window take of it: the hero's whole body, and the bodies of his partner
/// and the town's people, or only their heads where `headsOfOthers`.
void addFigures(const engine::Node& node, bool headsOfOthers, std::vector<engine::Rect>& taken) {
  if (const auto* figure = dynamic_cast<const Graph*>(&node);
      figure && figure->isRunning() && figure->isVisibleInTree()) {
    engine::Rect body = figure->getFigureArea();
    if (headsOfOthers && figure != World::mMainRole && figure->getHeadArea().size.width > 0)
      body = figure->getHeadArea();
    if (body.size.width > 0 && body.intersects(engine::Rect({}, engine::winSize()))) taken.push_back(body);
  }
  for (const engine::Node* child : node.getChildren()) addFigures(*child, headsOfOthers, taken);
}

/// Whether a tip rises on a layer of tips of the scene, as the town's lines that a new level raised do.
bool tipsRise(const engine::Node& scene) {
  return std::ranges::any_of(scene.getChildren(), [](const engine::Node* layer) {
    return dynamic_cast<const WritingTips*>(layer) && layer->isVisible() &&
           std::ranges::any_of(layer->getChildren(), [](const engine::Node* tip) {
             return dynamic_cast<const engine::Label*>(tip) && tip->isVisible() && tip->getActionCount() > 0;
           });
  });
}

/// The room over the town in which the notice, in as few lines as leave a place clear, stands nearest the window's
/// middle over none of the words and buttons shown, nor over the boxes `spared`; none where every place covers some.
std::optional<engine::Rect> clearRoomOverTheTown(const std::string& text,
                                                 const std::vector<engine::Rect>& spared = {}) {
  const engine::Scene* scene = engine::Director::get().getRunningScene();
  if (!scene) return std::nullopt;
  std::vector<engine::Rect> shown = spared;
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

/// The room over the town in which `text` stands off the figures of the street, or failing that off the hero's body
/// and the faces of the others, or failing that off only the words and buttons shown (clearRoomOverTheTown).
std::optional<engine::Rect> roomOverTheTown(const std::string& text) {
  const engine::Scene* scene = engine::Director::get().getRunningScene();
  if (!scene) return std::nullopt;
  for (const bool headsOfOthers : {false, true}) {
    std::vector<engine::Rect> figures;
    addFigures(*scene, headsOfOthers, figures);
    if (std::optional<engine::Rect> room = clearRoomOverTheTown(text, figures)) return room;
  }
  return clearRoomOverTheTown(text);
}

/// The tip that stands on the layer, a refusal or a notice, with its plate beside it; null where none does. Those
/// that rise carry their plates, and move.
const engine::Label* standingTip(const WritingTips& layer) {
  for (const engine::Node* child : layer.getChildren()) {
    const auto* tip = dynamic_cast<const engine::Label*>(child);
    if (!tip || !tip->isVisible() || tip->getString().empty() || tip->getActionCount() > 0) continue;
    const engine::Point centre = tip->getWorldBoundingBox().center();
    if (std::ranges::any_of(layer.getChildren(), [&](const engine::Node* plate) {
          return dynamic_cast<const engine::NineSlice*>(plate) && plate->isVisible() &&
                 plate->getWorldBoundingBox().contains(centre);
        }))
      return tip;
  }
  return nullptr;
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

namespace {

/// Whether the town is shown with no screen over it.
bool overTheBareTown() {
  const TownHud* town = TownHud::current();
  return town && town->isRunning() && town->getPosition() == engine::Point{} && !uiMgr().covers(*town);
}

/// Tells the first of `tips`, and the rest and the mail notice after it (tellHeldNotices), `waited` seconds after they
/// were first due.
void tellInTurn(std::vector<std::string> tips, bool mailed, float waited = 0) {
  WritingTips* layer = uiMgr().getWritingTips();
  if (!layer) return;
  if (tips.empty()) {
    if (mailed) tellPrizeMailed();
    return;
  }
  // The street of the town leaves a tip no clear way up between the HUD's buttons, the names and the hero, who stands
  // in the middle of it: it stands where it spares them, as the mail notice does, and the next waits for it. The lines
  // that rise over the town, as those of a level reached while the screen was open, go first: one that stood in their
  // way would be pushed down under them, onto what it spares.
  const bool overTheTown = overTheBareTown();
  if (const engine::Scene* scene = engine::Director::get().getRunningScene();
      overTheTown && scene && tipsRise(*scene) && waited < kMostWaitForTheRises) {
    layer->scheduleOnce(kHeldNotices, kRisesLook,
                        [tips = std::move(tips), mailed, waited] { tellInTurn(tips, mailed, waited + kRisesLook); });
    return;
  }
  const std::string tip = tips.front();
  tips.erase(tips.begin());
  const std::optional<engine::Rect> room = overTheTown ? roomOverTheTown(tip) : std::nullopt;
  if (!room) {
    uiMgr().showPromptTips(tip, true, {}, false, true);
    return tellInTurn(std::move(tips), mailed);
  }
  layer->showfail(tip, room->center(), engine::color::kYellow, room->size.width);
  if (tips.empty() && !mailed) return;
  layer->scheduleOnce(kHeldNotices, kNoticeSeconds, [tips = std::move(tips), mailed] { tellInTurn(tips, mailed); });
}

}  // namespace

void tellPrizeMailed() {
  const std::string text = localText(kTextSentByMail);
  // Over the town, which no screen covers, nothing holds the notice but the street between the HUD's buttons, the
  // names over heads and the people who walk it.
  if (overTheBareTown()) {
    if (const std::optional<engine::Rect> room = roomOverTheTown(text)) return tellPrizeMailed(*room);
  }
  failTip(text);
}

namespace {

/// Moves the tip that stands as a screen closes over the town (tellHeldPrizeMailed).
void carryTheStandingTip() {
  WritingTips* layer = uiMgr().getWritingTips();
  if (!layer) return;
  const engine::Label* standing = standingTip(*layer);
  if (!standing) return;
  // Told in the closing screen's panel, it would stand on where that panel was, over the town that it no longer tells
  // of: it moves, on the next tick, to where it covers nothing there, for its seconds afresh.
  layer->scheduleOnce(kHeldNotice, 0, [text = standing->getString(), color = standing->getColor()] {
    WritingTips* tips = uiMgr().getWritingTips();
    const engine::Label* still = tips ? standingTip(*tips) : nullptr;
    if (!still || still->getString() != text || !overTheBareTown()) return;
    if (const std::optional<engine::Rect> room = roomOverTheTown(text))
      tips->showfail(text, room->center(), color, room->size.width);
  });
}

}  // namespace

void tellHeldPrizeMailed(bool& held) {
  if (!std::exchange(held, false)) return carryTheStandingTip();
  // A screen that closes is still in the scene as it leaves, and the town's HUD that it parked is not yet back: told
  // now, the notice would take the closing screen's panel for its room and stand over the town in that panel's narrow
  // lines, blind to the HUD. It is told on the next tick, over what is shown once the screen has gone.
  if (WritingTips* tips = uiMgr().getWritingTips()) tips->scheduleOnce(kHeldNotice, 0, [] { tellPrizeMailed(); });
}

void tellHeldNotices(std::vector<std::string>& tips, bool& mailed) {
  std::vector<std::string> held = std::exchange(tips, {});
  const bool mail = std::exchange(mailed, false);
  if (held.empty() && !mail) return carryTheStandingTip();
  // On the next tick, as tellHeldPrizeMailed, over what is shown once the screen has gone.
  if (WritingTips* layer = uiMgr().getWritingTips())
    layer->scheduleOnce(kHeldNotices, 0, [held = std::move(held), mail] { tellInTurn(held, mail); });
}
