#include "uilogic/dialogs/NewConfirmDialogPerform.h"

#include "engine/scene/Director.h"

// The actions that start the update, open the browser or go back to the login need the shell, so they are defined with
// it, in app/.

void NewConfirmDialogPerform::quitGame() { engine::Director::get().end(); }
