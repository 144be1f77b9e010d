#pragma once
// The most recent positions of a moving track: a ring of fixed capacity that takes a point only
// when it lies at least MinTrackPointDistance from the newest one it holds, and hands points back
// by their distance in steps from the newest. The ring reads only x and y of a point.

#include <cmath>
#include <stdexcept>
#include <vector>

// The least distance between two stored points; the hydro-guidance settings set it (0.01 to 5).
extern float MinTrackPointDistance;

struct TrackPoint {
  float x = 0;
  float y = 0;
};

template <class Point>
class BasicTrackPointRing {
 public:
  // A capacity below 1 is refused (std::invalid_argument): the ring's index arithmetic needs one.
  explicit BasicTrackPointRing(const int& capacity) {
    if (capacity < 1) throw std::invalid_argument("TrackPointRing: capacity must be at least 1");
    entries_.resize(static_cast<std::size_t>(capacity));
  }

  // True when stored; a point nearer than MinTrackPointDistance (or at a distance that is not a
  // number) changes nothing.
  bool Push(const Point& point) {
    if (count_ > 0) {
      const Point& newest = entries_[static_cast<std::size_t>(head_)];
      const float d = std::sqrt((point.x - newest.x) * (point.x - newest.x) + (point.y - newest.y) * (point.y - newest.y));
      if (!(d >= MinTrackPointDistance)) return false;
      head_ = (head_ + 1) % Capacity();
    }
    entries_[static_cast<std::size_t>(head_)] = point;
    if (count_ < Capacity()) ++count_;
    return true;
  }
  bool IsFull() const { return count_ >= Capacity(); }
  // 0 the newest, -1 the one before, ...; slots never written read as default points.
  Point GetRelative(const int& offset) const {
    int i = (head_ + offset) % Capacity();
    if (i < 0) i += Capacity();
    return entries_[static_cast<std::size_t>(i)];
  }
  int Count() const { return count_; }
  int Head() const { return head_; }

 private:
  int Capacity() const { return static_cast<int>(entries_.size()); }

  std::vector<Point> entries_;
  int head_ = 0;
  int count_ = 0;
};

using TrackPointRing = BasicTrackPointRing<TrackPoint>;
