/*
 * Loads the library, looks up the exports that the header's accessors hand out and then starts the
 * renderer, which the destructor shuts down again.
 */
#include "Platform/AppRegistry/CartavelLibrary.h"

#include "Utils/Library/Library.h"

CartavelLibrary::CartavelLibrary() : CartavelLibrary(Util::Library::InProgramFolder(L"Cartavel")) {}

CartavelLibrary::CartavelLibrary(const std::wstring& path) : library_(std::make_unique<Util::Library>(path)) {
  init_ = library_->GetFunction<Cartavel_InitFunction>(L"Cartavel_Init");
  uninit_ = library_->GetFunction<Cartavel_UninitFunction>(L"Cartavel_Uninit");
  createMapControlCore_ = library_->GetFunction<MapFactory_CreateMapControlCoreFunction>(L"MapFactory_CreateMapControlCore");
  getLocalCoord_ = library_->GetFunction<MarshalUnivCoord_ConvertFunction>(L"MarshalUnivCoord_GetLocalCoord");
  getWgsCoord_ = library_->GetFunction<MarshalUnivCoord_ConvertFunction>(L"MarshalUnivCoord_GetWgsCoord");
  areEqual_ = library_->GetFunction<MarshalUnivCoord_AreEqualFunction>(L"MarshalUnivCoord_AreEqual");
  // Comes after the lookups: if one throws, the renderer was never started, and the destructor
  // does not run.
  init_();
}

CartavelLibrary::~CartavelLibrary() {
  // library_ is destroyed after this body, so the export is still loaded here.
  if (uninit_) uninit_();
}
