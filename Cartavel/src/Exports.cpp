// The six functions of libCartavel.so. Nothing thrown inside a conversion reaches the host.

#include "Cartavel/Exports.h"

#include "CoordSystems.h"
#include "CoreFactory.h"
#include "Library.h"
#include "MapControlCore.h"
#include "Utils/Formats/TextHelpers.h"

#include <new>

using namespace Cartavel;

extern "C" {

void Cartavel_Init() { Library::Init(); }

void Cartavel_Uninit() { Library::Uninit(); }

// Shapes and layers of every core use the library's singletons: the host calls Cartavel_Init
// before it asks for a core.
IMapControlCore* MapFactory_CreateMapControlCore() { return NewCore<MapControlCore>(); }

CoordTriple MarshalUnivCoord_GetLocalCoord(const MarshalUnivCoord& coord) { return LocalTripleOrInvalid(coord); }

CoordTriple MarshalUnivCoord_GetWgsCoord(const MarshalUnivCoord& coord) { return WgsTripleOrInvalid(coord); }

int MarshalUnivCoord_AreEqual(const MarshalUnivCoord& a, const MarshalUnivCoord& b) {
  if (a.kind != b.kind) return 0;
  try {
    const OuterCoordSystemPtr system = CreateOuterCoordSystem(a);
    const auto pb = GuardedComparisonPair(*system, b);
    const auto pa = GuardedComparisonPair(*system, a);
    return Util::IsApproximatelyEqual(pa[0], pb[0]) && Util::IsApproximatelyEqual(pa[1], pb[1]) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

}  // extern "C"
