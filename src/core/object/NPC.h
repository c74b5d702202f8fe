#pragma once

#include <string>

#include "core/object/LivingObject.h"

/// What an NPC shows above its head.
enum QuestSign : int { kNoQuestSign = 0, kQuestToAccept = 1, kQuestToHandIn = 2, kQuestUnderWay = 3 };

/// Someone who stands in a town, stretches now and then, and opens the quest dialog when the player comes to talk.
class NPC : public LivingObject {
 public:
  NPC(ObjType type, int resID);

  const std::string& getConversation() const { return mConversation; }
  void setConversation(std::string text) { mConversation = std::move(text); }

  bool isPointPickNpc(engine::Point point) const { return getBoundingBox().contains(point); }
  bool isRectPickNpc(const engine::Rect& rect) const { return getBoundingBox().intersects(rect); }
  /// Talks at once when the main role is here, and otherwise calls it over.
  bool onPick() override;
  void showNpcDialog();
  /// The one to whom the main role last came to talk, while she is still in the scene; null for none. He stands where
  /// he reached her, on her, until he walks off.
  static const NPC* lastSpokenTo() { return mLastSpokenTo.get(); }
  /// Takes a QuestSign; any other number shows none.
  void showQuestSign(int kind);
  engine::Node* getQuestSign() const { return mQuestSign; }

  void update(float seconds) override;
  void animationHandler(BoneAniEventType type, const std::string& movement, const std::string& frameEvent,
                        bool loop) override;

 private:
  void startScheduleOnce();
  void playPhysicalAnimate();

  std::string mConversation;
  engine::Handle<engine::Node> mQuestSign;
  static inline engine::Weak<NPC> mLastSpokenTo;
};
