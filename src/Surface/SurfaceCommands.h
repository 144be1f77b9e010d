#pragma once
// The work behind the buttons of the 3D surface screens. Each function is the body of one
// command; the screens round wraps them in kit commands and gives the message boxes and screen
// switches (ISurfaceScreens) and the panel whose icons show the view steps (ISurfacePanel).
#include <string>

#include "Surface/SurfaceEngine.h"

namespace SurfaceCommands {

// The three step values shared by every view command for the whole run (0 at start).
struct ViewSteps {
  int fit = 0;      // 0 fit the model, 1 fit with the cursor, 2 from the cursor
  bool top = false;  // the view flag
  int clip = 0;     // 0 off, 1 along, 2 across the heading
};
ViewSteps& Steps();

void GetDistance(SurfaceEngine& engine);
void GetOffset(SurfaceEngine& engine);
void Clean(SurfaceEngine& engine);
void CleanSelected(SurfaceEngine& engine);
// all: every object; otherwise the selection (nothing happens without one).
void CleanWithConfirmation(SurfaceEngine& engine, ISurfaceScreens& screens, bool all);
void Restore(SurfaceEngine& engine);
void Hide(SurfaceEngine& engine);
// A hull qhull refuses is reported and leaves the model as it was.
void MakeConvexHull(SurfaceEngine& engine, ISurfaceScreens& screens);
void SetTransparent(SurfaceEngine& engine);
void Fit(SurfaceEngine& engine, ISurfacePanel& panel);
void ChangeView(SurfaceEngine& engine, ISurfacePanel& panel);
void DefineClipPlane(SurfaceEngine& engine, ISurfacePanel& panel);
void SetCenterLock(SurfaceEngine& engine, ISurfacePanel& panel);
void SetCurrentAsDefault(SurfaceEngine& engine, ISurfaceScreens& screens);
void OpenModel(SurfaceEngine& engine, ISurfaceScreens& screens, const std::wstring& path);
void OpenModelWithConfirmation(SurfaceEngine& engine, ISurfaceScreens& screens, const std::wstring& path);
// The name comes from "Stng/Surface/TmpSurfaceName" and must be one path component.
void SaveAs(SurfaceEngine& engine, ISurfaceScreens& screens);
void Save(SurfaceEngine& engine, ISurfaceScreens& screens);

// The data folder's "Surface" folder, the name and ".yq3d"; empty when the name is not a single
// path component (empty, ".", "..", or holding a separator).
std::wstring ModelPathOfName(SurfaceEngine& engine, const std::wstring& name);

// The autosave file when the model was marked modified, otherwise the model last named; run when
// the 3D view is built.
void RestoreModel(SurfaceEngine& engine);

}  // namespace SurfaceCommands
