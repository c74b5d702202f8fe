#include "uilogic/widgets/ForceGuidanceTips.h"

#include <algorithm>

#include "common/MultiLanguageAdapter.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/OutlinedLabel.h"
#include "engine/widgets/TableView.h"
#include "graph/Kit.h"
#include "uilogic/Huds.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/MaskingButton.h"
#include "uilogic/widgets/NewPromptUI.h"
#include "uilogic/widgets/WritingTips.h"

using namespace engine;

namespace {

constexpr int kDepth = 10000;
/// How often a bubble that keeps off the words of its screen looks at them again.
constexpr float kRereadSeconds = 0.2f;
constexpr int kGuidancePriority = kModalPriority - 2;
/// The mask stands above the controls that a screen lifts over the modal masks (a list's cards, a dialog's buttons),
/// and below the tip's own button: the tip is drawn in front of its screen, so at an equal priority it hears first.
constexpr int kMaskPriority = kGuidancePriority + 1;
constexpr int kTextTapWhatItNames = 71795;

/// Scales `button` to `box`, in the window's space, and stands its menu on the box's middle in `holder`'s space, where
/// the menu stands: the screen that holds the tip may be scaled. A control without a size of its own gets a button of
/// the picture's size on its place. Gives that middle.
Point layOver(MenuItem& button, const Node& holder, Rect box) {
  const Point low = holder.convertToLocal(box.origin);
  const Point high = holder.convertToLocal({box.maxX(), box.maxY()});
  const Size unit = button.getContentSize();
  if (high.x > low.x && high.y > low.y && unit.width > 0 && unit.height > 0)
    button.setScale((high.x - low.x) / unit.width, (high.y - low.y) / unit.height);
  const Point middle = (low + high) * 0.5f;
  if (Node* menu = button.getParent()) menu->setPosition(middle);
  return middle;
}

/// A label that reads and looks as `label` does, outline and all.
Label* copyOf(const Label& label) {
  const auto* outlined = dynamic_cast<const OutlinedLabel*>(&label);
  Label* copy = nullptr;
  if (outlined) {
    auto* made = make<OutlinedLabel>(label.getString(), label.getFontName(), label.getFontSize(), label.getDimensions(),
                                     label.getAlign(), label.getVerticalAlign());
    made->setOutlineColor(outlined->getOutlineColor());
    copy = made;
  } else {
    copy = make<Label>(label.getString(), label.getFontName(), label.getFontSize(), label.getDimensions(),
                       label.getAlign(), label.getVerticalAlign());
  }
  copy->setColor(label.getColor());
  copy->setMaxWidth(label.getMaxWidth());
  copy->setAnchorPoint(label.getAnchorPoint());
  return copy;
}

bool isInside(const Node& node, const Node& ancestor) {
  for (const Node* up = &node; up; up = up->getParent()) {
    if (up == &ancestor) return true;
  }
  return false;
}

/// A node drawn under a root, front to back as the root draws them, and whether it lies in a button, a control or a
/// list's cell, whose captions and words it shows.
struct Drawn {
  Node* node;
  bool named;
};

void drawnUnder(Node& root, std::vector<Drawn>& drawn, const Node* skip, bool named) {
  if (!root.isVisible() || &root == skip) return;
  named = named || dynamic_cast<const MenuItem*>(&root) || dynamic_cast<const Control*>(&root) ||
          dynamic_cast<const TableViewCell*>(&root);
  drawn.push_back({&root, named});
  for (Node* child : root.getChildren()) drawnUnder(*child, drawn, skip, named);
}

/// Whether `panel`, drawn after `label`, may hide it: the clear picture of an invisible button or a mask does not, nor
/// a frame that a card lays round its own words, such as the mark of the card chosen.
bool mayHide(const NineSlice& panel, const Label& label) {
  const SpriteFrame* frame = panel.getFrame();
  return frame && frame->getName() != "Transparent.png" && panel.getParent() != label.getParent();
}

/// The texts under `root` that show in the window, but for those under `skip`, as a bubble keeps clear of them; a text
/// that an opaque panel drawn after it hides, such as a screen's under its result, is not shown. The panels of `tip`,
/// its mask among them, and clear panels or a card's own frames hide
/// nothing.
void wordsUnder(Node& root, std::vector<NewPromptUI::Words>& words, const Node* skip, const Node& tip) {
  std::vector<Drawn> drawn;
  drawnUnder(root, drawn, skip, false);
  for (auto at = drawn.begin(); at != drawn.end(); ++at) {
    const auto* label = dynamic_cast<const Label*>(at->node);
    if (!label || label->getString().find_first_not_of(' ') == std::string::npos || !label->isVisibleInTree()) continue;
    const Rect box = NewPromptUI::lettersOf(*label);
    if (!box.intersects(Rect({}, winSize())) || box.size.width <= 0 || box.size.height <= 0) continue;
    const bool hidden = std::any_of(std::next(at), drawn.end(), [&](const Drawn& over) {
      const auto* panel = dynamic_cast<const NineSlice*>(over.node);
      return panel && panel->getOpacity() == 255 && mayHide(*panel, *label) && !isInside(*panel, *label) &&
             !isInside(*panel, tip) && panel->getWorldBoundingBox().contains(box.center());
    });
    if (hidden) continue;
    words.push_back({box, at->named});
  }
}

/// Whether an opaque panel of `drawn`, what a root draws, drawn after `node` covers the middle of `area`, where `node`
/// draws, so that the player does not see it there: a cell under the panel of the item that opens over it. The clear
/// picture of a mask or of an invisible button hides nothing, nor does a panel of `tip`.
bool coveredAfter(const std::vector<Drawn>& drawn, const Node& node, const Rect& area, const Node& tip) {
  const auto at = std::find_if(drawn.begin(), drawn.end(), [&node](const Drawn& one) { return one.node == &node; });
  if (at == drawn.end()) return false;
  return std::any_of(std::next(at), drawn.end(), [&](const Drawn& over) {
    const auto* panel = dynamic_cast<const NineSlice*>(over.node);
    const SpriteFrame* picture = panel ? panel->getFrame() : nullptr;
    return picture && picture->getName() != "Transparent.png" && panel->getOpacity() == 255 &&
           !isInside(*panel, node) && !isInside(*panel, tip) && panel->getWorldBoundingBox().contains(area.center());
  });
}

/// Where `node` draws on screen, with all of its shown children.
Rect extentOf(const Node& node) {
  Rect area = node.getWorldBoundingBox();
  for (const Node* part : node.getChildren()) {
    if (part->isVisible()) area = area.united(extentOf(*part));
  }
  return area;
}

/// Where the pictures that `node` draws, itself with them, lie in the window; empty when none shows.
Rect picturesOf(const Node& node) {
  Rect area;
  const auto add = [&area](const Node& part) {
    if (!dynamic_cast<const Sprite*>(&part) && !dynamic_cast<const NineSlice*>(&part)) return;
    const Rect box = part.getWorldBoundingBox();
    if (box.size.width <= 0 || box.size.height <= 0 || part.getOpacity() == 0) return;
    area = area.size.width > 0 ? area.united(box) : box;
  };
  std::vector<const Node*> open{&node};
  while (!open.empty()) {
    const Node* at = open.back();
    open.pop_back();
    if (!at->isVisible()) continue;
    add(*at);
    for (const Node* child : at->getChildren()) open.push_back(child);
  }
  return area;
}

/// The pictures of the controls under `root` that show in the window, but for those of the target and of `tip`, which
/// a bubble keeps off after the texts: the buttons and cards beside what it points at, which the player tells it apart
/// from. A mask over the window is no control, and what an opaque panel drawn after it hides does not show; the clear
/// picture of a mask or of an invisible button, such as a dialog's over the window, hides nothing.
std::vector<Rect> picturesAround(Node& root, const Rect& target, const Node& tip) {
  std::vector<Drawn> drawn;
  drawnUnder(root, drawn, nullptr, false);
  const Rect window({}, winSize());
  const float mostOfAControl = window.size.width * window.size.height / 2;
  std::vector<Rect> pictures;
  for (auto at = drawn.begin(); at != drawn.end(); ++at) {
    const Node& node = *at->node;
    const bool control = dynamic_cast<const MenuItem*>(&node) || dynamic_cast<const Control*>(&node) ||
                         dynamic_cast<const TableViewCell*>(&node);
    if (!control || isInside(node, tip)) continue;
    const Rect box = picturesOf(node);
    // The target's own control, or one that holds it, as a list's cell holds its card.
    if (box.size.width <= 0 || box.size.width * box.size.height >= mostOfAControl || box.contains(target.center()) ||
        target.contains(box.center()) || !box.intersects(window))
      continue;
    const bool hidden = std::any_of(std::next(at), drawn.end(), [&](const Drawn& over) {
      const auto* cover = dynamic_cast<const NineSlice*>(over.node);
      const SpriteFrame* picture = cover ? cover->getFrame() : nullptr;
      return picture && picture->getName() != "Transparent.png" && cover->getOpacity() == 255 &&
             !isInside(*cover, node) && !isInside(*cover, tip) && cover->getWorldBoundingBox().contains(box.center());
    });
    if (!hidden) pictures.push_back(box);
  }
  return pictures;
}

/// The marks under `root` that show in the window, red dots and page dots, but for those of `tip`.
std::vector<Rect> marksUnder(Node& root, const Node& tip) {
  std::vector<Rect> marks;
  std::vector<Node*> open{&root};
  while (!open.empty()) {
    Node* at = open.back();
    open.pop_back();
    if (!at->isVisible() || at == &tip || at->getOpacity() == 0) continue;
    if (NewPromptUI::markOf(*at) != NewPromptUI::Mark::kNone) marks.push_back(at->getWorldBoundingBox());
    for (Node* child : at->getChildren()) open.push_back(child);
  }
  return marks;
}

/// A panel smaller than this is a plate or a mark, not a panel that a bubble stands in or beside.
constexpr float kSmallestPanel = 96;

/// The opaque panels under `root` that show in the window, but for those of `tip` and of its target and those that a
/// button, a control or a list's cell draws: a bubble stands inside one or wholly outside it, where the player sees
/// which panel the words belong to. A panel that one drawn after it covers whole does not show. The title's ribbons
/// among them also go into `ribbons`.
std::vector<Rect> panelsAround(Node& root, const Node* target, const Node& tip, std::vector<Rect>& ribbons) {
  std::vector<Drawn> drawn;
  drawnUnder(root, drawn, nullptr, false);
  const Rect window({}, winSize());
  const auto opaque = [&tip](const Node& node) -> const NineSlice* {
    const auto* panel = dynamic_cast<const NineSlice*>(&node);
    const SpriteFrame* frame = panel ? panel->getFrame() : nullptr;
    if (!frame || frame->getName() == "Transparent.png" || panel->getOpacity() < 255 || isInside(node, tip))
      return nullptr;
    return panel;
  };
  std::vector<Rect> panels;
  for (auto at = drawn.begin(); at != drawn.end(); ++at) {
    // A title's ribbon hangs over its frame's top border: the bubble keeps wholly off it.
    if (NewPromptUI::isTitleRibbon(*at->node) && !at->named && !isInside(*at->node, tip) &&
        at->node->isVisibleInTree() && at->node->getWorldBoundingBox().intersects(window)) {
      panels.push_back(at->node->getWorldBoundingBox());
      ribbons.push_back(panels.back());
      continue;
    }
    const NineSlice* panel = opaque(*at->node);
    if (!panel || at->named || (target && isInside(*target, *panel)) || !panel->isVisibleInTree()) continue;
    const Rect box = panel->getWorldBoundingBox();
    if (box.size.width < kSmallestPanel || box.size.height < kSmallestPanel || !box.intersects(window)) continue;
    const bool hidden = std::any_of(std::next(at), drawn.end(), [&](const Drawn& over) {
      const NineSlice* cover = opaque(*over.node);
      if (!cover || isInside(*cover, *panel) || isInside(*panel, *cover)) return false;
      const Rect covers = cover->getWorldBoundingBox();
      return covers.minX() <= box.minX() && covers.maxX() >= box.maxX() && covers.minY() <= box.minY() &&
             covers.maxY() >= box.maxY();
    });
    if (!hidden) panels.push_back(box);
  }
  return panels;
}

}  // namespace

