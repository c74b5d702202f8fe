#pragma once

#include "core/object/GroupInfor.h"
#include "engine/base/Geometry.h"

class Role;
struct OtherRoleData;

/// Builds a partner or an opponent in the main character's scene, facing the other side and with its AI running.
/// Null, and a fault, when its template is unknown. The game's factories and the modes that keep a partner of their
/// own share it.
Role* createCharacter(const OtherRoleData& data, eGroupType side, engine::Point position);
