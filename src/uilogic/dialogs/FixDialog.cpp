/*
 * Puts up alerts one at a time in the running scene and queues those that come meanwhile. Both
 * create calls end in showOrQueue, which decides by a count that onEnter raises and onExit lowers.
 * A pressed button closes the alert, runs its callback and then brings up the next one waiting.
 */
#include "uilogic/dialogs/FixDialog.h"

#include "common/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

ZORQ_SCREEN(FixDialog, .layout = "CommonToolTip.layout", .depth = 500, .layoutClass = "CommonDialogUI");

std::deque<FixDialog::dialogData> FixDialog::mOneBtnDialogList;
std::deque<FixDialog::dialogData> FixDialog::mTwoBtnDialogList;

void FixDialog::createOneButtonAlert(const std::string& title, const std::string& content, bool /*isPauseApp*/,
                                     DialogCallback confirm) {
  showOrQueue({title, content, std::move(confirm), {}, true});
}

void FixDialog::createTwoButtonAlert(const std::string& title, const std::string& content, DialogCallback confirm,
                                     DialogCallback cancel) {
  showOrQueue({title, content, std::move(confirm), std::move(cancel), false});
}

void FixDialog::showOrQueue(dialogData alert) {
  Log::debug("alert \"{}\": {} ({} on screen)", alert.title, alert.content, sFixDialogCount);
  if (sFixDialogCount > 0) {
    (alert.oneButton ? mOneBtnDialogList : mTwoBtnDialogList).push_back(std::move(alert));
    return;
  }

  Scene* scene = Director::get().getRunningScene();
  auto* dialog = scene ? load<FixDialog>() : nullptr;
  // With no running scene, or no dialog loaded, the alert is dropped: it is neither shown nor
  // queued.
  if (!dialog) return;
  dialog->setTitleLabel(alert.title);
  dialog->setShowLabel(alert.content);
  dialog->setConfconfirmImageDialog(alert.confirm);
  dialog->setCancelIamgeDialog(alert.cancel);
  if (alert.oneButton) dialog->setIsOneBtn();
  scene->addChild(dialog, Screen::of(typeid(FixDialog))->depth);
}

void FixDialog::onEnter() {
  ++sFixDialogCount;
  ToolTipDialog::onEnter();
}

void FixDialog::onExit() {
  --sFixDialogCount;
  ToolTipDialog::onExit();
}

void FixDialog::onButton(DialogCallback callback, Node* /*sender*/) {
  close();
  callback(this);

  // With a two-button alert waiting first and a one-button alert after it, the one-button alert is
  // still taken first.
  auto& waiting = mOneBtnDialogList.empty() ? mTwoBtnDialogList : mOneBtnDialogList;
  if (waiting.empty()) return;
  dialogData next = std::move(waiting.front());
  waiting.pop_front();
  // If the callback has put up an alert of its own, the count is above zero and this one goes to
  // the back of its queue.
  showOrQueue(std::move(next));
}
