/*
 * Fills and hides the dialog that a derived screen opens with a title and award items. A fill
 * throws away the previous award list, centres the dialog, builds a new scroll view and, when the
 * awards outnumber the lines of the frame, starts a schedule that matches the arrows to the scroll
 * offset. The list is a child of the screen rather than of the dialog, so parking the dialog
 * leaves it standing and it has to be destroyed separately.
 */
#include "features/kingswar/KingsWarScreen.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "common/StringTokenizer.h"
#include "config/role/ItemCfg.h"
#include "engine/base/Diagnostics.h"
#include "engine/widgets/ScrollView.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

constexpr int kDialogDepth = 300;
constexpr int kAwardNodeDepth = 320;
constexpr int kAwardListDepth = 350;
constexpr float kAwardNodeDrop = 20;
constexpr float kItemFontSize = 22;
constexpr float kDividerDrop = 15;
constexpr float kDividerScale = 0.5f;
constexpr int kLinesShown = 4;  // with more, the arrows follow the list
constexpr float kArrowSeconds = 0.2f;

}  // namespace

ScrollView* KingsWarScreen::awardList() const { return dynamic_cast<ScrollView*>(getChildByTag(kAwardList)); }

void KingsWarScreen::destroyAwardScroll() {
  if (Node* list = getChildByTag(kAwardList)) list->removeFromParent();
}

void KingsWarScreen::showUpSpr(bool shown) { node(kDialog, kUpArrow).setVisible(shown); }

void KingsWarScreen::showDownSpr(bool shown) { node(kDialog, kDownArrow).setVisible(shown); }

void KingsWarScreen::HideGotoDialog() { park(node(kDialog)); }

void KingsWarScreen::fillDialog(const std::string& title, const std::string& items) {
  if (mAwardNode) mAwardNode->removeFromParent();
  mAwardNode = nullptr;
  destroyAwardScroll();
  // Ends the ticks of the previous fill; a short list starts none of its own, and old ticks would
  // go on setting its arrows.
  unschedule("arrows");

  Node& dialog = node(kDialog);
  dialog.setDepth(kDialogDepth);
  // The dialog has to stand in its place before the frame's world position is read for the list.
  dialog.setPosition(screenCenter());
  label(kDialog, kDialogTitle).setString(title);

  std::vector<const ItemCfgDef*> awards;
  for (const std::string& part : StrSpilt(items, ";")) {
    const int id = std::atoi(part.c_str());
    if (const ItemCfgDef* item = ItemCfg::getCfg(id)) {
      awards.push_back(item);
    } else if (id != 0) {
      engine::reportFault("item.ini has no row {}, an award of the kings' war", id);
    }
  }
  // Rows are laid from the bottom up, so ascending quality puts the best at the top; among equals,
  // the later in the text stands higher.
  std::stable_sort(awards.begin(), awards.end(),
                   [](const ItemCfgDef* a, const ItemCfgDef* b) { return a->ReadInt("qua") < b->ReadInt("qua"); });

  const Node& anchor = node(kDialog, kAwardAnchor);
  mAwardNode = &addNode(dialog, anchor.getPosition() - Point(0, kAwardNodeDrop));
  mAwardNode->setDepth(kAwardNodeDepth);

  const Node& frame = node(kDialog, kAwardFrame);
  const Size view = frame.getContentSize();
  const float line = view.height / kLinesShown;
  const float height = line * static_cast<float>(awards.size());
  auto* content = make<Layer>();
  content->setContentSize({view.width, height});
  for (std::size_t i = 0; i < awards.size(); ++i) {
    // An eighth of the view is half a line, as four lines fill it: in a view 200 high the rows sit
    // at 25, 75, 125 and so on.
    const float y = view.height / 8 + static_cast<float>(i) * line;
    addLabel(*content, awards[i]->ReadStr("name"), kItemFontSize, {view.width / 2, y},
             UIMgr::getColorfromInI(awards[i]->ReadInt("qua")))
        .setMaxWidth(view.width - 8);
    addSprite(*content, "Attri_CutoffLine.png", {view.width / 2, y - kDividerDrop}).setScaleX(kDividerScale);
  }
  auto* list = make<ScrollView>(view, content);
  list->setContainerSize({view.width, height});
  list->setDirection(ScrollDirection::Vertical);
  list->setPosition(frame.getWorldPosition());
  // Six awards in a view 200 high make 300, so the first lines show at offset -100 and the last at
  // 0. Two awards make 100, and an offset of +100 hangs them from the upper edge.
  mAwardListTop = view.height - height;
  list->setContentOffset({0, mAwardListTop});
  list->setRestOffset({0, mAwardListTop});
  addChild(list, kAwardListDepth, kAwardList);
  list->setTouchEnabled(true);

  showUpSpr(false);
  showDownSpr(false);
  if (static_cast<int>(awards.size()) > kLinesShown) {
    updateFliping(0);
    schedule("arrows", kArrowSeconds, [this] { updateFliping(kArrowSeconds); });
  }
}

void KingsWarScreen::updateFliping(float /*seconds*/) {
  // A tick may find no list, as destroying the list leaves the schedule running.
  const ScrollView* list = awardList();
  if (!list) return;
  const float y = list->getContentOffset().y;
  const float top = list->getRestOffset().y;
  if (y <= top) {
    showDownSpr(true);
    showUpSpr(false);
  } else if (y < 0) {
    showDownSpr(true);
    showUpSpr(true);
  } else {
    showDownSpr(false);
    showUpSpr(true);
  }
}
