#pragma once

#include "engine/scene/Node.h"

/// A dialog that a HUD opens over the middle of the street, as the friends' search box: drawn over the figures, as a
/// screen's dialog is. The names over the heads keep their places under it, whole, as under a screen's dialog, rather
/// than make room for it as for the HUD's own buttons and panels: they would step aside for a moment's question and
/// shed a title to find room, and come back as it closes. A layout names it `class="StreetDialog"`; what it holds,
/// its edit box included, is its children.
class StreetDialog : public engine::Node {};
