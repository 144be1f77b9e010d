#pragma once
// Screen 397 "3D Models": the model files of the data folder's "Surface" folder whose names end
// in ".yq3d" exactly (other cases are not models), refilled whenever the screen is shown; "Open"
// opens the selected one, asking first when the current model has unsaved changes.
#include <string>
#include <vector>

#include "Screens/SurfaceScreens/SurfaceListScreen.h"

class CKP4SurfaceListModel : public SurfaceListScreen {
 public:
  explicit CKP4SurfaceListModel(const ScreenCreateArgs& args);
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  // The full path the row's first cell carries as its data value; empty outside the rows.
  std::wstring RowPath(int row) const;

  // The model files of the folder in the order the file system gives them.
  static std::vector<std::wstring> ListModelFiles(const std::wstring& folder);
};
