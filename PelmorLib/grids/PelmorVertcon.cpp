/*
 * Corrects a height by a grid of height differences in millimetres and leaves latitude and
 * longitude as they are. load accepts a file by its header texts. forward and inverse both go
 * through apply and differ only in the sign given to the shift. The shift depends on the
 * horizontal position alone, which does not change, so inverse needs a single lookup and undoes
 * forward up to rounding.
 */
#include "PelmorLib/PelmorVertcon.h"

#include <cmath>

#include "core/Nan.h"
#include "factory/ModelTable.h"
#include "grids/ByteReader.h"
#include "grids/NadconGridFile.h"

namespace SpacialReferencing {
namespace {

constexpr double kMillimetre = 0.001;

std::shared_ptr<const Grids::NadconGridFile> load(const GridFileHandle& file) {
  const Grids::ByteReader reader(file.data(), file.size());
  // One of three texts must open the file, and the text at byte 56 must match as well.
  const bool known = reader.matches(0, "vertCONw.94") || reader.matches(0, "vertCONe.94") ||
                     reader.matches(0, "vertCONc.94");
  if (!known || !reader.matches(56, "vertc2.0")) return nullptr;
  auto grid = std::make_shared<Grids::NadconGridFile>();
  if (!grid->load(file, Grids::NadconGridFile::Size::kAtLeast)) return nullptr;
  return grid;
}

// Blended along each column first, then across the cell; the horizontal grids' order of the same
// sums rounds differently in the last bit.
double shiftMillimetres(const Grids::NadconGridFile& g, int row, int column, double fy, double fx) {
  const double a = g.node(row, column), b = g.node(row, column + 1);
  const double c = g.node(row + 1, column), d = g.node(row + 1, column + 1);
  // With a = 100, b = 200, c = 300, d = 400, fy = 0.5 and fx = 0.25 the columns give 200 and 300,
  // and the result is 225 mm.
  return (a * (1 - fy) + c * fy) * (1 - fx) + (b * (1 - fy) + d * fy) * fx;
}

}  // namespace

PelmorVertcon::PelmorVertcon(const char* fileName)
    : fileName_(fileName != nullptr ? fileName : ""), grid_(loadGridFile(fileName_, use_, load)) {}

PelmorVertcon::~PelmorVertcon() = default;

bool PelmorVertcon::apply(double latitude, double longitude, double h, double sign, double& y1, double& y2,
                          double& y3) const {
  copyPoint(latitude, longitude, h, y1, y2, y3);
  // The NaN tests must precede contains, which is true for a NaN position.
  if (!grid_ || std::isnan(latitude) || std::isnan(longitude) || std::isnan(h)) return false;
  if (!grid_->grid.contains(latitude, longitude)) return false;
  int row, column;
  double fy, fx;
  if (!grid_->grid.locate(latitude, longitude, row, column, fy, fx)) return false;
  const double shift = shiftMillimetres(*grid_, row, column, fy, fx) * kMillimetre;
  // y3 is still the copied height here, so a non-finite node value does not reach the caller.
  if (!std::isfinite(shift)) return false;
  y3 = h + sign * shift;
  return true;
}

bool PelmorVertcon::forward(double latitude, double longitude, double h, double& y1, double& y2,
                            double& y3) const {
  return apply(latitude, longitude, h, 1.0, y1, y2, y3);
}

bool PelmorVertcon::inverse(double latitude, double longitude, double h, double& y1, double& y2,
                            double& y3) const {
  return apply(latitude, longitude, h, -1.0, y1, y2, y3);
}

PelmorVertcon::PelmorVertcon(const PelmorVertcon& other) = default;

PelmorVertcon* PelmorVertcon::clone() const {
  auto* copy = new PelmorVertcon(*this);
  if (!copy->use_.held()) copy->grid_ = nullptr;  // the cache no longer lists the file
  return copy;
}

PelmorVertcon* PelmorVertcon::create() const { return new PelmorVertcon(""); }

namespace {

std::unique_ptr<PelmorBase> build(const Scripts::ModelParameters& p) {
  return std::make_unique<PelmorVertcon>(p.text("PAR_HEIGHT_DIFFERENCE_FILE").c_str());
}

// Hands the file-local build to the model table under the name MDL_VERTCON.
const Scripts::ModelRegistration kRow("MDL_VERTCON", build);

}  // namespace
}  // namespace SpacialReferencing
