#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "uilogic/DialogCallback.h"
#include "uilogic/widgets/NewPromptUI.h"

/// Blocks the screen but for one button, at which a bubble points. A tap on the button calls the handler and removes
/// the tip. UIMgr::createForceGuidanceTips and createGuidanceTipsByTransparentIcon make one at a place; `over` makes
/// one that lies over a control of the screen.
class ForceGuidanceTips : public engine::Node {
 public:
  /// A tip whose button is `target`'s box in the window, so that a tap anywhere on the control that the bubble names
  /// is the tap that the tip asks for. It follows the control frame by frame, while its screen slides or grows in, and
  /// the bubble points at the control and stands clear of it. The caller adds the tip to its screen.
  static ForceGuidanceTips* over(engine::Node& target, DialogCallback handler, const std::string& text, int direction,
                                 bool fullMask = false);

  struct Prompt {
    std::string text;
    int direction = 0;
    engine::Point parentPosition;
    engine::Point arrowPosition;
  };

  /// Builds the mask, and gives the container, which holds the button at `position` and the bubble.
  /// A full mask is dark, and clears the screen down to the town HUD.
  Node& setInitData(engine::MenuItem* button, DialogCallback handler, engine::Point position, const Prompt& prompt,
                    int tag, bool fullMask);

  /// What a tap on the button does, for a key that stands for the button.
  void press() { onMenuItemCallBack(); }

  /// Leaves the button under `holder` whose handler is `handler`, such as the screen's close button, free under the
  /// mask, wherever it stands from now on: a tap on it removes the tip and presses the button, so that a lesson never
  /// holds a screen that the player could leave without it. Each call leaves one more button free. Nothing changes
  /// where `holder` has no such button.
  void leaveFree(engine::Node& holder, const std::string& handler = "onMenuItemCloseClicked");
  /// The same for a button that the screen names itself.
  void leaveFree(engine::MenuItem& button);

  /// The first button under `holder` whose handler is `handler`; null if it has none.
  static engine::MenuItem* buttonOf(engine::Node& holder, const std::string& handler);

  /// The words of its bubble.
  const std::string& text() const { return mPrompt.text; }

  /// Moves the container to `place`, for a button whose icon has slid there since; the bubble is laid out again
  /// where it now stands, so that it stays inside the window.
  void moveContainer(engine::Point place);

  /// Lays the bubble out again so that it covers no part of `target`, in the window's space, anywhere on its swing:
  /// for a tip whose button lies over a control that the player must see, such as a cell with its picture. Other
  /// tips leave the bubble where their screens place it. A target without a size stands for the tip's button.
  void keepBubbleClearOf(engine::Rect target);

  /// Points the bubble's arrow at `part`, in the window's space, a part of what it keeps clear of (keepBubbleClearOf),
  /// such as a button of the panel beside which it stands, rather than at the middle of the whole. With `near`, the
  /// bubble stands no farther from `part` than its arrow reaches (NewPromptUI::kFarthestFromItsButton), so that its
  /// point lies on it: for a control among others, which an arrow from past them would not name.
  void aimBubbleAt(engine::Rect part, bool near = false);

  /// Keeps the bubble clear of all that `whole` draws, its children with it, as of the target itself, wherever it
  /// stands when the bubble is laid out: a cell whose caption lies below the picture that the tip covers. For a tip
  /// made `over` a control.
  void keepBubbleClearOfAllOf(engine::Node& whole);

  /// Keeps the bubble off all that each of `others` draws, as off a caption: the cells beside the target, whose
  /// pictures the player must see to tell what the bubble names among them.
  void keepBubbleOffAllOf(const std::vector<engine::Node*>& others);

  /// Keeps the bubble inside `frame`, in the window's space, such as the panel that holds the control, wherever it is
  /// laid out from now on. Other tips stay only inside the window.
  void keepBubbleInside(engine::Rect frame);

  /// Keeps the bubble inside the window that `screen` draws, as keepBubbleInside: the largest picture of its layout's
  /// panels that lies inside the game's window (windowOf). Nothing changes where it has none.
  void keepBubbleInsideTheWindowOf(engine::Node& screen);

  /// The window that `screen` draws, in the game's window: the largest picture of its layout's panels that lies inside
  /// it; none where it has none.
  static std::optional<engine::Rect> windowOf(engine::Node& screen);

