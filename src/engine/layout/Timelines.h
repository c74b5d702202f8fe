#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;

/// The named key-frame animations of one layout. One plays at a time, on a timer of the layout's root.
class Timelines : public Ref {
 public:
  enum class Property { Position, Scale, Rotation, Opacity, Color, Visible, Image };
  using Numbers = std::array<float, 3>;

  struct Key {
    float time = 0;
    Numbers numbers{};
    std::string image;
  };

  struct Track {
    Weak<Node> target;
    Property property = Property::Position;
    std::vector<Key> keys;  ///< by rising time; never empty
  };

  static Numbers numbersOf(Color color);

  explicit Timelines(Node* root);

  void add(const std::string& name, std::vector<Track> tracks) { mTimelines[name] = std::move(tracks); }
  bool has(const std::string& name) const { return mTimelines.contains(name); }
  /// The time of the last key; 0 for an unknown name.
  float getDuration(const std::string& name) const;

  /// The nodes first glide from where they are to the first keys, for `tweenSeconds`. An unknown name is a fault.
  void play(const std::string& name, bool loop = false, float tweenSeconds = 0);
  void stop();
  /// Empty when none plays.
  const std::string& getPlaying() const { return mPlaying; }

  /// Called with the name each time that a timeline reaches its end.
  void setOnCompleted(std::function<void(const std::string&)> callback) { mOnCompleted = std::move(callback); }

 private:
  void advance(float seconds);
  void apply();

  Weak<Node> mRoot;
  std::map<std::string, std::vector<Track>> mTimelines;
  std::function<void(const std::string&)> mOnCompleted;
  std::string mPlaying;
  std::vector<Numbers> mTweenStarts;  // one for each track
  float mTweenSeconds = 0;
  float mTime = 0;  // negative during the tween
  bool mLoop = false;
};

}  // namespace engine
