#include "CartavelLibrary.h"

#include "Utils/Text/TextConversion.h"

#include <stdexcept>

namespace MapControl {

CartavelLibrary::CartavelLibrary() : CartavelLibrary(Util::Library::InProgramFolder(kLibraryName)) {}

CartavelLibrary::CartavelLibrary(const std::wstring& path) {
  // A bare name would be searched for along the loader's paths: only this file may be loaded.
  if (path.empty() || path.front() != L'/') {
    throw std::runtime_error("Can't load library " + Util::WideToUtf8(path));
  }
  auto library = std::make_unique<Util::Library>(path);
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
  library_.reset();
}

}  // namespace MapControl
