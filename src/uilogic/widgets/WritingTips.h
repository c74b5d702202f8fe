#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"

/// The layer on which prompt tips float. For single tips, a point whose x is 0 means the centre of the screen.
class WritingTips : public engine::Layer {
 public:
  using Color = engine::Color;
  using Point = engine::Point;
  /// The size of a tip's letters, and the plate's margin around them.
  static constexpr float kFontSize = 30;
  static constexpr engine::Size kFailPadding{36, 16};
  /// How long the fail tip stands, and so a notice that a screen or the town tells in its place before the next.
  static constexpr float kFailSeconds = 2;
  /// A word, icon, button or strip of a panel's border that the screens beneath show, and where.
  struct Shown {
    engine::Rect box;
    const engine::Node* node;
    /// Words, a button or a panel's border, which a tip leaves in view even where the screens leave it no clear way;
    /// an icon or a slot it may cover then.
    bool kept = false;
    /// Of those, a panel's border, which a tip of a page that the player leaves crosses rather than go unread.
    bool border = false;
    /// Of the others, one of the town's people: a face or the hero's body, which a tip over the town covers only where
    /// it must, before the icons, or another's body, which it covers before a bare house but after the icons.
    enum class Figure : unsigned char { None, Face, Body } figure = Figure::None;
    /// What a lesson shows beside a refusal told of it, which the refusal covers nowhere that any place spares.
    bool held = false;
  };

  void showWritingTips(const std::string& text, bool isSuccess, Point point, bool showAtOnce, bool startSchedule);

  /// Lines that rise from below the centre one after another, the first after `delay` or once the card that
  /// announces what a level opened has been put away, in place of all earlier ones. Lines asked over the town, and
  /// those `forTheTown` asked over a screen, are the town's: they wait, and halt out of sight, while a screen covers
  /// the town or the hero is away from it, and rise where they keep clear of the names over heads, the hero and the
  /// texts and buttons that show, the HUD's among them, beside the centre if need be, smaller if that leaves room, and
  /// never over a face. Lines asked over a screen rise
  /// below its centre. They are yellow unless each has a colour.
  void showWritingTips(const std::vector<std::string>& texts, float delay, const std::vector<Color>& colors,
                       bool forTheTown = false);

