/*
 * Lets the commands work on tasks and files by name or path alone, without handling the
 * environment themselves. Each function fetches the current environment, checks that the parts it
 * needs are there, and passes the call on to the task store or to an overload that takes the state
 * and grid. A missing part gives false, just as a failed operation does, so callers cannot tell
 * the two apart.
 */
#include "Commands/HydroCommands/TaskOperations.h"

#include "Commands/HydroCommands/CommandEnvironment.h"
#include "Guidance/Hydro/TaskFiles.h"
#include "Guidance/Hydro/TaskImports.h"
#include "Utils/Paths/FolderRoots.h"

namespace HydroGuidance {

namespace {

// State and grid are required together, because the import and export functions dereference both.
HydroGuidanceCommands::Environment* WithState() {
  auto* environment = HydroGuidanceCommands::GetEnvironment();
  return environment && environment->state && environment->grid ? environment : nullptr;
}

// Asks for the store alone, so saving, loading and deleting tasks do not depend on a grid being
// set.
HydroGuidanceCommands::Environment* WithStore() {
  auto* environment = HydroGuidanceCommands::GetEnvironment();
  return environment && environment->store ? environment : nullptr;
}

}  // namespace

bool SaveTask(const std::wstring& name) {
  auto* environment = WithStore();
  return environment && environment->store->SaveTask(name);
}

bool LoadTask(const std::wstring& name) {
  auto* environment = WithStore();
  return environment && environment->store->LoadTask(name);
}

bool DeleteTask(const std::wstring& name) {
  auto* environment = WithStore();
  return environment && environment->store->DeleteTask(name);
}

bool ExportRecordedPath(const std::wstring& path) {
  auto* environment = WithState();
  if (!environment) return false;
  const GuidanceState& state = *environment->state;
  const FileFrame frame{*environment->grid, state.origin, state.originLevel};
  // The three arguments pick another overload, so this is not a call to itself.
  return ExportRecordedPath(state.path, Util::ToHostPathUtf8(path), frame);
}

bool ImportCurveFromShapefile(const std::wstring& path, int shapeIndex, int kind) {
  auto* environment = WithState();
  // The && stops at a null environment, so the dereferences on its right are not reached.
  return environment && ImportCurveFromShapefile(*environment->state, *environment->grid, Util::ToHostPathUtf8(path),
                                                 shapeIndex, kind);
}

bool ImportCurveFromPointFile(const std::wstring& path, int kind) {
  auto* environment = WithState();
  return environment &&
         ImportCurveFromPointFile(*environment->state, *environment->grid, Util::ToHostPathUtf8(path), kind);
}

bool ImportSpecialPointFromShapefile(const std::wstring& path, int shapeIndex) {
  auto* environment = WithState();
  return environment && ImportSpecialPointFromShapefile(*environment->state, *environment->grid,
                                                        Util::ToHostPathUtf8(path), shapeIndex);
}

}  // namespace HydroGuidance
