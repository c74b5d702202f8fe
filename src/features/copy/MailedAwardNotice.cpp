// The notice that a fight's award went by mail, told inside the result panel that shows the award, or in the town
// where no panel follows.

#include <algorithm>
#include <utility>

#include "common/MultiLanguageAdapter.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "features/copy/Copy.h"
#include "uilogic/Huds.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/WritingTips.h"

using namespace engine;

namespace {

constexpr int kTextSentByMail = 66905;
/// The gilt of a result panel's frame, which the notice keeps inside.
constexpr float kFrameGilt = 12;
constexpr float kNoticeSeconds = 2;  // as long as the tips layer shows it
constexpr const char* kNoticeGone = "mail notice gone";
constexpr const char* kNoticeInTheTown = "mail notice in the town";
/// How long the town shows bare before the notice is told over it: a screen that the server opens on the hero's
/// return (a team's room) comes within it, and the notice stands over that screen instead of ending under it.
constexpr float kTownSettles = 0.3f;

/// Whether the town shows with no screen over it.
bool townIsBare() {
  const TownHud* town = TownHud::current();
  return town && town->isRunning() && town->getPosition() == Point{} && !uiMgr().covers(*town);
}

}  // namespace

bool tellAwardMailedInside(Node& panel, const MailNoticeBand& band, TimerCallback gone) {
  WritingTips* tips = uiMgr().getWritingTips();
  if (!tips || !band.frame) return false;
  const Rect frame = band.frame->getWorldBoundingBox();
  float top = band.ceiling.value_or(frame.maxY() - kFrameGilt);
  for (const Node* words : band.above) {
    if (words && words->isVisible()) top = std::min(top, words->getWorldBoundingBox().minY());
  }
  float bottom = frame.minY() + kFrameGilt;
  for (const Node* button : band.below) {
    if (button && button->isVisible()) bottom = std::max(bottom, button->getWorldBoundingBox().maxY());
  }
  tips->showfail(localText(kTextSentByMail), {frame.center().x, (top + bottom) / 2}, color::kRed,
                 frame.size.width - 2 * kFrameGilt);
  panel.scheduleOnce(kNoticeGone, kNoticeSeconds, std::move(gone));
  return true;
}

bool mailNoticeStandsOver(const Node& panel) { return panel.isScheduled(kNoticeGone); }

void tellAwardMailedInTheTown() {
  WritingTips* tips = uiMgr().getWritingTips();
  if (!tips) return failTip(kTextSentByMail);
  enum class Stage { Settling, Standing, WaitingForTheTown };
  // Each frame until it has stood its time over the bare town, or is told over a screen.
  tips->schedule(kNoticeInTheTown, 0, [tips, stage = Stage::Settling, time = 0.0f](float seconds) mutable {
    const bool bare = townIsBare();
    const auto tell = [&] {
      failTip(kTextSentByMail);
      if (!bare) return tips->unschedule(kNoticeInTheTown);
      stage = Stage::Standing;
      time = 0;
    };
    switch (stage) {
      case Stage::Settling:
        // A screen that opens as he comes tells of what he came back to: the notice stands over it.
        if (!bare || (time += seconds) >= kTownSettles) tell();
        return;
      case Stage::Standing:
        if (bare && (time += seconds) >= kNoticeSeconds) return tips->unschedule(kNoticeInTheTown);
        // A screen that the player opened on it ends it: it is told afresh once the town shows bare again.
        if (!bare && !tips->failPlate()) stage = Stage::WaitingForTheTown;
        return;
      case Stage::WaitingForTheTown:
        if (bare) {
          stage = Stage::Settling;
          time = 0;
        } else if (!TownHud::current()) {
          tell();  // he left the town from that screen: over what shows now
        }
        return;
    }
  });
}
