/*
 * Turns a task's JSON record and the XML script inside it into conversations and targets, and
 * keeps the tasks beside two lists of ids, accepted and unaccepted. Ids and tasks are filled
 * independently, so an id may be listed before its task has a script. Its listeners then hear of
 * it through taskDataReady rather than at the moment it is added. Tasks lie by value in a vector,
 * so pointers and references to them end with the next addition or deletion.
 */
#include "features/quest/TaskManager.h"

#include <rapidxml/rapidxml.hpp>

#include <algorithm>

#include "common/Json.h"
#include "common/Log.h"
#include "config/Field.h"

namespace {

// Copies the value by its length, as rapidxml's pointers reach into the parsed buffer; a missing
// attribute gives an empty string.
std::string attribute(const XmlElement& node, const char* name) {
  const auto* found = node.first_attribute(name);
  return found ? std::string(found->value(), found->value_size()) : std::string();
}

int number(const XmlElement& node, const char* name) { return Field(attribute(node, name)).atoi(); }

std::string text(const XmlElement& node) { return std::string(node.value(), node.value_size()); }

/// Each element `name` under `parent`, in order.
template <typename Use>
void eachChild(const XmlElement& parent, const char* name, Use use) {
  // The next sibling is looked up after `use` returns, so `use` must not remove the element.
  for (const XmlElement* child = parent.first_node(name); child; child = child->next_sibling(name)) use(*child);
}

bool removeFirst(std::vector<int>& ids, int id) {
  const auto found = std::find(ids.begin(), ids.end(), id);
  if (found == ids.end()) return false;
  ids.erase(found);
  return true;
}

bool holds(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

// TaskData

void TaskData::loadTaskFromJsom(const std::string& document) {
  Json::Value root;
  if (!qzJsonSafeParse(document, root)) {
    Log::error("a task record that is no JSON: {} bytes", document.size());
    return;
  }
  mSequence = qzJsonAsInt(root["sequence"]);
  mMoney = qzJsonAsInt(root["tmon"]);
  mExperience = qzJsonAsInt(root["texp"]);
  mScript = qzJsonAsString(root["xml"]);
  // The row goes in before the script is parsed, because setSubTaskTraget skips a target that has
  // no row yet.
  mTargetRows.push_back({.text = qzJsonAsString(root["ttarget1"])});
  XmlParser::parseTask(this, mScript);
}

void TaskData::fillTaskFromXml(const XmlElement* root) {
  if (!root) return;
  eachChild(*root, "npc", [this](const XmlElement& npc) {
    const int npcId = number(npc, "id");
    // An absent or empty element leaves the chat's NPC at 0, so its getter keeps returning null.
    // When several NPCs carry the same element, their lines gather in one chat and the last NPC's
    // id stays.
    const auto fill = [&](const char* name, ChatData& chat) {
      const XmlElement* part = npc.first_node(name);
      if (!part || !part->first_node()) return false;
      chat.npcId = npcId;
      fillChat(chat, *part);
      return true;
    };
    if (fill("acT", mRecChat)) mRecNpcId = npcId;
    fill("uT", mDoingChat);
    if (fill("cT", mSubChat)) mSubNpcId = npcId;
  });
  if (const XmlElement* title = root->first_node("tit")) mTitle = text(*title);
  if (const XmlElement* reward = root->first_node("re")) mRewardText = text(*reward);
  eachChild(*root, "m", [this](const XmlElement& target) {
    const int id = number(target, "id");
    const std::string type = attribute(target, "type");
    addATaskTarget(id, attribute(target, "title"), type, number(target, "count"));
    setSubTaskTraget(id, type);
  });
  for (const char* name : {"T1", "T2", "T3", "T4"}) {
    if (const XmlElement* child = root->first_node(name)) fillSubChat(*child);
  }
}

void TaskData::fillChat(ChatData& chat, const XmlElement& node) {
  eachChild(node, "c", [&chat](const XmlElement& line) { chat.addAChat(number(line, "id"), text(line)); });
}

void TaskData::fillSubChat(const XmlElement& node) {
  ChatData chat;
  fillChat(chat, node);
  // The first line id that is not 0 names the conversation: ids 0, 7, 9 give 7, which
  // getChildChatP(7) then finds. With zeros only, it stays 0.
  const auto named = std::find_if(chat.lines.begin(), chat.lines.end(), [](const auto& line) { return line.id != 0; });
  if (named != chat.lines.end()) chat.npcId = named->id;
  mChildChats.push_back(std::move(chat));
}

void TaskData::addATaskTarget(int id, const std::string& title, const std::string& type, int count) {
  mTargets.push_back({id, title, type, count});
}

void TaskData::setSubTaskTraget(int i, std::string_view type) {
  if (i < 1 || i > std::ssize(mTargetRows)) return;
  TaskTargetRow& row = mTargetRows[i - 1];
  // The pieces count from the word before the bracket, so "Kill(1001,5)" gives a = 1001 and c = 5.
  // A kill row takes b from a fourth piece, or -1 when there is none.
  const FieldList numbers = Field(row.text).split("(,)");
  if (type == "Dialog") {
    row.kind = TaskTargetRow::kDialog;
    row.a = numbers[1].atoi();
  } else if (type == "FinishCopy") {
    row.kind = TaskTargetRow::kFinishCopy;
    row.b = numbers[1].atoi();
    row.c = numbers[2].atoi();
  } else {
    row.kind = TaskTargetRow::kKill;
    row.a = numbers[1].atoi();
    row.c = numbers[2].atoi();
    row.b = numbers.size() > 3 ? numbers[3].atoi() : -1;
  }
}

int TaskData::getTargetType(int i) const {
  // The 0 for a missing row equals kKill, so this value alone does not tell the two apart.
  return i >= 1 && i <= std::ssize(mTargetRows) ? mTargetRows[i - 1].kind : 0;
}

int TaskData::getTargetObjID(int i) const { return i >= 1 && i <= std::ssize(mTargetRows) ? mTargetRows[i - 1].a : 0; }

int TaskData::getTargetSceneID(int i) const {
  return i >= 1 && i <= std::ssize(mTargetRows) ? mTargetRows[i - 1].b : 0;
}

const ChatData* TaskData::getChildChatP(int id) const {
  const auto found =
      std::find_if(mChildChats.begin(), mChildChats.end(), [id](auto& chat) { return chat.npcId == id; });
  return found == mChildChats.end() ? nullptr : &*found;
}

void TaskData::updateSubTask(int i, int a, int b) {
  if (i < 1 || i > std::ssize(mSubTasks)) return;
  mSubTasks[i - 1].a = a;
  mSubTasks[i - 1].b = b;
}

// TaskManager

TaskData& TaskManager::addATask(int id) {
  TaskData& task = mTasks.emplace_back();
  task.mTaskId = id;
  return task;
}

TaskData& TaskManager::addATask(int id, int kind, int state) {
  TaskData& task = addATask(id);
  task.mKind = kind;
  task.updateTaskState(state);
  return task;
}

void TaskManager::deleteATask(int id) {
  // Removes every task with this id, but leaves the id in the accepted and unaccepted lists.
  std::erase_if(mTasks, [id](const TaskData& task) { return task.mTaskId == id; });
}

TaskData* TaskManager::findTask(int id) {
  const auto found = std::find_if(mTasks.begin(), mTasks.end(), [id](auto& task) { return task.mTaskId == id; });
  return found == mTasks.end() ? nullptr : &*found;
}

void TaskManager::addAnpcID(int npcId) { mNpcTasks.push_back({npcId}); }

const TaskManager::NpcTask* TaskManager::getNPCTask(int npcId) const {
  const auto found =
      std::find_if(mNpcTasks.begin(), mNpcTasks.end(), [=](auto& entry) { return entry.npcId == npcId; });
  return found == mNpcTasks.end() ? nullptr : &*found;
}

bool TaskManager::hasScript(int id) {
  const TaskData* task = findTask(id);
  return task && !task->mScript.empty();
}

void TaskManager::addADoingTask(int id) {
  // The id is listed before the notice goes out, so a listener already finds it there. Without a
  // script no notice is sent, and taskDataReady makes up for it later. Duplicates are kept.
  mDoingTasks.push_back(id);
  if (hasScript(id)) uiAddAAcceptTask(id);
}

void TaskManager::delADoingTask(int id) {
  // One call takes out one entry, so an id added twice is still listed afterwards. The notice
  // depends only on that removal, not on a script.
  if (removeFirst(mDoingTasks, id)) uiDeleteAAcceptTask(id);
}

bool TaskManager::isHaveDoingTask(int id) const { return holds(mDoingTasks, id); }

void TaskManager::addAUnAcceptTask(int id) {
  mUnAcceptTasks.push_back(id);
  if (hasScript(id)) uiAddAUnacceptTask(id);
}

void TaskManager::delAUnAcceptTask(int id) {
  if (removeFirst(mUnAcceptTasks, id)) uiDeleteAUnacceptTask(id);
}

bool TaskManager::isHaveUnAcceptTask(int id) const { return holds(mUnAcceptTasks, id); }

void TaskManager::taskDataReady(int id) {
  // Call this once the script is loaded, as it is not checked here. An id in both lists sends both
  // notices, and one in neither sends nothing.
  if (isHaveDoingTask(id)) uiAddAAcceptTask(id);
  if (isHaveUnAcceptTask(id)) uiAddAUnacceptTask(id);
}
