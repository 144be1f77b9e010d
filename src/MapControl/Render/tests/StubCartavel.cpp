// Stand-ins for libCartavel.so: every export counts its calls in the environment, which outlives
// the unloaded library. Built once with all six exports and once without MarshalUnivCoord_AreEqual.

#include "Cartavel/Exports.h"

#include <cstdlib>
#include <string>

namespace {

void Count(const char* name) {
  const char* old = std::getenv(name);
  const int value = old != nullptr ? std::atoi(old) : 0;
  setenv(name, std::to_string(value + 1).c_str(), 1);
}

}  // namespace

extern "C" {
void Cartavel_Init() { Count("STUB_CARTAVEL_INIT"); }
void Cartavel_Uninit() { Count("STUB_CARTAVEL_UNINIT"); }
Cartavel::IMapControlCore* MapFactory_CreateMapControlCore() { return nullptr; }
Cartavel::CoordTriple MarshalUnivCoord_GetLocalCoord(const Cartavel::MarshalUnivCoord& c) { return {c.x, c.y, c.z}; }
Cartavel::CoordTriple MarshalUnivCoord_GetWgsCoord(const Cartavel::MarshalUnivCoord& c) { return {c.x, c.y, c.z}; }
#ifndef STUB_WITHOUT_ARE_EQUAL
int MarshalUnivCoord_AreEqual(const Cartavel::MarshalUnivCoord& a, const Cartavel::MarshalUnivCoord& b) {
  return a.kind == b.kind;
}
#endif
}
