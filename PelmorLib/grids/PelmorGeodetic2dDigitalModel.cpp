/*
 * Shifts latitude and longitude by differences interpolated from a grid file. The constructor
 * loads the grid once; forward, inverse and interpolateShift hand it to the shared digital-model
 * functions together with a set of rules that adapts them to angles. The registration at the end
 * lets the model be built from script parameters.
 */
#include "PelmorLib/PelmorGeodetic2dDigitalModel.h"

#include "factory/ModelTable.h"
#include "grids/DigitalModel.h"

namespace SpacialReferencing {
namespace {

// A half turn has 180 x 3600 = 648000 arc seconds, so one second is about 4.848e-6 radians.
constexpr double kSecondsToRadians = kPi / 648000.0;
constexpr unsigned kAcceptedKinds = 1u << 0 | 1u << 1 | 1u << 2;  // "DGMDL100" .. "DGMDL102"

// Built anew for each call, since the two prime meridians belong to the object.
Grids::DigitalModelRules rules(double primeMeridianSource, double primeMeridianTarget) {
  return {kSecondsToRadians, true, primeMeridianSource, primeMeridianTarget, 1e-10, true};
}

}  // namespace

// A null name is stored as an empty string. Loading uses fileName_ and use_, so both must be
// initialised before grid_.
PelmorGeodetic2dDigitalModel::PelmorGeodetic2dDigitalModel(const char* fileName, double primeMeridianSource,
                                                           double primeMeridianTarget)
    : fileName_(fileName != nullptr ? fileName : ""),
      primeMeridianSource_(primeMeridianSource),
      primeMeridianTarget_(primeMeridianTarget),
      grid_(loadGridFile(fileName_, use_, [](const GridFileHandle& file) {
        return Grids::loadShiftGrid(file, kAcceptedKinds, 2, 1e-12);
      })) {}

PelmorGeodetic2dDigitalModel::~PelmorGeodetic2dDigitalModel() = default;

// The grid pointer may be null and is passed on untested.
bool PelmorGeodetic2dDigitalModel::forward(double x1, double x2, double x3, double& y1, double& y2,
                                           double& y3) const {
  return Grids::digitalModelForward(grid_.get(), rules(primeMeridianSource_, primeMeridianTarget_), x1, x2,
                                    x3, y1, y2, y3);
}

bool PelmorGeodetic2dDigitalModel::inverse(double x1, double x2, double x3, double& y1, double& y2,
                                           double& y3) const {
  return Grids::digitalModelInverse(grid_.get(), rules(primeMeridianSource_, primeMeridianTarget_), x1, x2,
                                    x3, y1, y2, y3);
}

void PelmorGeodetic2dDigitalModel::interpolateShift(double x1, double x2, double& d1, double& d2) const {
  d1 = d2 = kNaN;
  // With zero for both meridians the lookup applies no offset from the object's own meridians.
  if (grid_) Grids::digitalModelShift(*grid_, rules(0, 0), x1, x2, d1, d2);
}

void PelmorGeodetic2dDigitalModel::neighbourMeanShift(double x1, double x2, double& d1, double& d2) const {
  d1 = d2 = kNaN;
  if (!grid_) return;
  grid_->neighbourMeanShift(x1, x2, d1, d2);
  // This path bypasses the rules, so the scaling to radians happens here; a NaN stays NaN.
  d1 *= kSecondsToRadians;
  d2 *= kSecondsToRadians;
}

PelmorGeodetic2dDigitalModel::PelmorGeodetic2dDigitalModel(const PelmorGeodetic2dDigitalModel& other) = default;

PelmorGeodetic2dDigitalModel* PelmorGeodetic2dDigitalModel::clone() const {
  auto* copy = new PelmorGeodetic2dDigitalModel(*this);
  if (!copy->use_.held()) copy->grid_ = nullptr;  // the cache no longer lists the file
  return copy;
}

// Takes neither the file nor the meridians of this object. The caller owns the result.
PelmorGeodetic2dDigitalModel* PelmorGeodetic2dDigitalModel::create() const {
  return new PelmorGeodetic2dDigitalModel("", 0, 0);
}

namespace {

// The constructor copies the name, so the character pointer need only last for the call.
std::unique_ptr<PelmorBase> build(const Scripts::ModelParameters& p) {
  return std::make_unique<PelmorGeodetic2dDigitalModel>(
      p.text("PAR_LATITUDE_AND_LONGITUDE_DIFFERENCE_FILE").c_str(),
      p.number("PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE_SOURCE"),
      p.number("PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE_TARGET"));
}

const Scripts::ModelRegistration kRow("MDL_GEODETIC_2D_DIGITAL_MODEL", build);

}  // namespace
}  // namespace SpacialReferencing
