#pragma once
// The map renderer as the program binds it: "libCartavel.so" from the program folder, its six
// exports, Cartavel_Init once at creation and Cartavel_Uninit before the library is unloaded.
// A missing library or export throws ("Can't load library ...", "Can't get function from dll").

#include <memory>
#include <string>

#include "Cartavel/Exports.h"

namespace Util {
class Library;
}

class CartavelLibrary {
 public:
  // The file in the program folder; tests name another.
  CartavelLibrary();
  explicit CartavelLibrary(const std::wstring& path);
  ~CartavelLibrary();
  CartavelLibrary(const CartavelLibrary&) = delete;
  CartavelLibrary& operator=(const CartavelLibrary&) = delete;

  Cartavel::IMapControlCore* CreateMapControlCore() const { return createMapControlCore_(); }
  MarshalUnivCoord_ConvertFunction GetLocalCoord() const { return getLocalCoord_; }
  MarshalUnivCoord_ConvertFunction GetWgsCoord() const { return getWgsCoord_; }
  MarshalUnivCoord_AreEqualFunction AreEqual() const { return areEqual_; }

 private:
  std::unique_ptr<Util::Library> library_;
  Cartavel_InitFunction init_ = nullptr;
  Cartavel_UninitFunction uninit_ = nullptr;
  MapFactory_CreateMapControlCoreFunction createMapControlCore_ = nullptr;
  MarshalUnivCoord_ConvertFunction getLocalCoord_ = nullptr;
  MarshalUnivCoord_ConvertFunction getWgsCoord_ = nullptr;
  MarshalUnivCoord_AreEqualFunction areEqual_ = nullptr;
};