  /// Lays the bubble out again, and wherever it is laid out from now on, so that it covers none of the texts under
  /// `screen` that show at that moment, nor the tip's own, anywhere on its swing, where such a place exists. Every tip
  /// does so for the screen that holds it, in the frame after it comes onto the stage, when that screen's texts are
  /// filled in; a screen names another root, such as the town's HUD for a tip on it, with this. A tip with no target
  /// to keep clear of (`keepBubbleClearOf`, or one made `over` a control) keeps clear of its own button.
  void keepBubbleOffTheWordsOf(engine::Node& screen);

  /// The box of the button in the window; none while it has no size.
  std::optional<engine::Rect> buttonBox() const;

  /// Gives the button the caption of the icon that it copies, at the same place on it: the button lies over the icon,
  /// and would hide the words that the icon draws on its own picture. An icon without a caption changes nothing.
  void captionLike(const engine::MenuItem& icon);

 private:
  void onMenuItemCallBack();
  void onMenuItemExitClicked(engine::MenuItem* door);
  /// Lays each free button's door over the button again where it has moved.
  void followExits();
  /// Says why a tap on the mask did nothing, clear of what the lesson points at.
  void refuseATap();
  /// What the lesson shows the player, in the window: the tip's button, what its bubble keeps clear of, and the bubble
  /// over its whole swing. Never empty while the tip has its button.
  std::vector<engine::Rect> whatTheLessonShows();
  void addBubble();
  void onEnter() override;
  void update(float seconds) override;
  void relayBubble();
  /// The texts that the bubble keeps off, but its own.
  std::vector<NewPromptUI::Words> wordsAround();
  /// Whether a text lies under the bubble's swing; with `newOnly`, one that was not there when it was laid out.
  bool wordsUnderTheBubble(bool newOnly);
  /// Whether the picture of a control lies under the bubble's swing that was not there when it was laid out, such as a
  /// button that the screen brought in or moved since.
  bool newPictureUnderTheBubble();
  /// What the bubble keeps to beside `target`: the texts, pictures, panels and red dots of the screen whose words it
  /// leaves to be read, and the frame that it keeps inside.
  NewPromptUI::Bounds boundsAround(engine::Rect target);
  /// Whether the bubble stands inside the window and its frame and leaves all round it in view, by the rule by which
  /// a bubble is placed (NewPromptUI::leavesInView).
  bool placeIsClear();
  /// Lays the button over the target's box and the bubble beside it, if the box has moved.
  void followTarget();
  /// Lays the button over `box`, in the window's space, and the bubble beside it.
  void cover(engine::Rect box);

  DialogCallback mHandler;
  Prompt mPrompt;
  engine::Weak<engine::MenuItem> mButton;
  /// A button of the screen that leaveFree leaves free, the tip's door over it, and where it last lay in the window.
  struct Exit {
    engine::Weak<engine::MenuItem> button;
    engine::Weak<engine::MenuItem> door;
    engine::Rect box;
  };
  std::vector<Exit> mExits;
  engine::Weak<Node> mContainer;
  engine::Weak<Node> mBubble;
  std::optional<engine::Rect> mClearOf;
  std::optional<engine::Rect> mInside;
  std::optional<engine::Rect> mAim;     ///< what the arrow points at, inside what the bubble keeps clear of
  bool mNearAim = false;                ///< the bubble stands within its arrow's reach of mAim
  engine::Weak<engine::Node> mWordsOf;  ///< the screen whose texts the bubble leaves to be read
  engine::Weak<engine::Node> mTarget;
  engine::Weak<engine::Node> mTargetWhole;                ///< drawn round the target, and kept clear as it is
  std::vector<engine::Weak<engine::Node>> mBesideTarget;  ///< what the bubble keeps off as off a caption
  std::optional<engine::Rect> mTargetBox;                 ///< where the button last covered the target, in the window
  bool mReadsItsScreen = false;              ///< the screen's words are still to be read, in the next frame
  bool mClearOfButton = false;               ///< the bubble keeps clear of the button, which has no target under it
  std::vector<engine::Rect> mLaidAmong;      ///< the boxes of the texts that the bubble was laid out among
  std::vector<engine::Rect> mPicturesAmong;  ///< and of the controls' pictures
  float mSinceRead = 0;                      ///< seconds since the texts were last looked at
};
