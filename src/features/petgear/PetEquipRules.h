#pragma once

#include <string>
#include <vector>

struct ItemCfgDef;

/// How the pet screen shows a piece of pet equipment's attributes.
namespace petequip {

/// The percent that the piece's strengthening level adds; 0 at level 0 or without a row.
int effPercentAt(int level);

/// What a level of `percent` adds to an attribute shown as `shown`: the quotient and the product in single
/// precision, and 0.9 added in double, cut toward zero. 5 at 10 % gives 1; 10 at 1 % gives 0.
int strengtheningBonus(int shown, int percent);

/// The attribute with the level's percent in it: the integer part of shown + shown × percent / 100 + 0.9.
int strengthenedValue(int shown, int percent);

/// One row for each attribute of the item's row above 0, in the manager's order: "name+v(+b)" where the bonus b is at
/// least 1, else "name+v".
std::vector<std::string> attributeRows(const ItemCfgDef& row, int percent);

/// The same rows with the percent counted into the values: "name+value".
std::vector<std::string> strengthenedRows(const ItemCfgDef& row, int percent);

}  // namespace petequip
