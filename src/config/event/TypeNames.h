#pragma once

#include <string>
#include <string_view>

// The names that tables give to the kinds of daily activity, of recharge target and of quest target. A kind is the
// name's place in its list. A name that is not listed gives -1, a kind outside the list the empty text.

int getDailyScheduleTypeByName(std::string_view name);
std::string getNameByDailyScheduleType(int kind);
int getDailyScheduleTypeCount();

int getTargetTypeByName(std::string_view name);
std::string getNameByTargetType(int kind);
int getTargetTypeCount();

int getQuestTargetTypeByName(std::string_view name);
std::string getNameByQuestTargetType(int kind);
int getQuestTargetTypeCount();