void ForceGuidanceTips::refuseATap() {
  // The tips layer stands it where it spares what the lesson shows, whose picture or clear button it would not know
  // of, and the screen's words, as it stands any refusal, and keeps it so while tips rise past it.
  if (WritingTips* tips = uiMgr().getWritingTips())
    tips->showfailBeside(localText(kTextTapWhatItNames), whatTheLessonShows(), color::kRed);
}

std::vector<Rect> ForceGuidanceTips::whatTheLessonShows() {
  std::vector<Rect> lesson;
  if (const std::optional<Rect> button = buttonBox()) lesson.push_back(*button);
  if (mClearOf) lesson.push_back(*mClearOf);
  if (const auto* bubble = dynamic_cast<const NewPromptUI*>(mBubble.get())) lesson.push_back(bubble->reach());
  return lesson;
}

Node& ForceGuidanceTips::setInitData(MenuItem* button, DialogCallback handler, Point position, const Prompt& prompt,
                                     int tag, bool fullMask) {
  setDepth(kDepth);
  // A tap on the mask says why nothing happens: the clear one leaves the screen looking as it was, its close button
  // and all, and the dark one still shows the controls under it, such as a fight's exit door.
  ControlButton* mask = nullptr;
  if (fullMask) {
    mask = MaskingButton::createOwnBgMaskingButton(this);
    uiMgr().removeAllLayer();
    uiMgr().hideAllLayer();
    uiMgr().moveTownHud({});
  } else {
    mask = MaskingButton::createMaskingButton(this, screenCenter(), 0, kMaskPriority);
  }
  mask->setTouchPriority(kMaskPriority);
  mask->addHandler(ControlEvent::TouchUpInside, [this] { refuseATap(); });

  mHandler = std::move(handler);
  mButton = button;
  button->setHandler({this, &ForceGuidanceTips::onMenuItemCallBack});
  auto* menu = make<Menu>(button);
  // Above the controls of an open dialog too, which stand one above the masks: the tip takes the tap that it asks for,
  // or it would stay, with its mask, over the screen.
  menu->setTouchPriority(kGuidancePriority);
  menu->setPosition(position);

  Node& container = addNode(*this, {}, tag);
  container.addChild(menu);
  mContainer = &container;
  mPrompt = prompt;
  // A bubble without a place of its own points at the button, not at the corner of the window.
  if (mPrompt.parentPosition == Point{}) mPrompt.parentPosition = position;
  addBubble();
  return container;
}