  /// Stays for two seconds, in place of the fail tip before it. While a card that announces what a level opened is up,
  /// the tip waits out of sight, and has its two seconds whole once the card goes. With a `width`, its plate keeps to
  /// that width, the text in more lines if need be, as a screen asks it inside a panel. Without one, a tip asked over a
  /// panel of a screen, a dialog or a full screen's frame, where it would lie on words or across a border, stands at
  /// the nearest place inside that panel where it covers none, in more lines if one is wider than the room there.
  /// A `type` sets the size of its letters, as a tip moved elsewhere keeps the size that it stood in.
  void showfail(const std::string& text, Point point, Color color, float width = 0, float type = kFontSize);
  /// Shows the refusal `text` of a tap that a lesson held as showfail shows a tip asked in the window's middle, and
  /// keeps it wholly off `lesson`, what the lesson shows in the window (its button, what its bubble keeps clear of, and
  /// the bubble), there and wherever the tips that rise push it: where neither its panels nor the town have a place for
  /// it that spares the lesson and the words, it stands where it covers least in the whole window.
  void showfailBeside(const std::string& text, const std::vector<engine::Rect>& lesson, Color color);
  /// The plate in which the fail tip `text`, asked in the window's middle over the town that no screen covers, stands
  /// (standOverTheTown), to be asked at its centre with its width: the middle itself where it covers nothing there;
  /// none where the street has no room off the HUD and the names.
  std::optional<engine::Rect> roomOverTheTown(const std::string& text) const;
  /// A box that a tip standing over a fight keeps off, and how much a square pixel of it covered weighs.
  struct Weighed {
    engine::Rect box;
    float weight = 1;
  };
  /// Shows the fail tip `text` as showfail does, where it stands over a fight: anywhere in the window off its edges, in
  /// full type, on one line or in up to four, each as narrow as holds it in that many, where its plate covers least of
  /// `shown` by weight, and none of the tips that rise; of the places that cover as little, the nearest the window's
  /// middle, and there the fewest lines. A tip that rises into it later moves it by the same rule.
  void showfailOverTheFight(const std::string& text, const std::vector<Weighed>& shown, Color color);
  /// Moves the fail tip that stands to `point`, in the lines that `width` leaves as showfail has them, in its full
  /// type, for what is left of its seconds: a refusal that outlives the panel it was told in.
  void moveTheFailTip(Point point, float width);
  /// Takes the fail tip away where it reads `text`, as the place that it told of goes.
  void takeBackTheFailTip(const std::string& text);
  /// Whether the town shows with no screen over it. A fail tip told there is the town's: the layer looks each frame
  /// that it stands, and ends it as a screen covers that town or the hero leaves it.
  static bool townIsBare();
  /// Whether the fail tip is due: it stands, or waits behind a card, for what is left of its seconds.
  bool failTipIsDue() const;
  /// Whether the fail tip, last told as `text` over the town, was ended before its seconds as a screen covered that
  /// town or the hero left it.
  bool failTipTakenFromTheTown(const std::string& text) const {
    return mFailTakenFromTheTown && mFailLabel && mFailLabel->getString() == text;
  }
  /// The plates of the tips that rise now, on this layer and the others of the scene, in the window: the fail tip
  /// stands below any that it would meet.
  std::vector<engine::Rect> tipsRisingNow() const { return risingPlates(nullptr); }
  /// The size of the fail tip's letters, as it was last set.
  float failType() const { return mFailLabel ? mFailLabel->getFontSize() : kFontSize; }
  /// Rises from `point`, or from below the tips that still rise through it: tips that come together rise as a stack,
  /// each read apart, and the fail tip stands below them all.
  void showsucceed(const std::string& text, Point point);
  /// Takes away the success tips that read `text`, risen or waiting: an announcement that its outcome replaces.
  void takeBack(const std::string& text);
  /// The screen beneath changes its page: a tip that rises on over it moves to a clear way over the new page, or where
  /// the page leaves none, to the way that covers none of its words and buttons, across a panel's border if need be;
  /// it goes only where every way would cover some, as what it told of is no longer in sight.
  void pageChanges() { mPageChanges = true; }
  /// Whether the tip, a child of the layer, rises where it covers least of the screens beneath, as they leave no clear
  /// way for it.
  bool coversLeastForWantOfRoom(const engine::Node& tip) const;
  /// Whether, of those, the tip's way covers words, a button or a panel's border too, as no way left them all in view.
  bool coversWordsForWantOfRoom(const engine::Node& tip) const;
  /// Whether the fail tip stands over words, a button or a panel's border, as no place inside the panel that it was
  /// asked over spared them all.
  bool standsForWantOfRoom() const { return mFailForWantOfRoom; }
  /// Where the fail tip's plate stands, in the window; none while it does not show, as behind a card.
  std::optional<engine::Rect> failPlate() const {
    if (!mFailBackdrop || !mFailBackdrop->isVisible()) return std::nullopt;
    return mFailBackdrop->getWorldBoundingBox();
  }
  /// One rising row, centred on `point`. Texts beyond the colours are yellow.
  void showSameColorLabelTips(const std::vector<std::string>& texts, const std::vector<Color>& colors, Point point);

  /// Queues a success tip. Without `startSchedule`, one that has none before it shows at once.
  void handleShowSucceedTips(const std::string& text, Point point, bool startSchedule);
  void starCheckShowSucceedTipsSchedule();
  void stopCheckShowSucceedTipsSchedule();

 private:
  struct SucceedTipsData {
    std::string text;
    Point point;
  };

  struct Line {
    std::string text;
    Color color;
  };

