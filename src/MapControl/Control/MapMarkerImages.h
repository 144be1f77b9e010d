#pragma once
// The control's own pictures for the core (point icons, receiver position, the two centre
// cursors) and the three fonts it draws in, all by the ids of the kit's resource tables.

#include "Cartavel/RenderRecords.h"
#include "MapControl/Render/GuilianiImageHandle.h"

#include <array>
#include <memory>

namespace MapControl {

// The resource record with the symbol, label and statistics fonts filled in.
Cartavel::ResourceRecord WithMarkerFonts(Cartavel::ResourceRecord record);

class MapMarkerImages {
 public:
  // Claims the six kit images for the object's life.
  MapMarkerImages();
  ~MapMarkerImages();
  MapMarkerImages(const MapMarkerImages&) = delete;
  MapMarkerImages& operator=(const MapMarkerImages&) = delete;

  // Pointers into this object, with the fonts; valid while it lives.
  Cartavel::ResourceRecord Record() const;

 private:
  struct Released {
    void operator()(GuilianiImageHandle* image) const;
  };
  using ImagePtr = std::unique_ptr<GuilianiImageHandle, Released>;
  // Raw data, audio, image icons, cross, map centre, receiver position.
  std::array<ImagePtr, 6> images_;
};

}  // namespace MapControl
