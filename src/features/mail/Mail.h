#pragma once

// What the rest of the game may name of the mailbox; the other headers of this folder are the mailbox's own. The
// manager (MailMgr::mCurrent) answers the server and tells the screen and the town HUD itself, so no neighbour needs
// it.

#include <string>

namespace engine {
class Node;
}

/// Opens the mailbox, which shows the rows that the manager holds and asks for the first mail's content.
void showMailUI();

/// An award's icon, centred on the node's origin, with its count when that is above 1: the cells of a mail's
/// attachment, which other award lists show alike.
engine::Node* mailItemNode(const std::string& iconFile, int count);
