// The chat, with a line of the player's own and one of another player's, as after a word to the world.

#include "features/social/ChatingUI.h"
#include "protocol/messages/Chat.h"
#include "sweep/Openers.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"

ZORQ_SWEEP_OPENER(ChatingUI) {
  req_worldchat line;  // the world answers with the line and another player's
  line.text = "Who else is going to the woods?";
  Tcp::send(line);
  uiMgr().show<ChatingUI>();
}