  void checkShowSucceedTips();
  /// Starts the success tips that wait, as far as the room where each starts is free of the tips still rising.
  void riseWaitingTips();
  /// Puts the fail tip where it was laid. Where a tip rises through that place, a tip whose place was searched for
  /// (one asked without a width of its own, a lesson's refusal, or one over a fight) is laid again by its own rule,
  /// which now counts that tip; one that the rule cannot move off it, or that a screen placed, goes below the tips that
  /// rise through its place, inside the window.
  void placeTheFailTip();
  struct Stand {
    Point at;
    float letters = 0;       ///< how wide its lines are; 0 for one line
    bool spares = true;      ///< it covers no words, button or border there
    float type = kFontSize;  ///< the size of its letters
  };
  /// Where the fail tip, its text set on one line, stands when it is asked at `at` with no width of its own: of the
  /// panels of the front screen that hold `at`, innermost first, the first with room where the tip covers no words,
  /// button or border, at the nearest such place that covers least of the icons, on one line or in as few as that
  /// room takes; failing that, the same in smaller type, down to the smallest that reads as a tip. Failing all, a tip
  /// asked in the window's middle stays there, but at a place of its panel that covers no words where it would cover
  /// some there; one asked at a place of the screen's
  /// choosing stands within a line's height of it where it covers least, or else at it, moved inside the innermost
  /// panel that its line fits, or wrapped to the outermost.
  /// A button under `at` is the one that the tip answers, which it may cover; a `refusal` never does, and where no
  /// panel has room off the words, it stands over the cells of the card that holds the button, off its other words.
  /// Nothing where `at` covers none already, or no panel holds it. The label is left on one line.
  std::optional<Stand> standInsideItsPanel(engine::Label& tip, Point at, bool refusal) const;
  /// Where the fail tip, its text set on one line, stands when it is asked at `at` over the town that no screen covers:
  /// off the words and buttons of the HUD, the stick, the names over heads and the tips that rise; of the rest, over
  /// the least of the faces and the hero's body, then of the HUD's icons, then of the others' bodies, in a line or two
  /// where the street has room for them off the faces, else in more, at the nearest such place in the fewest lines; in
  /// a line or two over the least of the faces where no place spares them; at `at` itself, as it is set, where it
  /// covers none of them there already. Nothing where a panel of a screen holds `at`, or where the street has no room
  /// off the HUD and the names. The label is left on one line.
  std::optional<Stand> standOverTheTown(engine::Label& tip, Point at) const;
  /// How the fail tip was last asked: where, in what width and type, and whether as a refusal.
  struct FailAsked {
    Point point;
    float width = 0;
    float type = kFontSize;
    bool refusal = false;
  };
  /// Sets the fail tip's text in its lines and type and its plate where `asked` lays it (showfail's rule), the
  /// lesson's and the fight's among them.
  void layTheFailTip(const std::string& text, const FailAsked& asked);
  void tellTheFailTip(const std::string& text, const FailAsked& asked, Color color);
  /// Where a lesson's refusal, its text set on one line, stands when `stand` (or the asked place `at`, without one)
  /// meets the lesson or covers words: the place of the whole window that covers least, the lesson first, then words
  /// and buttons, borders and icons, in full type or smaller; nothing where `stand` may stay.
  std::optional<Stand> standOffTheLesson(engine::Label& tip, Point at, const std::optional<Stand>& stand) const;
  /// Where the fail tip stands over a fight (showfailOverTheFight): its centre, and the width it is asked in.
  std::pair<Point, float> placeOverTheFight(const std::string& text) const;
  /// What a tip that stands keeps off besides what the screens show: what the lesson shows (Shown::held), and the
  /// tips that rise, all their way up.
  void addWhatAStandingTipKeepsOff(std::vector<Shown>& shown) const;
  /// Shows the fail tip for its two seconds.
  void standTheFailTip();
  /// Hides the fail tip and stops its seconds while a card is up, and shows it afresh as the last card goes. One told
  /// over the town that no screen covers ends as a screen covers that town or the hero leaves it; one told over a
  /// screen that goes, leaving the town bare, moves there (carryTheFailTipIntoTheTown). Each frame while it is due.
  void holdTheFailTipBehindACard();
  /// Moves the fail tip, told over a screen that has gone, to where a notice stands over the town that it leaves bare
  /// (roomOverTheTown), for what is left of its seconds; it is the town's from then on.
  void carryTheFailTipIntoTheTown();
  /// The plates of the tips that are rising but `except`, in the layer, and of the lines that rise on another layer
  /// of tips in the scene, such as the town's.
  std::vector<engine::Rect> risingPlates(const engine::Node* except) const;
  /// This layer and the other layers of tips in the scene.
  std::vector<const WritingTips*> layersInScene() const;
  /// The plates of the refusals that stand on those layers, in this one.
  std::vector<engine::Rect> standingRefusals() const;
  /// The ways that the tips of those layers have still to rise, from where each is now to where it ends, in this layer.
  std::vector<engine::Rect> risingWays() const;
  void riseNextLine();
  /// Starts the tip's rise, which halts where a word, an icon or a panel's border lies ahead, or a tip that stands or
  /// rises slower (it goes at its time all the same), and moves on to a clear way where a screen shows a new one under
  /// it, where there is one.
  void riseFrom(engine::Node& tip, Point from, Point rise);
  void guardTheRises();
  struct Rising {
    engine::Weak<engine::Node> tip;
    Point from;
    Point rise;
    std::vector<Shown> known;  ///< what the screens showed as it set out
    bool halted = false;
    bool overAScreen = false;  ///< it set out over a screen that covered the town
    bool carried = false;      ///< that screen has closed, and it rises on as the town's lines do
  };
  std::vector<Rising> mRises;
  bool mPageChanges = false;                               ///< until the rising tips have looked at the new page
  std::vector<engine::Weak<engine::Node>> mCoveringLeast;  ///< the tips for which no way was clear
  std::vector<engine::Weak<engine::Node>> mCoveringWords;  ///< of those, the ones that no way kept off the words
  void coversLeast(engine::Node& tip, bool words);
  struct Way {
    Point from;
    Point rise;
    bool clear = true;           ///< it covers nothing where it sets out
    bool words = true;           ///< where not clear: it covers words, a button or a panel's border, not only icons
    bool wordsOrButtons = true;  ///< of those, it covers words or a button, not only a panel's border
  };
  /// Where a tip that would rise by `rise` from `from` over the words, icons or buttons of the screens beneath it, or
  /// start on one of `rising`, rises instead: from the nearest start, heights first, whose way up is clear of them all
  /// and inside the window, a start that grazes only a panel's border stepping off it; failing that, from the nearest
  /// whose plate is clear where it sets out, to rise as far as it is clear; failing that, the way that covers least of
  /// the icons and none of the words, buttons and panels' borders; failing that, a start that stands clear of them all
  /// close inside the line of a panel of the screen, but for its frame, there for its time; and last the way that
  /// covers least, of those that spare the words and buttons if any does, then of those that stay inside the dialog
  /// that holds `from`, where one does. Nothing where the asked way is clear, or where none covers less. With
  /// `asShownNow` it keeps clear of what the screens show at this moment; else also of what an opaque panel over them
  /// hides in part, which may show again before the tip has risen.
  std::optional<Way> clearWay(const engine::Node& tip, Point from, Point rise, const std::vector<engine::Rect>& rising,
                              bool asShownNow = false) const;
  /// The way of `tip` from `from` (clearWay); where it has no clear one, the tip goes on the list of those that cover
  /// least for want of room.
  std::optional<Way> placeTip(engine::Node& tip, Point from, Point rise, const std::vector<engine::Rect>& rising);
  /// The way of a success tip from `from` (placeTip), where it finds a clear one as it is set; where it finds none, a
  /// tip set in more lines, asked over no dialog, takes one line if that has a clear way. Else it keeps its lines and
  /// goes on the list of those that cover least for want of room.
  std::optional<Way> placeInAShapeThatFits(engine::Label& tip, Point from, const std::vector<engine::Rect>& rising);
  /// Whether `at` lies on a dialog of the screens beneath, rather than on a full screen's frame or on no panel.
  bool asksOverADialog(Point at) const;
  static engine::Rect plateAt(const engine::Node& line, Point at);
  struct Place {
    Point from;
    bool clear = false;  ///< its way up meets nothing, or no more than bodies
    bool found = true;   ///< false where every place tried would cover a face, or leave the window
  };
  /// Where the next of the town's lines, made at the place below the centre, starts its rise: the first place tried
  /// whose way up meets none of what the town's lines keep clear of, nor a line still rising, nor a figure of the
  /// town's people, or the nearest such place between those tried; failing that, the one that meets least of the
  /// town's figures but nothing else (clear too); else the one over the least of the names, and last the one that
  /// meets least of all. A place whose way up meets a face is never one: with no other, none is found.
  Place placeOfTheTownsLine(const engine::Label& line);
  /// Hides the town's lines and halts their rise while a screen covers the town, and shows them again as it goes.
  void followTheTownsCover();
  /// Makes a screen's lines the town's as the screen closes on the bare town, those still rising among them.
  void followTheScreensClose();
  /// A tip that set out over a screen which has closed on the bare town: it rises on for what is left of its way and
  /// time where a line of the town would, clear of the names, the faces, the hero and the HUD, smaller if only that
  /// finds room; where none does, it goes with the screen that it told of. False where it does not rise on so.
  bool riseOnOverTheTown(Rising& rising);

