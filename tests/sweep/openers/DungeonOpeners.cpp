// The dungeons screen, with the statue defences that the activity hub leads to.

#include "config/world/SceneType.h"
#include "features/dungeon/Dungeon.h"
#include "sweep/Openers.h"
#include "uilogic/UIMgr.h"

ZORQ_SWEEP_OPENER(DungeonsUI) { showDungeonsUI(SceneType::DefendStatue); }
