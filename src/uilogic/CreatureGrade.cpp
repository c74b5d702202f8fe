/*
 * Maps a grade to its image by a fixed switch, in which 2, 3 and 4 have their own.
 */
#include "uilogic/CreatureGrade.h"

std::string getPetMonsterDegreeStr(int grade) {
  enum Grade { kElite = 2, kBoss = 3, kDarkgoldBoss = 4 };
  switch (grade) {
    case kElite: return "MainUI_Elite_Frame.png";
    case kBoss: return "MainUI_Boss_Frame.png";
    case kDarkgoldBoss: return "MainUI_DarkgoldBoss_Frame.png";
    default: return "MainUI_Player_Frame.png";
  }
}