ForceGuidanceTips* ForceGuidanceTips::over(Node& target, DialogCallback handler, const std::string& text, int direction,
                                           bool fullMask) {
  auto* tip = make<ForceGuidanceTips>();
  tip->setInitData(make<MenuItem>("Transparent.png"), std::move(handler), {}, {text, direction, {}, {}}, 0, fullMask);
  tip->mTarget = &target;
  tip->cover(target.getWorldBoundingBox());
  tip->scheduleUpdate();
  return tip;
}

void ForceGuidanceTips::followTarget() {
  // A hidden control, such as one whose screen is hidden, keeps the tip where it was until it shows again.
  if (!mTarget || !mTarget->isVisibleInTree()) return;
  const Rect box = mTarget->getWorldBoundingBox();
  if (box.size.width > 0 && box.size.height > 0 && mTargetBox != box) cover(box);
}

void ForceGuidanceTips::cover(Rect box) {
  if (!mButton || !mContainer) return;
  mTargetBox = box;
  mPrompt.parentPosition = layOver(*mButton, *mContainer, box);
  mClearOf = mTargetWhole ? box.united(extentOf(*mTargetWhole)) : box;
  if (mBubble) mBubble->removeFromParent();
  addBubble();
}

void ForceGuidanceTips::onEnter() {
  Node::onEnter();
  if (mWordsOf) return;
  // The screen that shows the tip often fills its texts in after adding it; they are read in the next frame.
  mReadsItsScreen = true;
  scheduleUpdate();
}

