#pragma once

#include <map>
#include <string>
#include <string_view>

/// What a living object is doing.
enum class ObjState : int { None = 0, Idle = 1, Walk = 2, Attack = 3, Cast = 4, Skill = 5, Hitted = 6, Dead = 7 };

/// "state_mutex.ini": which state of a living object may follow which.
class StateMutexCfg {
 public:
  static void load(const std::string& path);

  /// False for a pair that the file says nothing of.
  static bool allows(ObjState from, ObjState to);
  static void setStateMutexTable(ObjState from, ObjState to, bool allowed);
  /// None for any other word than the states' own.
  static ObjState stringToObjState(std::string_view word);

  static inline std::map<ObjState, std::map<ObjState, bool>> sObjStateMutexTable;
};
