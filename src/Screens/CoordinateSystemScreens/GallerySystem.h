#pragma once
// The system the gallery's coordinate-system pictures show, so that each draws the same whatever
// the gallery drew before it.

namespace CoordSystemScreens {

// Opens the screen for UTM zone 34 N, where the gallery's board stands, chosen as the selection
// screen chooses a system: no height system, geoid or transformation picked yet.
void OpenForGallerySystem(int screenId);

}  // namespace CoordSystemScreens
