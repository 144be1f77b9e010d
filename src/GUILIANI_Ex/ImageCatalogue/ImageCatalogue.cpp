#include "GUILIANI_Ex/ImageCatalogue/ImageCatalogue.h"

#include "ImageCatalogueData.h"

static_assert(ImageCatalogueData::kImageCount == ImageCatalogue::kLastImageId,
              "the catalogue table and the program disagree on the number of images");

namespace ImageCatalogue {

namespace {
bool InCatalogue(int id) { return id >= kFirstImageId && id <= kLastImageId; }
}  // namespace

const char* GetRelativePath(int id) { return InCatalogue(id) ? ImageCatalogueData::kRelativePaths[id] : nullptr; }

std::string GetPath(int id) { return InCatalogue(id) ? kImagesFolder + std::string(GetRelativePath(id)) : ""; }

const char* GetStyleName(int id) { return InCatalogue(id) ? ImageCatalogueData::kStyleNames[id] : nullptr; }

}  // namespace ImageCatalogue
