#pragma once

// The numbers and words of a fight, put together from the images of the battle number sheets.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/object/GameObject.h"
#include "graph/HitType.h"

/// Rises for a moment, and then leaves its scene.
class FloatingEffect : public GameObject {
 public:
  using GameObject::GameObject;

  void effectCompleted() { mDone = true; }
  virtual void updateState(float seconds);

 protected:
  void rise();

 private:
  bool mDone = false;
};

/// A signed number that fades as it rises. Its value is the node's argument.
class NumberEffect : public FloatingEffect {
 public:
  /// By how much each image of a floating number overlaps the one before it.
  static constexpr float sDecSpace = 8;

  using FloatingEffect::FloatingEffect;

  void setColorAndStart(EffectWordColor color);
  void loadNumber(int value);
  void reset() override { loadNumber(getArg()); }

 private:
  EffectWordColor mColor = EffectWordColor::Red;
  engine::Handle<engine::Node> mStrip;
};

/// The word for a miss or a critical hit, and the signed damage. Drawn over every figure of the scene, as the names
/// over heads are.
class WordNumberEffect : public FloatingEffect {
 public:
  /// Loads the sheet of the resource row.
  WordNumberEffect(ObjType type, int resId, int arg);
  ~WordNumberEffect() override;

  /// A value of 0 shows no number. The effect stays hidden until it is started.
  void setWordAndNumber(HitType hit, int value, EffectWordColor color);
  /// Shows it and lets it rise, beside the middle of its place: on the other side from the last number started over
  /// the same object that still rises, which is less than a number's height above. Where another number stands there
  /// or level with it closer than a digit's width (a word alone and a number, closer than the word's height), where the
  /// two would read as one, or its rise would cross a name over a head or pass beside it on its line within two of the
  /// line's heights, where it would read as a word of the name, it stands at the nearest place beside that is clear of
  /// both, inside the window and within three of its heights of its object's middle, where it still reads as its
  /// object's; where none is, it waits for one, unseen, for as long as a number rises, and then gives way: it rises
  /// unseen. While it rises, it steps aside, within that reach, from a number started before it or a name that its
  /// object's moves bring onto it or beside it, and is not drawn while no step is clear of the earlier number; it stays
  /// whole inside the window as the view moves, and is not drawn while that takes it beyond its reach, as its fighter
  /// passes out of sight. One whose places lie wholly outside the window, over a fighter out of sight, rises there
  /// unseen.
  void startEffect();
  bool isStarted() const { return mStarted; }

  /// Where the fight's HUD shows words of its own over the scene (the hit count, the auto battle's band), in the
  /// window: a number whose rise would cross or touch one rises the same way below it, and below the window's top.
  /// The HUD sets it while it is on the stage; an empty function, the default, keeps only the window's top. Main
  /// thread.
  static void setHudWords(std::function<std::vector<engine::Rect>()> places) { sHudWords = std::move(places); }
  /// A line of words over the fight, in the window, with the room beside it where a number level with it would read
  /// as a word of the line ("-37 Caelia", "-372 1 Hit"): two of the line's heights beyond either end, more than the gap
  /// between two names side by side. A number keeps out of it as it keeps off the line itself.
  static engine::Rect withItsLineReach(const engine::Rect& line);
  /// Where the fight's HUD shows a cue over the middle of the window (the count before a fight, the "GO!" that sends
  /// the party on), in the window, as it shows now: a number that meets one, or stands beside it closer than a digit,
  /// is not drawn while any cue shows. The HUD sets it while it is on the stage; an empty function, the default, is no
  /// cue. Main thread.
  static void setHudCues(std::function<std::vector<engine::Rect>()> places) { sHudCues = std::move(places); }
  /// Where the fight's HUD shows a counter of its mode in the middle of the window's height (the limit copy's kills and
  /// awards, the gift catcher's points), in the window, as it shows now, with its lines' reach beside it
  /// (withItsLineReach). Lowered under one, a number would stand on the fighters below it: a number whose rise would
  /// meet one rises beside it instead, within its own reach of its fighter; where no such place is clear of the names
  /// and the other numbers, it rises where it would and is no longer drawn from where it would come that near, for the
  /// rest of its rise. The HUD sets it while it is on the stage; an empty function, the default, is no counter. Main
  /// thread.
  static void setHudCounters(std::function<std::vector<engine::Rect>()> places) { sHudCounters = std::move(places); }

