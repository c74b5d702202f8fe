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
constexpr float kNoticeSeconds = WritingTips::kFailSeconds;  // as long as the tips layer shows it
constexpr const char* kNoticeGone = "mail notice gone";
constexpr const char* kNoticeInTheTown = "mail notice in the town";
/// How long the town shows bare before the notice is told over it: a screen that the server opens on the hero's
/// return (a team's room) comes within it, and the notice stands over that screen instead of ending under it.
constexpr float kTownSettles = 0.3f;
/// How long the notice waits for the town to show as the hero comes back, before it is told over what shows.
constexpr float kMostWaitForTheTown = 5;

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
  struct Notice {
    bool told = false;  ///< over the bare town, where it stands
    float time = 0;     ///< over the bare town, before it is told or since
    float waited = 0;   ///< for the town to show at all
  };
  // Each frame until it has stood its time over the bare town, or is told over a screen.
  tips->schedule(kNoticeInTheTown, 0, [tips, notice = Notice{}](float seconds) mutable {
    const TownHud* town = TownHud::current();
    if (!notice.told && !(town && town->isRunning()) && (notice.waited += seconds) < kMostWaitForTheTown) return;
    const bool bare = WritingTips::townIsBare();
    if (!bare) {
      // A screen that opens as he comes, or on the notice (a team's room, brought back by the server), tells of what
      // he came back to: the notice stands over it, afresh where the screen ended it.
      if (notice.told && tips->failPlate()) return;
      failTip(kTextSentByMail);
      return tips->unschedule(kNoticeInTheTown);
    }
    notice.time += seconds;
    if (notice.told && notice.time >= kNoticeSeconds) return tips->unschedule(kNoticeInTheTown);
    if (notice.told || notice.time < kTownSettles) return;
    failTip(kTextSentByMail);
    notice.told = true;
    notice.time = 0;
  });
}
