#pragma once

#include <proj.h>

#include <atomic>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "PelmorLib/PelmorBase.h"

namespace PelmorTest {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kPi = 3.141592653589793;
constexpr double kDeg = kPi / 180.0;

struct Point {
  double x1, x2, x3;
};

// A transformation that adds a fixed offset forward and subtracts it inverse, records its calls
// in a shared log and can be told to fail or throw. Destructions are counted.
class Probe : public SpacialReferencing::PelmorBase {
 public:
  enum class Mode { Work, Fail, Throw };

  Probe(char name, double offset, std::string* log = nullptr, Mode mode = Mode::Work,
        std::atomic<int>* destroyed = nullptr)
      : name_(name), offset_(offset), log_(log), mode_(mode), destroyed_(destroyed) {}
  Probe(const Probe& other) = default;
  ~Probe() override {
    if (destroyed_ != nullptr) ++*destroyed_;
  }

  bool forward(double x1, double x2, double x3, double& y1, double& y2, double& y3) const override {
    return run('+', x1 + offset_, x2 + offset_, x3 + offset_, y1, y2, y3);
  }
  bool inverse(double x1, double x2, double x3, double& y1, double& y2, double& y3) const override {
    return run('-', x1 - offset_, x2 - offset_, x3 - offset_, y1, y2, y3);
  }
  Probe* clone() const override { return new Probe(*this); }
  Probe* create() const override { return new Probe(name_, 0.0, log_, Mode::Work, destroyed_); }

 private:
  bool run(char direction, double z1, double z2, double z3, double& y1, double& y2, double& y3) const {
    if (log_ != nullptr) *log_ += std::string(1, name_) + direction;
    if (mode_ == Mode::Throw) throw std::runtime_error("probe");
    y1 = z1;
    y2 = z2;
    y3 = z3;
    return mode_ == Mode::Work;
  }

  char name_;
  double offset_;
  std::string* log_;
  Mode mode_;
  std::atomic<int>* destroyed_;
};

inline bool allNaN(double a, double b, double c) { return std::isnan(a) && std::isnan(b) && std::isnan(c); }

// A PROJ operation from a PROJ string, used as the independent reference.
class ProjOperation {
 public:
  explicit ProjOperation(const char* definition)
      : context_(proj_context_create()), operation_(proj_create(context_, definition)) {
    if (operation_ == nullptr) throw std::runtime_error(std::string("PROJ refused ") + definition);
  }
  ~ProjOperation() {
    proj_destroy(operation_);
    proj_context_destroy(context_);
  }
  ProjOperation(const ProjOperation&) = delete;
  ProjOperation& operator=(const ProjOperation&) = delete;

  // Angles in radians, PROJ's own axis order (longitude first, easting first).
  PJ_COORD forward(double a, double b, double c) const {
    return proj_trans(operation_, PJ_FWD, proj_coord(a, b, c, 0));
  }
  PJ_COORD inverse(double a, double b, double c) const {
    return proj_trans(operation_, PJ_INV, proj_coord(a, b, c, 0));
  }

 private:
  PJ_CONTEXT* context_;
  PJ* operation_;
};

// Latitudes and longitudes (radians) on a regular grid, poles and the antimeridian included.
inline std::vector<Point> geodeticGrid(std::initializer_list<double> heights) {
  std::vector<Point> points;
  for (int lat = -90; lat <= 90; lat += 15) {
    for (int lon = -180; lon <= 180; lon += 30) {
      for (double h : heights) {
        points.push_back({lat * kDeg, lon * kDeg, h});
      }
    }
  }
  return points;
}

}  // namespace PelmorTest