std::optional<Rect> ForceGuidanceTips::buttonBox() const {
  if (!mButton) return std::nullopt;
  const Rect box = mButton->getWorldBoundingBox();
  if (box.size.width <= 0 || box.size.height <= 0) return std::nullopt;
  return box;
}

void ForceGuidanceTips::update(float seconds) {
  if (mReadsItsScreen && !mWordsOf) {
    // The screen is the tip's ancestor that stands on the scene itself.
    Node* screen = this;
    while (screen->getParent() && screen->getParent()->getParent()) screen = screen->getParent();
    if (screen != this) keepBubbleOffTheWordsOf(*screen);
  }
  mReadsItsScreen = false;
  followExits();
  if (mTarget) {
    followTarget();
  } else if (mClearOfButton && mClearOf) {
    // A tip made at a place keeps clear of its button, wherever the screen that holds it moves it.
    if (const std::optional<Rect> box = buttonBox(); box && box != mClearOf) relayBubble();
  }
  if (mWordsOf) {
    // Texts that come after the bubble, such as a result's that grows in or a list that an answer fills, move it off
    // them; texts that come elsewhere leave it where it stands.
    mSinceRead += seconds;
    if (mSinceRead >= kRereadSeconds) {
      mSinceRead = 0;
      if (wordsUnderTheBubble(true) || newPictureUnderTheBubble()) relayBubble();
    }
    return;
  }
  // A control that a list rebuilt has gone: the tip stays where it last lay, over its successor, and its tap still
  // does what it asks.
  if (!mTarget) unscheduleUpdate();
}

