// The equipment screen, as the town's Transform button opens it.

#include "features/enhance/Enhance.h"
#include "sweep/Openers.h"
#include "uilogic/UIMgr.h"

ZORQ_SWEEP_OPENER(EquipTransformationUI) { showEquipmentUI(); }
