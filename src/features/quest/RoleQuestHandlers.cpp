// The server's quest answers and notices.

#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/quest/RoleQuestMgr.h"
#include "features/quest/TaskDialog.h"
#include "hooks/Events.h"
#include "protocol/messages/Quest.h"
#include "tcp/RequestLock.h"
#include "uilogic/Tips.h"

namespace {

enum Text { kTextNotAccepted = 40901, kTextNotGivenUp = 40902, kTextDailyNotRefreshed = 68923 };

// Quest packets are only handled once the main role and its book exist; neither pointer is tested
// here.
RoleQuestMgr& book() { return *World::mMainRole->mRoleQuestMgr; }

void hander_ack_getQuests(const ack_getQuests& answer) {
  if (answer.errorCode != 0) return;
  QuestProgress progress;
  // An id that comes twice keeps the progress of its last entry.
  for (const obj_questProgress& quest : answer.quests) progress[quest.questId] = quest.progress;
  book().ackGetQuests(answer.dailyCount, progress, answer.finishedQuestIds);
}

void hander_ack_recvQuest(const ack_recvQuest& answer) {
  // The lock goes before the error is looked at, so that a refusal also lets the next
  // reqAcceptQuest through. The other answers to a locked request keep the same order.
  Utils::unLockTcpMsg(RequestLock::RecvQuest);
  if (answer.errorCode != 0) return failTip(kTextNotAccepted);
  book().ackAccpetQuest(answer.questId);
  // The dialog is told after the book has taken the quest in, so that it finds the quest under
  // way. A hidden dialog is left alone.
  if (TaskDialog* dialog = TaskDialog::mCurrent; dialog && dialog->isShowing())
    dialog->CheckAcceptQuest(answer.questId);
}

void hander_notify_addQuest(const notify_addQuest& notice) { book().notifyQuests(notice.questIds); }

void hander_notify_delQuest(const notify_delQuest&) {}

void hander_ack_giveupQuest(const ack_giveupQuest& answer) {
  Utils::unLockTcpMsg(RequestLock::GiveUpQuest);
  if (answer.errorCode != 0) return failTip(kTextNotGivenUp);
  book().ackGiveUpQuest(answer.questId);
}

void hander_ack_finishQuest(const ack_finishQuest& answer) {
  Utils::unLockTcpMsg(RequestLock::FinishQuest);
  if (answer.errorCode != 0) return World::showError(answer.errorCode);
  book().ackSubmitQuest(answer.questId);
}

void hander_ack_refresh_daily_quest(const ack_refresh_daily_quest& answer) {
  Utils::unLockTcpMsg(RequestLock::RefreshDailyQuest);
  if (tipIfError(answer.errorCode, {}, kTextDailyNotRefreshed)) return;
  // The count restarts at 0 here without waiting for the server to count again.
  book().mDailyQuestCount = 0;
  coreSide().setDailyQuestRefreshTimes(answer.refreshTimes);
}

void hander_notify_syn_dailycount(const notify_syn_dailycount& notice) {
  // The server's figure replaces the one that notifyADoingQuest counts up by itself. Both values
  // are stored before the event goes out, so that listeners read the new ones.
  book().mDailyQuestCount = notice.dailyCount;
  coreSide().setDailyQuestRefreshTimes(notice.refreshTimes);
  events::publish(DailyQuestsChanged{});
}

const GamePacketHandlers<hander_ack_getQuests, hander_ack_recvQuest, hander_notify_addQuest,
                         hander_ack_refresh_daily_quest, hander_notify_delQuest, hander_ack_giveupQuest,
                         hander_ack_finishQuest, hander_notify_syn_dailycount>
    handlers;

}  // namespace