void ForceGuidanceTips::relayBubble() {
  // A tip made at a place has only its button to keep clear of, where the button stands now.
  if (mClearOfButton) mClearOf = buttonBox();
  if (mBubble) mBubble->removeFromParent();
  addBubble();
}

void ForceGuidanceTips::addBubble() {
  NewPromptUI* bubble = NewPromptUI::create();
  bubble->setDepth(1);
  std::optional<NewPromptUI::Bounds> bounds;
  mLaidAmong.clear();
  mPicturesAmong.clear();
  if (mClearOf) {
    bounds = boundsAround(*mClearOf);
    for (const NewPromptUI::Words& text : bounds->words) mLaidAmong.push_back(text.box);
    mPicturesAmong = bounds->pictures;
    std::vector<Drawn> drawn;  // walked once for all the neighbours, a page of items as it may be
    if (mWordsOf && !mBesideTarget.empty()) drawnUnder(*mWordsOf, drawn, nullptr, false);
    for (const Weak<Node>& beside : mBesideTarget) {
      if (!beside || !beside->isVisibleInTree()) continue;
      const Rect area = extentOf(*beside);
      if (!mWordsOf || !coveredAfter(drawn, *beside, area, *this)) bounds->words.push_back({area, true});
    }
  } else if (mWordsOf) {
    for (const NewPromptUI::Words& text : wordsAround()) mLaidAmong.push_back(text.box);
  }
  bubble->showNewConfirmDialog(mPrompt.text, mPrompt.direction, mContainer.get(), mPrompt.parentPosition,
                               mPrompt.arrowPosition, bounds);
  mBubble = bubble;
}

NewPromptUI::Bounds ForceGuidanceTips::boundsAround(Rect target) {
  NewPromptUI::Bounds bounds{target, mInside};
  bounds.aim = mAim;
  bounds.nearAim = mNearAim;
  if (!mWordsOf) return bounds;
  bounds.words = wordsAround();
  bounds.pictures = picturesAround(*mWordsOf, target, *this);
  bounds.panels = panelsAround(*mWordsOf, mTarget.get(), *this, bounds.ribbons);
  bounds.dots = marksUnder(*mWordsOf, *this);
  return bounds;
}

std::vector<NewPromptUI::Words> ForceGuidanceTips::wordsAround() {
  std::vector<NewPromptUI::Words> words;
  if (!mWordsOf) return words;
  wordsUnder(*mWordsOf, words, mBubble.get(), *this);
  if (!isInside(*this, *mWordsOf)) wordsUnder(*this, words, mBubble.get(), *this);
  return words;
}

bool ForceGuidanceTips::wordsUnderTheBubble(bool newOnly) {
  const auto* bubble = dynamic_cast<const NewPromptUI*>(mBubble.get());
  if (!bubble) return false;
  const Rect reach = bubble->reach();
  for (const NewPromptUI::Words& words : wordsAround()) {
    const Rect under = words.box.intersection(reach);
    if (under.size.width <= 1 || under.size.height <= 1) continue;
    if (!newOnly || std::find(mLaidAmong.begin(), mLaidAmong.end(), words.box) == mLaidAmong.end()) return true;
  }
  return false;
}

bool ForceGuidanceTips::newPictureUnderTheBubble() {
  const auto* bubble = dynamic_cast<const NewPromptUI*>(mBubble.get());
  if (!bubble || !mWordsOf || !mClearOf) return false;
  const Rect reach = bubble->reach();
  for (const Rect& picture : picturesAround(*mWordsOf, *mClearOf, *this)) {
    const Rect under = picture.intersection(reach);
    if (under.size.width <= 1 || under.size.height <= 1) continue;
    if (std::find(mPicturesAmong.begin(), mPicturesAmong.end(), picture) == mPicturesAmong.end()) return true;
  }
  return false;
}

