#pragma once
// The six functions libCartavel.so exports; the host binds them by name after loading it.

#include "Cartavel/IMapControlCore.h"
#include "Cartavel/ValueTypes.h"

#define CARTAVEL_EXPORT __attribute__((visibility("default")))

extern "C" {
CARTAVEL_EXPORT void Cartavel_Init();
CARTAVEL_EXPORT void Cartavel_Uninit();
// Null while the library is not initialised or when the core cannot be allocated; an exception
// from building the core's parts passes to the caller.
CARTAVEL_EXPORT Cartavel::IMapControlCore* MapFactory_CreateMapControlCore();
CARTAVEL_EXPORT Cartavel::CoordTriple MarshalUnivCoord_GetLocalCoord(const Cartavel::MarshalUnivCoord& coord);
CARTAVEL_EXPORT Cartavel::CoordTriple MarshalUnivCoord_GetWgsCoord(const Cartavel::MarshalUnivCoord& coord);
// 1 equal, 0 not equal.
CARTAVEL_EXPORT int MarshalUnivCoord_AreEqual(const Cartavel::MarshalUnivCoord& left,
                                              const Cartavel::MarshalUnivCoord& right);

// The function types the host binds.
using Cartavel_InitFunction = void (*)();
using Cartavel_UninitFunction = void (*)();
using MapFactory_CreateMapControlCoreFunction = Cartavel::IMapControlCore* (*)();
using MarshalUnivCoord_ConvertFunction = Cartavel::CoordTriple (*)(const Cartavel::MarshalUnivCoord&);
using MarshalUnivCoord_AreEqualFunction = int (*)(const Cartavel::MarshalUnivCoord&, const Cartavel::MarshalUnivCoord&);
}
