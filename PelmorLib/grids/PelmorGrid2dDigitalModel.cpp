/*
 * Shifts plane grid coordinates by differences interpolated from a file. It works through the same
 * shared functions as the geodetic model, but with one constant set of rules, since no prime
 * meridian or change of unit is involved.
 */
#include "PelmorLib/PelmorGrid2dDigitalModel.h"

#include <cmath>

#include "factory/ModelTable.h"
#include "grids/DigitalModel.h"

namespace SpacialReferencing {
namespace {

// The factor 1.0 leaves the file's differences in their own unit, and both meridians are zero.
constexpr Grids::DigitalModelRules kRules{1.0, false, 0.0, 0.0, 0.001, false};
// Bit 0 is clear, so a "DGMDL100" file is not accepted here.
constexpr unsigned kAcceptedKinds = 1u << 1 | 1u << 2;  // "DGMDL101", "DGMDL102"

}  // namespace

PelmorGrid2dDigitalModel::PelmorGrid2dDigitalModel(const char* fileName)
    : fileName_(fileName != nullptr ? fileName : ""),
      grid_(loadGridFile(fileName_, use_, [](const GridFileHandle& file) {
        // nextafter gives the smallest double above 1e-12, so a value of exactly 1e-12 lies below
        // this limit.
        return Grids::loadShiftGrid(file, kAcceptedKinds, 1, std::nextafter(1e-12, 1.0));
      })) {}

PelmorGrid2dDigitalModel::~PelmorGrid2dDigitalModel() = default;

bool PelmorGrid2dDigitalModel::forward(double x1, double x2, double x3, double& y1, double& y2,
                                       double& y3) const {
  return Grids::digitalModelForward(grid_.get(), kRules, x1, x2, x3, y1, y2, y3);
}

bool PelmorGrid2dDigitalModel::inverse(double x1, double x2, double x3, double& y1, double& y2,
                                       double& y3) const {
  return Grids::digitalModelInverse(grid_.get(), kRules, x1, x2, x3, y1, y2, y3);
}

void PelmorGrid2dDigitalModel::interpolateShift(double x1, double x2, double& d1, double& d2) const {
  // NaN is set first, so a caller without a loaded grid never sees stale values.
  d1 = d2 = kNaN;
  if (grid_) Grids::digitalModelShift(*grid_, kRules, x1, x2, d1, d2);
}

void PelmorGrid2dDigitalModel::neighbourMeanShift(double x1, double x2, double& d1, double& d2) const {
  d1 = d2 = kNaN;
  // Nothing is scaled afterwards, in keeping with the factor 1.0 in kRules.
  if (grid_) grid_->neighbourMeanShift(x1, x2, d1, d2);
}

PelmorGrid2dDigitalModel::PelmorGrid2dDigitalModel(const PelmorGrid2dDigitalModel& other) = default;

// Returns a new object that the caller must delete.
PelmorGrid2dDigitalModel* PelmorGrid2dDigitalModel::clone() const {
  auto* copy = new PelmorGrid2dDigitalModel(*this);
  if (!copy->use_.held()) copy->grid_ = nullptr;  // the cache no longer lists the file
  return copy;
}

PelmorGrid2dDigitalModel* PelmorGrid2dDigitalModel::create() const {
  return new PelmorGrid2dDigitalModel("");
}

namespace {

// The file name is the only parameter this model takes from the script.
std::unique_ptr<PelmorBase> build(const Scripts::ModelParameters& p) {
  return std::make_unique<PelmorGrid2dDigitalModel>(
      p.text("PAR_EASTING_AND_NORTHING_DIFFERENCE_FILE").c_str());
}

const Scripts::ModelRegistration kRow("MDL_GRID_2D_DIGITAL_MODEL", build);

}  // namespace
}  // namespace SpacialReferencing