void ForceGuidanceTips::keepBubbleClearOf(Rect target) {
  // A holder without a size, such as the node that a portrait is drawn on, stands for the picture that the tip's
  // button copies there.
  const std::optional<Rect> button = buttonBox();
  mClearOf = target.size.width > 0 && target.size.height > 0 ? target : button.value_or(target);
  mClearOfButton = false;
  if (mBubble) mBubble->removeFromParent();
  addBubble();
}

void ForceGuidanceTips::keepBubbleOffTheWordsOf(Node& screen) {
  mWordsOf = &screen;
  mClearOfButton = !mClearOf && !mTarget;
  scheduleUpdate();
  if (!mClearOfButton || !placeIsClear()) return relayBubble();
  // Where the screen laid the bubble of a tip at a place, inside the window and over none of the texts, it stays.
  mLaidAmong.clear();
  for (const NewPromptUI::Words& words : wordsAround()) mLaidAmong.push_back(words.box);
}

bool ForceGuidanceTips::placeIsClear() {
  const auto* bubble = dynamic_cast<const NewPromptUI*>(mBubble.get());
  if (!bubble) return false;
  const Rect reach = bubble->reach();
  const auto holds = [&reach](const Rect& room) {
    return reach.minX() >= room.minX() && reach.maxX() <= room.maxX() && reach.minY() >= room.minY() &&
           reach.maxY() <= room.maxY();
  };
  // The swing brings the arrow to its target by design: what the place must leave in view is all the rest.
  NewPromptUI::Bounds around = boundsAround(buttonBox().value_or(Rect{}));
  around.target = Rect{};
  return holds(Rect({}, winSize())) && (!mInside || holds(*mInside)) && NewPromptUI::leavesInView(reach, around);
}

void ForceGuidanceTips::aimBubbleAt(Rect part, bool near) {
  mAim = part;
  mNearAim = near;
  if (mBubble) mBubble->removeFromParent();
  addBubble();
}

void ForceGuidanceTips::keepBubbleClearOfAllOf(Node& whole) {
  mTargetWhole = &whole;
  if (const std::optional<Rect> box = mTargetBox) cover(*box);
}

void ForceGuidanceTips::keepBubbleOffAllOf(const std::vector<Node*>& others) {
  mBesideTarget.assign(others.begin(), others.end());
  if (mBubble) mBubble->removeFromParent();
  addBubble();
}

void ForceGuidanceTips::keepBubbleInside(Rect frame) {
  mInside = frame;
  if (mBubble) mBubble->removeFromParent();
  addBubble();
}

void ForceGuidanceTips::keepBubbleInsideTheWindowOf(Node& screen) {
  if (const std::optional<Rect> window = windowOf(screen)) keepBubbleInside(*window);
}

std::optional<Rect> ForceGuidanceTips::windowOf(Node& screen) {
  // A layout's panel is a node that holds its picture.
  std::optional<Rect> largest;
  const Rect window({}, winSize());
  for (Node* part : screen.getChildren()) {
    for (Node* picture : part->getChildren()) {
      if (!dynamic_cast<const NineSlice*>(picture)) continue;
      const Rect box = picture->getWorldBoundingBox();
      const bool inside = box.minX() >= window.minX() && box.maxX() <= window.maxX() && box.minY() >= window.minY() &&
                          box.maxY() <= window.maxY();
      if (inside && (!largest || box.size.width * box.size.height > largest->size.width * largest->size.height))
        largest = box;
    }
  }
  return largest;
}

void ForceGuidanceTips::captionLike(const MenuItem& icon) {
  const Label* caption = icon.getCaption();
  if (!caption || !mButton) return;
  // Measured from the anchors, in the icon's scale, so that a copy of another picture or scale keeps the words where
  // the icon shows them.
  const float scale = mButton->getScale() != 0 ? icon.getScale() / mButton->getScale() : 1;
  const Point fromAnchor = (caption->getPosition() - icon.getAnchorPointInPoints()) * scale;
  Label* copy = copyOf(*caption);
  copy->setScale(caption->getScale() * scale);
  mButton->setCaption(copy);
  copy->setPosition(mButton->getAnchorPointInPoints() + fromAnchor);
}

