/*
 * Browses folders for shapefiles and turns the chosen one into a curve of the kind being created.
 * The listing fills parallel vectors of texts, paths and kinds, and running the command acts on
 * the selected row of them, so the listing has to come first. A folder is entered and a line file
 * leads on to the choice of a curve in it. A point file is imported at once, unless a special
 * point is being added, when a point is chosen from it instead.
 */
#include "Commands/HydroCommands/CurveFileCommands.h"

#include <cmath>

#include "Commands/HydroCommands/CommandEnvironment.h"
#include "Commands/HydroCommands/TaskOperations.h"
#include "Commands/HydroCommands/CurveEditCommands.h"
#include "Commands/HydroCommands/TaskCommands.h"
#include "Guidance/Hydro/TaskImports.h"
#include "Guidance/Hydro/TaskListings.h"
#include "Guidance/Shapefiles/ShapeFile.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

namespace HydroGuidanceCommands {

namespace {

int CreateKind() { return HydroGuidance::ClampCurveKind(ReadIntSetting(kCreateCurve)); }

// Any other kind queues no switch at all.
void SwitchToAddScreen(CGUICommand& command, int kind) {
  if (kind == HydroGuidance::kTrackKind) QueueSwitch(command, kAddTrackScreen);
  if (kind == HydroGuidance::kPipeKind) QueueSwitch(command, kAddCommLineScreen);
  if (kind == HydroGuidance::kBorderKind) QueueSwitch(command, kAddBorderScreen);
}

}  // namespace

void SelectFileToLoadTracksCommand::ListDirectory() {
  currentFolder = ReadSetting(kCurrentFolder);
  displayed.clear();
  entries.clear();
  kinds.clear();
  const bool addingPoint = CreateKind() == HydroGuidance::kSpecialPointKind;
  for (auto& entry : HydroGuidance::ListShapefileFolder(Util::ToHostPath(currentFolder))) {
    int kind = kFolder;
    if (entry.kind == HydroGuidance::FolderEntry::kShapefile) {
      // The shape type and count are read from the file itself, so each shapefile is opened while
      // listing, and one that cannot be opened gets no row.
      const auto file = Shapefiles::ShapeFile::OpenForReading(Util::WideToUtf8(entry.entry));
      if (!file) continue;
      const int type = file.Type(), count = file.Count();
      // Lines cannot supply a special point, so they are left out while one is being added. A file
      // with a single point is listed only then, as one point makes no curve.
      if ((type == SHPT_ARC || type == SHPT_ARCZ) && count >= 1 && !addingPoint)
        kind = kLineFile;
      else if ((type == SHPT_POINT || type == SHPT_POINTZ) && (count > 1 || (count >= 1 && addingPoint)))
        kind = kPointFile;
      else
        continue;
    }
    // A shapefile is named in the folder as the setting gives it, not by the host path listed.
    entries.push_back(kind == kFolder ? std::move(entry.entry) : currentFolder + L"\\" + entry.display);
    // The path above may be built from this text, so it is moved out only after that.
    displayed.push_back(std::move(entry.display));
    kinds.push_back(kind);
  }
}

void SelectFileToLoadTracksCommand::Do() {
  // The vectors are public and filled separately from this call, so the row is checked against
  // both that are indexed below.
  if (selectedRow < 0 || static_cast<std::size_t>(selectedRow) >= entries.size() ||
      static_cast<std::size_t>(selectedRow) >= kinds.size()) {
    QueueSwitch(*this, kCurveFileListScreen);
    return;
  }
  const auto row = static_cast<std::size_t>(selectedRow);
  switch (kinds[row]) {
    case kFolder:
      currentFolder = EnterFolder(currentFolder, entries[row]);
      // The listing starts from this setting, not from the member, so without this write the old
      // folder would be listed again.
      WriteSetting(kCurrentFolder, currentFolder);
      QueueSwitch(*this, kCurveFileListScreen);
      break;
    case kPointFile: {
      if (CreateKind() == HydroGuidance::kSpecialPointKind) {
        WriteSetting(kChosenFile, entries[row]);
        QueueSwitch(*this, kPointInFileScreen);
        break;
      }
      const int kind = NewCurveKind();
      // No message when the points thin out to fewer than two: the add screen that follows
      // shows the task as it is, without a new curve.
      HydroGuidance::ImportCurveFromPointFile(entries[row], kind);
      SwitchToAddScreen(*this, kind);
      break;
    }
    case kLineFile:
      WriteSetting(kChosenFile, entries[row]);
      QueueSwitch(*this, kCurveInFileScreen);
      break;
    default:
      break;
  }
}

void SelectCurveToLoadFromFileCommand::Do() {
  // Read once, so that the import and the screen that follows agree on the kind. A failed import
  // shows its message and still moves on to that screen.
  const int kind = NewCurveKind();
  if (!HydroGuidance::ImportCurveFromShapefile(shapefilePath, selectedRow, kind)) ShowMessage(L"Failed to read curve");
  SwitchToAddScreen(*this, kind);
}

}  // namespace HydroGuidanceCommands
