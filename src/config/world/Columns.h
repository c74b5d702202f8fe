#pragma once

// Columns that several tables share.

#include <string_view>
#include <vector>

#include "config/Table.h"
#include "config/world/BattleProp.h"

/// The eleven battle properties "atk" to "holyDef". The tables differ only in the key of the maximum hit points.
BattleProp readBattleProp(const Section& row, std::string_view maxHpKey = "hp");

/// The full ids of a list of skills as tables write them.
std::vector<int> readSkillIds(const FieldList& list);
