#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/Poster.h"
#include "common/XmlParser.h"

/// One conversation of a scripted task: the NPC that speaks it (0: none) and its lines.
struct ChatData {
  struct Line {
    int id = 0;
    std::string text;
  };

  void addAChat(int id, const std::string& text) { lines.push_back({id, text}); }

  int npcId = 0;
  std::vector<Line> lines;
};

/// A target as the script lists it.
struct TaskTarget {
  int id = 0;
  std::string title;
  std::string type;
  int count = 0;
};

/// A target row: its text, such as "Kill(1001,5)", its kind and the numbers that the kind reads from it.
struct TaskTargetRow {
  enum Kind { kKill = 0, kDialog = 2, kFinishCopy = 11 };

  std::string text;
  int kind = kKill;
  int a = 0;
  int b = 0;
  int c = 0;
};

struct SubTask {
  int id = 0;
  int a = 0;
  int b = 0;
};

/// A task that arrives as a JSON document whose "xml" member is its script: title, reward text, the NPCs'
/// conversations, targets and child conversations.
class TaskData {
 public:
  virtual ~TaskData() = default;

  /// Prints "**Error:Task error**" and changes nothing when the text is no JSON object.
  void loadTaskFromJsom(const std::string& text);
  /// Reads the script's root element; null is ignored.
  void fillTaskFromXml(const XmlElement* root);

  const std::vector<TaskTarget>& getTaskTarget() const { return mTargets; }
  /// Of target row `i`, counted from 1; 0 for a row that is not there.
  int getTargetType(int i) const;
  int getTargetObjID(int i) const;
  int getTargetSceneID(int i) const;

  /// Each is null while its NPC is 0.
  const ChatData* getRecChatP() const { return chatOrNull(mRecChat); }
  const ChatData* getDoingChatP() const { return chatOrNull(mDoingChat); }
  const ChatData* getFailChatP() const { return chatOrNull(mFailChat); }
  const ChatData* getSubChatP() const { return chatOrNull(mSubChat); }
  /// The first child conversation with this id, or null.
  const ChatData* getChildChatP(int id) const;

  void addASubTask(int id, int a, int b) { mSubTasks.push_back({id, a, b}); }
  /// Sub-task `i` counts from 1; one that is not there is ignored.
  void updateSubTask(int i, int a, int b);
  void updateTaskState(int state) { mState = state; }
  void addATaskTarget(int id, const std::string& title, const std::string& type, int count);
  /// Reads the numbers of target row `i` (from 1) as `type` wants them; a row that is not there is ignored.
  void setSubTaskTraget(int i, std::string_view type);
  static void fillChat(ChatData& chat, const XmlElement& node);
  void fillSubChat(const XmlElement& node);

  int mTaskId = 0;
  std::string mTitle;
  std::string mRewardText;
  int mKind = 0;
  int mState = 0;
  int mSequence = 0;
  int mMoney = 0;
  int mExperience = 0;
  std::string mScript;
  int mRecNpcId = 0;
  int mSubNpcId = 0;
  ChatData mRecChat;
  ChatData mDoingChat;
  ChatData mFailChat;
  ChatData mSubChat;
  std::vector<TaskTarget> mTargets;
  std::vector<ChatData> mChildChats;
  std::vector<SubTask> mSubTasks;
  std::vector<TaskTargetRow> mTargetRows;

 private:
  static const ChatData* chatOrNull(const ChatData& chat) { return chat.npcId == 0 ? nullptr : &chat; }
};

/// The scripted tasks: `TaskManager::mCurrent`. It tells its listeners of changes with the numbers of TaskNotice, the
/// task id and the point (0, 0). Nothing in this client sends it tasks yet. Main thread only.
class TaskManager : public Poster {
 public:
  /// The tasks of the game under way; null while there is none.
  static inline TaskManager* mCurrent = nullptr;

  enum TaskNotice : int {
    kAddAccepted = 20,
    kAddUnaccepted = 21,
    kDeleteAccepted = 22,
    kDeleteUnaccepted = 23,
    kUpdate = 24
  };

  /// An NPC that carries tasks.
  struct NpcTask {
    int npcId = 0;
  };

  /// The reference holds until the next task is added or deleted.
  TaskData& addATask(int id);
  TaskData& addATask(int id, int kind, int state);
  void deleteATask(int id);
  /// The first task with this id, or null.
  TaskData* findTask(int id);
  const std::vector<TaskData>& getAllTask() const { return mTasks; }

  void addAnpcID(int npcId);
  bool isHaveNPC(int npcId) const { return getNPCTask(npcId) != nullptr; }
  const NpcTask* getNPCTask(int npcId) const;
  void clearNPCTask() { mNpcTasks.clear(); }

  void addADoingTask(int id);
  void delADoingTask(int id);
  bool isHaveDoingTask(int id) const;
  const std::vector<int>& getDoingTasks() const { return mDoingTasks; }
  void clearDoingTasks() { mDoingTasks.clear(); }

  void addAUnAcceptTask(int id);
  void delAUnAcceptTask(int id);
  bool isHaveUnAcceptTask(int id) const;
  const std::vector<int>& getUnAcceptTasks() const { return mUnAcceptTasks; }
  void clearUnAcceptTasks() { mUnAcceptTasks.clear(); }

  /// Tells the listeners of a task whose document has come.
  void taskDataReady(int id);

  void uiAddAAcceptTask(int id) { send(kAddAccepted, id, {}); }
  void uiAddAUnacceptTask(int id) { send(kAddUnaccepted, id, {}); }
  void uiDeleteAAcceptTask(int id) { send(kDeleteAccepted, id, {}); }
  void uiDeleteAUnacceptTask(int id) { send(kDeleteUnaccepted, id, {}); }
  void uiUpdateTask(int id) { send(kUpdate, id, {}); }

 private:
  bool hasScript(int id);

  std::vector<TaskData> mTasks;
  std::vector<NpcTask> mNpcTasks;
  std::vector<int> mDoingTasks;
  std::vector<int> mUnAcceptTasks;
};
