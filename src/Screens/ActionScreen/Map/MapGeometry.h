#pragma once
// The map panel's geometry: plane coordinates (north, east) to map-area pixels, the heading-up
// turn about the receiver, and the pinning of a marker that would leave the area to its edge.
// Pure arithmetic, so every overlay and its tests share one form of it.

#include <optional>
#include <string>

namespace ActionScreen {

// The map area as the kit keeps it: position inside its parent, size, and absolute screen
// position of its top-left corner. Float pixels, y downwards.
struct MapAreaGeometry {
  float left = 0, top = 0, width = 0, height = 0;
  float absX = 0, absY = 0;
};

struct MapPixel {
  double x = 0, y = 0;
};

// Metres across the map area for a stored scale in the user's distance unit: 1 m when the
// scale is not above 1e-8.
double ScaleInMetres(double scale);

// The point's pixel position relative to the reference (which lands at the area's centre);
// computed in single precision as the panel draws.
MapPixel ProjectToMap(double north, double east, double referenceNorth, double referenceEast, double scaleMetres,
                      const MapAreaGeometry& area);

// Heading in degrees, NaN counting as north.
double HeadingOrNorth(double heading);

// Turns p about the pivot by minus the heading, so that a point whose bearing equals the
// heading ends straight above the pivot.
MapPixel RotateAboutPivot(MapPixel p, MapPixel pivot, double headingDegrees);

// Moves p along the ray from the centre until an image of the given size fits inside the area;
// true when it had to move. A point at the centre is never pinned.
bool PinToView(MapPixel centre, MapPixel& p, float imageWidth, float imageHeight, const MapAreaGeometry& area);

// The angle of a pinned marker at map-area pixel (x, y), seen from the fixed point (190, 195).
double AnnouncementAngle(double x, double y);
// Tried forward (above 345 or below 15), back (within 45 of 180), right (15 to 135), left (135
// to 345), all open; exactly 15, 135 or 345 degrees gives none.
std::optional<std::wstring> NavigationSoundForAngle(double angleDegrees);

}  // namespace ActionScreen
