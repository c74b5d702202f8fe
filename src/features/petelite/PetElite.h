#pragma once

// What the rest of the game may name of the pet elite copy; the other headers of this folder are its own. The game
// walks the chosen pets into the copy and follows them with the camera (PetEliteMgr::mCurrent); the pet adventure
// draws its own pet choice in the same window.

#include <string>

#include "engine/widgets/Handler.h"
#include "features/petelite/PetEliteMgr.h"

namespace engine {
class Node;
}

/// The window of a pet choice over the copy screens: its back, the confirm button (menu 60000, item 60001, caption
/// 60002), the close button (menu 70000, item 70001) and the title. Its menus lie over the mask of the choice.
void addPetChoiceFrame(engine::Node& parent, engine::MenuHandler confirm, const std::string& confirmName,
                       engine::MenuHandler close, const std::string& closeName);
