/*
 * Carries out the surface screens' commands as free functions that act on the SurfaceEngine passed
 * in and answer through the screens or panel beside it. The modified flag ties the model commands
 * together: edits raise it once they have succeeded, while opening, saving and clearing lower it.
 * Opening with confirmation and restoring read that flag to decide whether unsaved work is at
 * stake. Questions take two callbacks, the refusal first and the action second, and these hold the
 * engine and screens by reference, so both must outlive the answer.
 */
#include "Surface/SurfaceCommands.h"

#include <filesystem>
#include <stdexcept>

#include "Utils/Text/TextConversion.h"

namespace SurfaceCommands {

namespace {

const char kTmpNameId[] = "Stng/Surface/TmpSurfaceName";
const char kNameId[] = "Stng/Surface/SurfaceName";

void BackToSurface(ISurfaceScreens& screens) { screens.SwitchToScreen(kSurfaceScreenId, 2); }

// The error_code overload does not throw on a failed lookup: such a path counts as absent, and
// SaveAs then goes on without asking.
bool Exists(const std::wstring& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::path(Util::WideToUtf8(path)), ec);
}

}  // namespace

// One function-local static serves the whole process, so the button cycles carry on between calls
// and are shared by every engine.
ViewSteps& Steps() {
  static ViewSteps steps;
  return steps;
}

void GetDistance(SurfaceEngine& engine) { engine.SetMeasurementMode(2); }
void GetOffset(SurfaceEngine& engine) { engine.SetMeasurementMode(1); }

void Clean(SurfaceEngine& engine) {
  engine.ClearModel();
  engine.SetSurfaceModelModified(false);
}

void CleanSelected(SurfaceEngine& engine) {
  engine.DeleteSelected();
  engine.SetSurfaceModelModified(true);
}

// With all false and nothing selected, no question is asked and nothing changes.
void CleanWithConfirmation(SurfaceEngine& engine, ISurfaceScreens& screens, bool all) {
  if (all) {
    screens.AskYesNo("Do you really want to permanently delete all?", [&screens] { BackToSurface(screens); },
                     [&engine] { Clean(engine); });
  } else if (engine.Selection().Count() > 0) {
    screens.AskYesNo("Do you really want to permanently delete selected?", [&screens] { BackToSurface(screens); },
                     [&engine] { CleanSelected(engine); });
  }
}

void Restore(SurfaceEngine& engine) { engine.RestoreAll(); }
void Hide(SurfaceEngine& engine) { engine.HideSelected(); }

void MakeConvexHull(SurfaceEngine& engine, ISurfaceScreens& screens) {
  try {
    engine.MakeConvexHull();
  } catch (const std::exception&) {
    // Too few or flat points, or no memory: the model has no new object and stays unmodified.
    screens.ShowMessage("Can't make convex hull");
    // Leaving here skips the flag below, so a failed hull does not mark the model as modified.
    return;
  }
  engine.SetSurfaceModelModified(true);
}

void SetTransparent(SurfaceEngine& engine) { engine.ToggleTransparency(); }

void Fit(SurfaceEngine& engine, ISurfacePanel& panel) {
  int& step = Steps().fit;
  // Advances before acting, wrapping after 2: from 2 a press gives 0 and FitView(false), the next
  // gives 1 and FitView(true), the third gives 2 and FitFromCursor.
  step = step < 2 ? step + 1 : 0;
  if (step == 0) engine.FitView(false);
  if (step == 1) engine.FitView(true);
  if (step == 2) engine.FitFromCursor();
  panel.SetButtonState(3, step);
}

void ChangeView(SurfaceEngine& engine, ISurfacePanel& panel) {
  bool& top = Steps().top;
  top = !top;
  if (top) {
    engine.SetTopView();
  } else {
    engine.SetPerspectiveView();
  }
  panel.SetButtonState(4, top ? 1 : 0);
}

void DefineClipPlane(SurfaceEngine& engine, ISurfacePanel& panel) {
  int& step = Steps().clip;
  step = step < 2 ? step + 1 : 0;
  engine.SetClipMode(step);
  panel.SetButtonState(5, step);
}

void SetCenterLock(SurfaceEngine& engine, ISurfacePanel& panel) {
  // The state comes from the engine, not from Steps(), so the button matches the lock even if
  // something else changed it.
  const bool lock = !engine.IsCursorLocked();
  engine.SetCursorLock(lock);
  panel.SetButtonState(2, lock ? 1 : 0);
}

void SetCurrentAsDefault(SurfaceEngine& engine, ISurfaceScreens& screens) {
  if (!engine.HasSingleSelection()) return;
  engine.SetCurrentAsDefault();
  screens.SwitchToScreen(kSurfaceScreenId, 1);
}

