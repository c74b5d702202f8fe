#pragma once

/// A character's job. `Any` is what an item fit for every job carries, and the job of an unknown role type.
enum class ObjJob : int { Warrior = 0, Mage = 1, Assassin = 2, Eragon = 3, Any = 6 };

enum class ObjSex : int { Boy = 0, Girl = 1, Any = 2 };

inline constexpr int kJobCount = 4;
inline constexpr ObjJob kAllJobs[kJobCount] = {ObjJob::Warrior, ObjJob::Mage, ObjJob::Assassin, ObjJob::Eragon};