 private:
  struct Rising;  ///< another number that rises, as this one sees it

  /// How far a number keeps from another beside it on its line: a digit's width, or also a word's height between a
  /// word alone and a number.
  enum class Room { Digits, WordsApart };
  /// The other numbers that rise, in the window, with the room kept from each: every one that started to rise seen,
  /// drawn now or not. One not drawn for now (under a cue, over a name, beyond its reach) may show again where it
  /// stands, over a later one placed there, so it keeps its place; one that came near a counter, drawn no more, leaves
  /// it.
  std::vector<Rising> othersRising(Room room = Room::Digits) const;
  /// -1 or 1: the other side from the last number started over the same object.
  float sideAfterTheLast() const;
  /// False where no place is clear of the names and the other numbers: then it stands clear of the numbers alone.
  bool standClearOfTheOthers();
  /// Starts its rise where it stands, seen or not.
  void beginRise(bool seen);
  /// Its pictures, in the window, as it stands now.
  engine::Rect boxInWindow() const;
  /// How large a point of its pictures is in the window.
  float scaleInWindow() const;
  /// Steps aside from an earlier number or a name that came onto it, `risen` seconds into its rise.
  void keepOffTheOthers(float risen);
  /// Where the names over heads lie in the window, with the room beside them on their lines, as this frame first found
  /// them.
  const std::vector<engine::Rect>& namesThisFrame() const;
  /// Draws it or not, where it stands now: not over a name, an earlier number or a cue, nor beyond its reach.
  void showWhereClear();
  void keepInsideTheWindow();
  void gatherHudWords();
  void riseBelowTheHudWords();
  /// Lowers the number so that the rest of its rise, `risen` seconds in, passes below the HUD's words.
  void keepBelowTheHudWords(float risen);

  static inline std::function<std::vector<engine::Rect>()> sHudWords;
  static inline std::function<std::vector<engine::Rect>()> sHudCues;
  static inline std::function<std::vector<engine::Rect>()> sHudCounters;
  static inline std::uint64_t sStarts = 0;                     ///< effects started so far, main thread
  static inline std::vector<const WordNumberEffect*> sRising;  ///< started and not yet deleted, main thread

  engine::Node* mBatch;
  float mWidth = 0;                     ///< of the word and the number
  float mHeight = 0;                    ///< of the tallest of their images
  std::vector<engine::Rect> mHudWords;  ///< as they stood when it started, and the window's top, highest first
  std::vector<engine::Rect> mCounters;  ///< the HUD's counters, with the gap it keeps from them, as they stand now
  float mSide = 0;                      ///< -1 left of the middle, 1 right of it, once started
  std::uint64_t mStartOrder = 0;        ///< of its start among all, once it rises
  float mDigitWidth = 0;                ///< kept free beside it along its line, from a number level with it
  bool mWordAlone = false;              ///< a word with no number, as a miss shows
  float mLoweredOnTheWay = 0;           ///< under the HUD's words, after it began to rise, in the window
  bool mHeld = false;                   ///< lowered so on its way, so that it rises slower than one let be
  bool mUnderACue = false;              ///< it met a cue of the HUD, which still shows
  bool mMetACounter = false;            ///< it came near a counter of the HUD on its way, and is drawn no more
  bool mOutOfReach = false;             ///< kept inside the window beyond its reach of its fighter, out of sight
  bool mSteppedOntoAnother = false;  ///< stepped off an earlier number this frame onto a place that no way left clear
  bool mInWindow = false;            ///< it started in the window, and is kept whole inside it as it rises
  bool mStarted = false;
};

/// The digits of the combo counter, centred on the node.
class StaticNumberEffect : public engine::Node {
 public:
  StaticNumberEffect(int value, EffectWordColor color);

  float getLength() const { return mLength; }

 private:
  float mLength;
};

/// The word of the combo counter, centred on the node.
class StaticWordEffect : public engine::Node {
 public:
  explicit StaticWordEffect(EffectWordColor color);

  float getLength() const { return mLength; }

 private:
  float mLength;
};