void OpenModel(SurfaceEngine& engine, ISurfaceScreens& screens, const std::wstring& path) {
  if (path.empty()) return;
  if (engine.OpenModel(Util::WideToUtf8(path)) == SurfaceOk) {
    engine.SetSurfaceName(path, true);
    screens.SwitchToScreen(kSurfaceScreenId, 1);
  } else {
    screens.ShowMessage("Can't open model: " + Util::WideToUtf8(path));
    engine.SetSurfaceName(std::wstring(), true);
  }
  // Reached after success and failure alike; only an empty path returns earlier, leaving name and
  // flag untouched.
  engine.SetSurfaceModelModified(false);
}

void OpenModelWithConfirmation(SurfaceEngine& engine, ISurfaceScreens& screens, const std::wstring& path) {
  if (!engine.IsSurfaceModelModified()) {
    OpenModel(engine, screens, path);
    return;
  }
  // The path is captured by value because the caller's string may be gone when the answer arrives.
  screens.AskYesNo("The previous model has been modified. Do you want to open new model without saving previous one?",
                   [&screens] { BackToSurface(screens); },
                   [&engine, &screens, path] { OpenModel(engine, screens, path); });
}

// An empty result means the name was refused. For example, "site1" gives the data folder plus
// "/Surface/site1.yq3d", while "a/b" gives an empty string.
std::wstring ModelPathOfName(SurfaceEngine& engine, const std::wstring& name) {
  // A name from the keyboard must not reach outside the models' folder.
  if (name.empty() || name == L"." || name == L".." || name.find_first_of(L"/\\") != std::wstring::npos ||
      name.find(L'\0') != std::wstring::npos)
    return std::wstring();
  return engine.Environment().DataFolder() + L"/Surface/" + name + L".yq3d";
}

namespace {

// The checked name and its path; false (with the message shown) when there is none.
bool NameAndPath(SurfaceEngine& engine, ISurfaceScreens& screens, std::wstring& name, std::wstring& path) {
  name = engine.Environment().GetText(kTmpNameId);
  if (name.empty()) {
    screens.ShowMessage("Model Name can't be empty");
    return false;
  }
  path = ModelPathOfName(engine, name);
  if (path.empty()) {
    screens.ShowMessage("Invalid model name");
    return false;
  }
  return true;
}

}  // namespace

void SaveAs(SurfaceEngine& engine, ISurfaceScreens& screens) {
  std::wstring name, path;
  if (!NameAndPath(engine, screens, name, path)) return;
  if (Exists(path)) {
    screens.AskYesNo("The model already exists, do you want to replace it?",
                     [&screens] { screens.SwitchToScreen(kSaveModelAsScreenId, 2); },
                     [&engine, &screens] { Save(engine, screens); });
    return;
  }
  Save(engine, screens);
}

// Replaces an existing file without asking, since that question belongs to SaveAs. The name is
// read and checked again here, so this also works when called directly.
void Save(SurfaceEngine& engine, ISurfaceScreens& screens) {
  std::wstring name, path;
  if (!NameAndPath(engine, screens, name, path)) return;
  // The "Surface" folder is not made here: a missing folder fails the save.
  if (engine.SaveModel(Util::WideToUtf8(path)) != SurfaceOk) {
    screens.ShowMessage("Can't save model: " + Util::WideToUtf8(name));
    return;
  }
  // Stores the full path, not the typed name, because RestoreModel hands the surface name straight
  // to OpenModel.
  engine.Environment().SetText(kNameId, path, false);
  engine.SetSurfaceModelModified(false);
  screens.SwitchToScreen(kSurfaceScreenId, 1);
}

// With unsaved changes the autosaved copy is reopened, otherwise the last named model. If the
// chosen file does not open, the name is cleared.
void RestoreModel(SurfaceEngine& engine) {
  if (engine.IsSurfaceModelModified()) {
    // The reopened backup is still unsaved work: the flag stays on and the file is not rewritten.
    const std::wstring path = engine.GetAutosavePath();
    if (engine.OpenModel(Util::WideToUtf8(path)) == SurfaceOk) {
      engine.SetSurfaceName(path, true);
    } else {
      // With no readable backup there is no unsaved work left to protect, so the flag is dropped
      // too.
      engine.SetSurfaceModelModified(false);
      engine.SetSurfaceName(std::wstring(), true);
    }
    return;
  }
  const std::wstring name = engine.GetSurfaceName();
  if (!name.empty() && engine.OpenModel(Util::WideToUtf8(name)) != SurfaceOk) engine.SetSurfaceName(std::wstring(), true);
}

}  // namespace SurfaceCommands
