/*
 * Finds controls of the open chat screen by walking its node tree and testing each node's type and
 * whether it is on the screen. Both searches give null without a chat screen and otherwise keep
 * the last match.
 */
#include "support/game/Chat.h"

#include "engine/widgets/EditBox.h"
#include "engine/widgets/MenuItem.h"
#include "features/social/ChatTableViewCell.h"
#include "features/social/ChatingUI.h"
#include "support/Finders.h"
#include "uilogic/UIMgr.h"

namespace test {

engine::EditBox* chatInput() {
  ChatingUI* chat = uiMgr().find<ChatingUI>();
  if (!chat) return nullptr;
  engine::EditBox* line = nullptr;
  for (engine::Node* node : allNodes(*chat)) {
    auto* box = dynamic_cast<engine::EditBox*>(node);
    if (box && isOnScreen(*box)) line = box;
  }
  return line;
}

engine::MenuItem* otherPlayersHeadInTheChat() {
  ChatingUI* chat = uiMgr().find<ChatingUI>();
  if (!chat) return nullptr;
  engine::MenuItem* head = nullptr;
  for (engine::Node* node : allNodes(*chat)) {
    auto* item = dynamic_cast<engine::MenuItem*>(node);
    if (!item || !item->isEnabled() || !isOnScreen(*item)) continue;
    // Only an item somewhere below a chat cell counts, so the screen's other buttons are passed
    // over.
    for (engine::Node* above = item->getParent(); above; above = above->getParent()) {
      if (dynamic_cast<ChatTableViewCell*>(above)) head = item;
    }
  }
  return head;
}

}  // namespace test
