#include "Screens/Bases/MediaFileRows.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "Controls/Tables/ModelItems.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "Utils/Paths/FolderRoots.h"

namespace MediaScreens {

using PathValue = CKP4ModelItemDataValue<std::wstring>;

SplitPath SplitMediaPath(const std::wstring& path) {
  const std::size_t last = path.find_last_of(L"/\\");
  if (last == std::wstring::npos) return {std::wstring(), path};
  return {path.substr(0, last), path.substr(last + 1)};
}

namespace {

// The rest of `path` below `root` ("/"-separated, no trailing separator) with "\" separators,
// starting with one; false when the path is not the root or below it.
bool BelowRoot(const std::wstring& path, const std::wstring& root, std::wstring& rest) {
  if (root.empty() || path.compare(0, root.size(), root) != 0) return false;
  if (path.size() > root.size() && path[root.size()] != L'/') return false;
  rest = path.substr(root.size());
  std::replace(rest.begin(), rest.end(), L'/', L'\\');
  return true;
}

}  // namespace

std::wstring DeviceFolderText(const std::wstring& folder) {
  using Util::FolderRoot;
  const std::wstring volume = Util::kInternalVolumeName;
  // Deepest root first: the data folder may lie below the internal volume's host folder.
  const struct {
    FolderRoot root;
    std::wstring deviceName;
  } roots[] = {{FolderRoot::Data, volume + L"\\YQ Data"},
               {FolderRoot::GeoData, volume + L"\\GeoData"},
               // The program folder stands next to its data folder on the device, named after the
               // product; on this machine it is wherever the executable was installed.
               {FolderRoot::Program, volume + L"\\YQ"},
               {FolderRoot::InternalVolume, volume},
               {FolderRoot::StorageCard, Util::kStorageCardName},
               {FolderRoot::Device, std::wstring()}};
  std::wstring rest;
  const std::wstring* bestName = nullptr;
  std::size_t bestLength = 0;
  std::wstring bestRest;
  for (const auto& entry : roots) {
    const std::wstring host = Util::GetFolderRoot(entry.root);
    if (host.size() > bestLength && BelowRoot(folder, host, rest)) {
      bestName = &entry.deviceName;
      bestLength = host.size();
      bestRest = rest;
    }
  }
  if (!bestName) return folder;
  const std::wstring text = *bestName + bestRest;
  return text.empty() ? std::wstring(L"\\") : text;
}

std::wstring MediaRowText(const std::wstring& path) {
  const SplitPath split = SplitMediaPath(path);
  // The device lists a file lying in its root with an empty folder part: "e.wav/".
  const std::wstring folder = DeviceFolderText(split.folder);
  return split.name + L"/" + (folder == L"\\" ? std::wstring() : folder);
}

void FillMediaRows(CGUITableModel& model, const std::vector<std::wstring>& paths) {
  model.AddColumn(eC_String());
  for (const std::wstring& path : paths) {
    // A row names its file and the folder it lies in; a bare name has no folder to show.
    if (path.find_first_of(L"/\\") == std::wstring::npos) continue;
    const int row = model.AddRow();
    auto* item = new CKP4ModelItemText(eC_String(MediaRowText(path)));
    item->SetData(SmartPtr::SharedPtr<CKP4ModelItemData>(new PathValue(path)));
    model.SetItem(row, 0, item);
  }
}

std::wstring MediaRowPath(const CGUITableModel* model, int row) {
  if (!model || row < 0 || row >= model->GetNumberOfRows()) return std::wstring();
  const auto* item = dynamic_cast<const CKP4ModelItem*>(model->GetItem(row, 0));
  const auto* value = item ? dynamic_cast<const PathValue*>(item->GetData().get()) : nullptr;
  return value ? value->GetValue() : std::wstring();
}

bool IsInsideFolders(const std::wstring& path, const std::vector<std::wstring>& folders) {
  std::error_code error;
  const std::filesystem::path file = std::filesystem::canonical(std::filesystem::path(path), error);
  if (error) return false;
  for (const std::wstring& folder : folders) {
    if (folder.empty()) continue;
    const std::filesystem::path root = std::filesystem::canonical(std::filesystem::path(folder), error);
    if (error) continue;
    const auto mismatch = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    if (mismatch.first == root.end() && mismatch.second != file.end()) return true;
  }
  return false;
}

}  // namespace MediaScreens