void ForceGuidanceTips::moveContainer(Point place) {
  if (!mContainer) return;
  mContainer->setPosition(place);
  // The bubble was fitted into the window where the container stood before; it is fitted again where it stands now.
  if (mBubble) mBubble->removeFromParent();
  addBubble();
}

void ForceGuidanceTips::leaveFree(Node& holder, const std::string& handler) {
  if (MenuItem* exit = buttonOf(holder, handler)) leaveFree(*exit);
}

void ForceGuidanceTips::leaveFree(MenuItem& exit) {
  auto* door = make<MenuItem>("Transparent.png");
  door->setHandler({this, &ForceGuidanceTips::onMenuItemExitClicked});
  auto* menu = make<Menu>(door);
  menu->setTouchPriority(kGuidancePriority);
  addChild(menu);
  mExits.push_back({&exit, door, exit.getWorldBoundingBox()});
  layOver(*door, *this, mExits.back().box);
}

void ForceGuidanceTips::followExits() {
  // A screen that slides in, or a list parked until its lesson begins, moves its buttons after they were left free.
  for (Exit& exit : mExits) {
    if (!exit.button || !exit.door) continue;
    const Rect box = exit.button->getWorldBoundingBox();
    if (box == exit.box) continue;
    exit.box = box;
    layOver(*exit.door, *this, box);
  }
}

MenuItem* ForceGuidanceTips::buttonOf(Node& holder, const std::string& handler) {
  for (Node* child : holder.getChildren()) {
    if (auto* item = dynamic_cast<MenuItem*>(child); item && item->getHandlerName() == handler) return item;
    if (MenuItem* found = buttonOf(*child, handler)) return found;
  }
  return nullptr;
}

void ForceGuidanceTips::onMenuItemExitClicked(MenuItem* door) {
  const auto exit = std::find_if(mExits.begin(), mExits.end(), [door](const Exit& one) { return one.door == door; });
  Weak<MenuItem> button = exit != mExits.end() ? exit->button : Weak<MenuItem>{};
  // The exit may close the screen that holds the tip, whose leaving may ask whether a lesson still stands: the tip is
  // gone first.
  removeFromParent();
  if (button) button->activate();
}

void ForceGuidanceTips::onMenuItemCallBack() {
  // Followed, the tip is gone for the player: the next step's tip, which the handler may raise, finds its place
  // among the screen's own words, not this bubble's. A refusal of an earlier tap beside it asked for this tap, made
  // now: it goes, and leaves the step's outcome alone in view.
  setVisible(false);
  if (WritingTips* tips = uiMgr().getWritingTips()) tips->takeBackTheFailTip(localText(kTextTapWhatItNames));
  mHandler(getParent());
  removeFromParent();
}

ForceGuidanceTips* UIMgr::createForceGuidanceTips(const std::string& normalFrame, const std::string& selectedFrame,
                                                  DialogCallback handler, Point position, const std::string& text,
                                                  float fontSize, float scale, const std::string& promptText,
                                                  int direction, Point parentPosition, Point arrowPosition, int tag,
                                                  bool fullMask) {
  auto* button = make<MenuItem>(normalFrame, selectedFrame, normalFrame);
  button->setScale(scale);
  auto* tip = make<ForceGuidanceTips>();
  Node& container = tip->setInitData(button, std::move(handler), position,
                                     {promptText, direction, parentPosition, arrowPosition}, tag, fullMask);
  addLabel(container, text, fontSize, position);
  return tip;
}

ForceGuidanceTips* UIMgr::createGuidanceTipsByTransparentIcon(Size size, DialogCallback handler, Point position,
                                                              Node* extraNode, const std::string& promptText,
                                                              int direction, Point parentPosition, Point arrowPosition,
                                                              int tag, bool fullMask) {
  auto* button = make<MenuItem>("Transparent.png");
  // Measured against the clear picture's own size, so that the button takes taps over the whole of `size`.
  const Size unit = button->getContentSize();
  if (unit.width > 0 && unit.height > 0) button->setScale(size.width / unit.width, size.height / unit.height);
  auto* tip = make<ForceGuidanceTips>();
  Node& container = tip->setInitData(button, std::move(handler), position,
                                     {promptText, direction, parentPosition, arrowPosition}, tag, fullMask);
  if (extraNode) {
    container.addChild(extraNode);
    container.setPosition(position);
  }
  return tip;
}
