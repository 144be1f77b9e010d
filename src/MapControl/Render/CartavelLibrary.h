#pragma once
// The program's one binding of the map renderer libCartavel.so: loaded by absolute path from the
// program's folder, its six exports bound by name, initialised once, and unloaded at the end.

#include "Cartavel/Exports.h"
#include "Utils/Library/Library.h"

#include <memory>
#include <string>

namespace MapControl {

class CartavelLibrary {
 public:
  static constexpr const wchar_t* kLibraryName = L"Cartavel";

  // libCartavel.so in the program's folder. Throws std::runtime_error "Can't load library <path>"
  // or "Can't get function from dll"; the library is unloaded then and never initialised.
  CartavelLibrary();
  ~CartavelLibrary();
  CartavelLibrary(const CartavelLibrary&) = delete;
  CartavelLibrary& operator=(const CartavelLibrary&) = delete;

  // The library counts its initialisations: each Init needs its Uninit, and the binding's own pair
  // stays around them.
  void Init() const { init_(); }
  void Uninit() const { uninit_(); }
  Cartavel::IMapControlCore* CreateMapControlCore() const { return createCore_(); }
  Cartavel::CoordTriple GetWgsCoord(const Cartavel::MarshalUnivCoord& coord) const { return getWgs_(coord); }
  Cartavel::CoordTriple GetLocalCoord(const Cartavel::MarshalUnivCoord& coord) const { return getLocal_(coord); }
  bool AreEqual(const Cartavel::MarshalUnivCoord& a, const Cartavel::MarshalUnivCoord& b) const {
    return areEqual_(a, b) != 0;
  }

 private:
  std::unique_ptr<Util::Library> library_;
  Cartavel_InitFunction init_ = nullptr;
  Cartavel_UninitFunction uninit_ = nullptr;
  MapFactory_CreateMapControlCoreFunction createCore_ = nullptr;
  MarshalUnivCoord_ConvertFunction getWgs_ = nullptr;
  MarshalUnivCoord_ConvertFunction getLocal_ = nullptr;
  MarshalUnivCoord_AreEqualFunction areEqual_ = nullptr;
};

}  // namespace MapControl
