#include "features/fun/MailNotice.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/MultiLanguageAdapter.h"
#include "core/Tips.h"
#include "engine/base/Color.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"
#include "uilogic/Huds.h"
#include "uilogic/UIMgr.h"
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

/// Whether a tip rises on a layer of tips of the scene, as the town's lines that a new level raised do.
bool tipsRise(const engine::Node& scene) {
  return std::ranges::any_of(scene.getChildren(), [](const engine::Node* layer) {
    return dynamic_cast<const WritingTips*>(layer) && layer->isVisible() &&
           std::ranges::any_of(layer->getChildren(), [](const engine::Node* tip) {
             return dynamic_cast<const engine::Label*>(tip) && tip->isVisible() && tip->getActionCount() > 0;
           });
  });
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
  if (!overTheTown) {
    uiMgr().showPromptTips(tip, true, {}, false, true);
    return tellInTurn(std::move(tips), mailed);
  }
  // The tips find it room in the street, off the HUD's words and the names, over as little of the figures as they can.
  layer->showfail(tip, {}, engine::color::kYellow);
  if (tips.empty() && !mailed) return;
  layer->scheduleOnce(kHeldNotices, kNoticeSeconds, [tips = std::move(tips), mailed] { tellInTurn(tips, mailed); });
}

}  // namespace

void tellPrizeMailed() {
  // Over the town, which no screen covers, the tips find it room in the street between the HUD's buttons and the names
  // over heads.
  failTip(localText(kTextSentByMail));
}

namespace {

/// Moves the tip that stands as a screen closes over the town (tellHeldPrizeMailed).
void carryTheStandingTip() {
  WritingTips* layer = uiMgr().getWritingTips();
  if (!layer) return;
  const engine::Label* standing = standingTip(*layer);
  if (!standing) return;
  // Told in the closing screen's panel, it would stand on where that panel was, over the town that it no longer tells
  // of: it moves, on the next tick, to where the tips stand a refusal over the town, for its seconds afresh.
  layer->scheduleOnce(kHeldNotice, 0, [text = standing->getString(), color = standing->getColor()] {
    WritingTips* tips = uiMgr().getWritingTips();
    const engine::Label* still = tips ? standingTip(*tips) : nullptr;
    if (!still || still->getString() != text || !overTheBareTown()) return;
    tips->showfail(text, {}, color);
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
