/*
 * Lists the model files of the data folder and opens the chosen one. DoInitialize scans the folder
 * and fills a one-column table in which a cell shows the file name and carries the full path as
 * hidden data. RowPath reads that path back for the open command.
 */
#include "Screens/SurfaceScreens/CKP4SurfaceListModel.h"

#include <filesystem>
#include <system_error>

#include "Controls/Tables/ModelItems.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/SurfaceScreens/KitCommands/ModelFileCommands.h"
#include "Screens/SurfaceScreens/SurfaceScreensShared.h"
#include "Utils/Paths/ProgramPaths.h"

namespace {

using namespace SurfaceScreens;

const wchar_t* const kContext = L"3D Models";

}  // namespace

CKP4SurfaceListModel::CKP4SurfaceListModel(const ScreenCreateArgs& args)
    : SurfaceListScreen(args, Text(L"Open", kContext), kEighth, [this](int row) {
        // Posted, so that the question and the switch back follow the command through the queue.
        // With no row chosen the path is empty: a modified model still gets the question, and
        // the open itself then does nothing.
        CGUICommandHandler::Instance().AddCommand(
            CGUICommandPtr(new SurfaceCommands::OpenModelWithConfirmationCommand(RowPath(row))));
      }) {}

std::vector<std::wstring> CKP4SurfaceListModel::ListModelFiles(const std::wstring& folder) {
  namespace fs = std::filesystem;
  std::vector<std::wstring> paths;
  std::error_code error;
  // Uses the error-code overloads, so a missing folder gives an empty list instead of an
  // exception. If stepping on fails midway, the paths found so far are kept.
  for (fs::directory_iterator it(fs::path(folder), error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    // Only the last extension counts: "a.old.yq3d" is listed, "a.yq3d.bak" is not.
    if (it->path().extension().wstring() == L".yq3d") paths.push_back(it->path().wstring());
  }
  return paths;
}

void CKP4SurfaceListModel::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  SurfaceListScreen::DoInitialize(dto);
  // Starts from a new table, so files deleted since the last showing disappear.
  auto rows = std::make_unique<CGUITableModel>();
  rows->AddColumn(TextWithoutHint(L"Model Name", kContext).Text);
  for (const std::wstring& path : ListModelFiles(Util::GetDataDirectory() + L"/Surface")) {
    auto* item = new CKP4ModelItemText(eC_String(std::filesystem::path(path).filename().wstring()));
    item->SetData(SmartPtr::SharedPtr<CKP4ModelItemData>(new CKP4ModelItemDataValue<std::wstring>(path)));
    rows->SetItem(rows->AddRow(), 0, item);
  }
  SetRows(std::move(rows));
}

std::wstring CKP4SurfaceListModel::RowPath(int row) const {
  if (row < 0 || row >= GetRows().GetNumberOfRows()) return std::wstring();
  const auto* item = dynamic_cast<const CKP4ModelItem*>(GetRows().GetItem(row, 0));
  // A missing item or a value of another type ends in an empty path, the same answer as for a row
  // out of range.
  const auto* path = item ? dynamic_cast<const CKP4ModelItemDataValue<std::wstring>*>(item->GetData().get()) : nullptr;
  return path ? path->GetValue() : std::wstring();
}

[[maybe_unused]] const bool registered = RegisterScreen(
    kModelsScreenId, L"3D Models", &CreateScreen<CKP4SurfaceListModel>, ScreenStyles::kSettings, 0);
