/*
 * Shows a short run of story lines one at a time over a backdrop, then closes itself. showNewbie
 * picks the opening or closing set, showLines queues its texts, and setShow plays one line and
 * calls itself again when that line has faded. The label must exist before any line is shown,
 * which Init sees to.
 */
#include "features/guide/NewBie.h"

#include "common/MultiLanguageAdapter.h"
#include "engine/actions/Actions.h"
#include "features/guide/Guide.h"
#include "uilogic/UIMgr.h"

using namespace engine;

ZORQ_SCREEN(NewBie, .depth = 180);

namespace {

constexpr int kTextOpening = 20401;
constexpr int kTextClosing = 20404;
constexpr int kLineCount = 3;

constexpr const char* kBackdrop = "newplayer_black.png";
constexpr float kBackdropScale = 100000;
constexpr float kFontSize = 30;
constexpr float kFadeSeconds = 0.5f;
constexpr float kRestSeconds = 1;

}  // namespace

bool NewBie::init() {
  if (!UILayer::init()) return false;
  Init();
  return true;
}

void NewBie::Init() {
  auto* backdrop = make<MenuItem>(kBackdrop, kBackdrop, kBackdrop, MenuHandler(this, &NewBie::onMenuClicked));
  backdrop->setScale(kBackdropScale);
  auto* menu = make<Menu>(backdrop);
  menu->setPosition(screenCenter());
  addChild(menu);
  mLabel = &addLabel(*this, "  ", kFontSize, screenCenter());
}

void NewBie::showBeginDialog() { showLines(kTextOpening); }

void NewBie::showEndDialog() { showLines(kTextClosing); }

void NewBie::showLines(int firstTextId) {
  // The ids are consecutive: 20401 to 20403 for the opening, 20404 to 20406 for the closing.
  for (int line = 0; line < kLineCount; ++line) mLines.push_back(localText(firstTextId + line));
  setShow();
}

void NewBie::setShow() {
  mLabel->stopAllActions();
  // mStarted counts the lines begun, so with three lines the fourth call closes the screen.
  if (mStarted >= mLines.size()) return close();

  mLabel->setString(mLines[mStarted++]);
  mLabel->runAction(act::sequence({act::fadeIn(kFadeSeconds), act::fadeTo(kRestSeconds, kOpaque),
                                   act::fadeOut(kFadeSeconds), act::call([this] { setShow(); })}));
}

void showNewbie(bool begin) {
  uiMgr().show<NewBie>([begin](NewBie& story) { begin ? story.showBeginDialog() : story.showEndDialog(); });
}
