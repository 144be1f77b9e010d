#include "MapDatabase/Repositories/Coordinate.h"

#include <cmath>

namespace MapDomainModel {
namespace MapStructure {
namespace {
double NumberOrZero(double value) { return std::isnan(value) ? 0.0 : value; }
}  // namespace

void Coordinate::SetHDOP(double value) { object_type::SetHDOP(NumberOrZero(value)); }
void Coordinate::SetVDOP(double value) { object_type::SetVDOP(NumberOrZero(value)); }
void Coordinate::SetTDOP(double value) { object_type::SetTDOP(NumberOrZero(value)); }
void Coordinate::SetHRMS(double value) { object_type::SetHRMS(NumberOrZero(value)); }
void Coordinate::SetVRMS(double value) { object_type::SetVRMS(NumberOrZero(value)); }

}  // namespace MapStructure
}  // namespace MapDomainModel
