/*
 * Binds the renderer's exports in the constructor and initialises the library last; the destructor
 * undoes this in reverse.
 */
#include "CartavelLibrary.h"

#include <stdexcept>

namespace MapControl {

CartavelLibrary::CartavelLibrary() {
  // Held locally so that a failed lookup unloads the library and leaves before init_ is called.
  auto library = std::make_unique<Util::Library>(Util::Library::InProgramFolder(kLibraryName));
  init_ = library->GetFunction<Cartavel_InitFunction>(L"Cartavel_Init");
  uninit_ = library->GetFunction<Cartavel_UninitFunction>(L"Cartavel_Uninit");
  createCore_ = library->GetFunction<MapFactory_CreateMapControlCoreFunction>(L"MapFactory_CreateMapControlCore");
  getWgs_ = library->GetFunction<MarshalUnivCoord_ConvertFunction>(L"MarshalUnivCoord_GetWgsCoord");
  getLocal_ = library->GetFunction<MarshalUnivCoord_ConvertFunction>(L"MarshalUnivCoord_GetLocalCoord");
  areEqual_ = library->GetFunction<MarshalUnivCoord_AreEqualFunction>(L"MarshalUnivCoord_AreEqual");
  library_ = std::move(library);
  init_();
}

CartavelLibrary::~CartavelLibrary() {
  uninit_();
  // Only after uninit_, whose code lies in the library being unloaded.
  library_.reset();
}

}  // namespace MapControl
