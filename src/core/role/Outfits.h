#pragma once

#include <vector>

#include "armature/ChangeClothUtils.h"
#include "config/role/ObjJob.h"

/// The outfits of the item table: what each one dresses and whom it suits.
namespace outfits {

/// Every outfit's item, in the table's order.
std::vector<int> all();
/// The body part that the outfit dresses; None for an item that is no outfit.
BodyPart partOf(int itemId);
/// Whether every character owns it from the start.
bool isOriginal(int itemId);
/// An outfit is sold as several items, for different times. Its "template" is the one that stands for them all: only
/// that one is for a character, and only where its job and sex suit.
bool isFor(int itemId, ObjJob job, ObjSex sex);
/// What a character of that job and sex wears on the whole body before it chooses; 0 where the table has nothing.
int originalWholeBody(ObjJob job, ObjSex sex);

}  // namespace outfits
