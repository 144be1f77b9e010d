/*
 * Holds the six kit images that the core draws with and lends them out in a resource record
 * together with the marker fonts. The constructor's id list and the indexes in Record form one
 * fixed order, and the record's image pointers are borrowed from the array.
 */
#include "MapControl/Control/MapMarkerImages.h"

#include "Enumerations/StyleEnumerations.h"

namespace MapControl {

// Works on its own copy of the record: the three font fields are overwritten, the others pass
// through, and the caller's record stays as it was.
Cartavel::ResourceRecord WithMarkerFonts(Cartavel::ResourceRecord record) {
  record.symbolFont = FontResource_t_FromString(L"FNT_WEBDINGS_36");
  record.labelFont = FontResource_t_FromString(L"FNT_16_BOLD");
  record.statisticsFont = FontResource_t_FromString(L"FNT_22_BOLD");
  return record;
}

// Handles go back through the release function instead of a plain delete, which is why the
// unique_ptr has its own deleter.
void MapMarkerImages::Released::operator()(GuilianiImageHandle* image) const { Dll::ReleaseObject(image); }

MapMarkerImages::MapMarkerImages() {
  // Position decides the role: moving an id here without changing the index in Record would swap
  // two pictures silently.
  const int ids[] = {IMG_MAPS_GNSSDATA, IMG_MAPS_SOUNDDATA, IMG_MAPS_IMAGEDATA,
                     IMG_MAPS_CROSS,    IMG_MAPS_MAPCENTER, IMG_CONTROLS_ACTIONSCREEN_ACCURACY};
  for (std::size_t i = 0; i < images_.size(); ++i) images_[i].reset(new GuilianiImageHandle(ids[i]));
}

// The last image claimed is given back first.
MapMarkerImages::~MapMarkerImages() {
  for (auto it = images_.rbegin(); it != images_.rend(); ++it) it->reset();
}

Cartavel::ResourceRecord MapMarkerImages::Record() const {
  // Value-initialised, so fields not set below are zero or null instead of indeterminate.
  Cartavel::ResourceRecord record{};
  record.rawDataIcon = images_[0].get();
  record.audioIcon = images_[1].get();
  record.imageIcon = images_[2].get();
  record.centerCursor = images_[3].get();
  record.centerCursorSelected = images_[4].get();
  record.positionMarker = images_[5].get();
  return WithMarkerFonts(record);
}

}  // namespace MapControl