  engine::Label* mFailLabel = nullptr;
  engine::Node* mFailBackdrop = nullptr;  // behind the label, so that it reads on any picture
  Point mFailAsked;                       ///< where the fail tip was asked to stand
  bool mFailHeld = false;                 ///< the fail tip waits behind a card
  bool mFailOverTheTown = false;          ///< the fail tip was told over the bare town, or carried there
  engine::Weak<engine::Node> mFailsTown;  ///< that town's HUD
  bool mFailTakenFromTheTown = false;     ///< it was ended so as a screen covered that town or the hero left it
  bool mFailForWantOfRoom = false;
  FailAsked mFailRequest;
  std::vector<engine::Rect> mFailBeside;  ///< what the lesson that the fail tip refuses for shows
  std::vector<Weighed> mFailFight;        ///< what the fight that the fail tip stands over shows, by weight
  std::deque<SucceedTipsData> mSucceedTips;
  std::deque<SucceedTipsData> mWaitingTips;  ///< shown at once, but waiting for room to rise
  std::deque<Line> mLines;                   ///< of the list, those that have not risen yet
  /// The list was asked over the town: it keeps out of sight while a screen covers it, and rises where it covers
  /// nothing.
  bool mTownsLines = false;
  float mWaitedForRoom = 0;  ///< seconds that the next line has waited for a clear place
};
