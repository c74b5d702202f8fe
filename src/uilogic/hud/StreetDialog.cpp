/*
 * Registers the dialog's class, so that a layout can name it.
 */
#include "uilogic/hud/StreetDialog.h"

#include "uilogic/Screen.h"

ZORQ_LAYOUT_CLASS(StreetDialog);
