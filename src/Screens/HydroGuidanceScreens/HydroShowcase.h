#pragma once
// A small survey task for the gallery and the tests: four parallel tracks, a border around
// them, a communication line, three special points, a recorded path and the vessel following
// the second track.

namespace HydroGuidance {
class GuidanceState;
}
class CKP4HGFieldControl;

namespace HydroGuidanceScreens {

void FillShowcaseTask(HydroGuidance::GuidanceState& state);
// Two measurement taps across the view.
void MeasureAcross(CKP4HGFieldControl& field);
// Three task folders, a "Paths" folder and a path shapefile in the data folder's "Guidance".
void MakeShowcaseFolders();
// Removes what MakeShowcaseFolders made (not what was there before it), so that the screens
// after it list the folder as they find it.
void RemoveShowcaseFolders();

}  // namespace HydroGuidanceScreens
