#pragma once
// The tractor engine's operations as the guidance screens and commands call them: the program's
// one engine (GuidanceSession), its receiver input and field folder, reached without naming the
// objects that hold them. GUI thread only, except where a comment says otherwise.

#include <array>
#include <cstddef>
#include <string>

class CKP4GuidanceFieldControl;

namespace Guidance {

// The guidance action screen's field view while that screen exists (it withdraws it as it goes).
extern CKP4GuidanceFieldControl* CurrentFieldControl;
// The field view's mode: 0 top view, 1 driver's view, 2 chase view.
extern int ViewMode;

// "~~", "PV" and "MR" of the device manager's receiver; false when it has no receiver model.
bool SubscribeListeners();
// A new, accepted position (earth-centred); the RTK-fixed-only parameter decides which count.
bool TakePosition(std::array<double, 3>& position, std::array<float, 3>& velocity, int& solutionType);
bool TakeHeading(std::array<float, 4>& rotation, float& heading);
// The last receiver state as the 3D surface view polls it: solution type 0 when no fresh "PV"
// was kept; the rotation (q00, q01, q02, q12) with its valid flag from the last "MR".
void TakePositionAndRotation(int& solutionType, std::array<double, 3>& position, std::array<double, 3>& velocity,
                             int& rotationValid, std::array<double, 4>& rotation);

// The AB capture, the boundary, coverage and tracking requests of the field state.
void RequestPointA();
void FinishABCapture();
bool SetABLine(double aEast, double aNorth, double bEast, double bNorth);
void StartBoundaryRecording();
void StopBoundaryRecording();
void RequestCoverageToggle();
void StartTracking();
void StopTracking();
bool GetCrossTrackError(float& offset);
bool IsStrayed();
bool HasBoundary();
bool HasABLine();
void PlanFromAB();
void ClearCoverage();
// The strips the step draws, from the field's boundary and from its planned path.
void BuildBoundaryStrips();
void BuildSwathStrips();
// One guidance step at the vehicle's local position and heading (radians clockwise from north),
// drawn into the current GL projection in the program's field colours; bit 0 of flags: thin
// lines. Answers the number of recorded boundary points.
std::size_t UpdateAndDrawField(double east, double north, double heading, unsigned flags);

// The guidance folder's field named with a leading "\" (or "/"): false when the name is no single
// folder name or the files cannot be written or read. Opening drops the field shown before.
bool SaveField(const std::wstring& name);
bool OpenField(const std::wstring& name);

}  // namespace Guidance
