#pragma once

#include <string>

#include "engine/text/Label.h"

/// Narrows a label that wraps where a line would end on a figure whose word begins the next ("30" and "Battle Points"),
/// or where its last line would hold one word ("...points to" and "10."): to the widest that leaves each figure on the
/// line of its word and the last line more than a word, in as many lines; failing that, where a figure is parted, to
/// the widest that parts none, in as many lines if one does, else in the fewest. It narrows to 60 % of the label's
/// width at most, and keeps its height. A label without a width, or on one line, is left as it is. For the tips and
/// for the dialogs' lines alike.
void breakTheLinesWell(engine::Label& label);

/// Whether the label, wrapped at its width, ends on a line of one word under a line of more ("...points" and "at."):
/// a shape that reads as a word dropped.
bool leavesAWordAlone(const engine::Label& label);

/// Shows `text` in a label that shows one text after another, such as a dialog's line: at `width`, the layout's, which
/// the narrowing of the text before would otherwise keep, and then broken as breakTheLinesWell() breaks it.
void showTextBrokenWell(engine::Label& label, const std::string& text, float width);
