#pragma once

#include <vector>

#include "common/ItemGroup.h"
#include "config/Field.h"

/// The entries of a list such as "101*2;102*1"; one without both numbers is skipped.
std::vector<ItemCell> readPairedCells(Field list);

bool holds(const std::vector<int>& list, int value);
