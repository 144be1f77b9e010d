#pragma once
// Screen 119 "Polygons": the polygon shapes of the current map, read behind "Reading database...";
// "Load" makes the chosen one the field's boundary (LoadBoundary) and goes back to guidance.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "GuiKit/Values/CGUITableModel.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4PanelControl;

namespace GuidanceCommands {
class LoadBoundary;
}  // namespace GuidanceCommands

class CKP4GuidancePolygons : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 119;

  struct Polygon {
    std::wstring name;
    std::vector<std::array<double, 3>> corners;  // latitude, longitude (degrees), height
  };

  explicit CKP4GuidancePolygons(const ScreenCreateArgs& args);
  ~CKP4GuidancePolygons() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  bool DoDraw() override;

  // The current map's polygons with corners stored in WGS-84; others cannot be placed in the
  // field frame and are left out.
  static std::vector<Polygon> ReadPolygons();
  void SetPolygons(std::vector<Polygon> polygons);
  // The row's polygon goes to the command.
  void SelectRow(int row);

  CKP4PanelControl* GetList() const { return list_; }
  const CGUITableModel& Rows() const { return *rows_; }
  GuidanceCommands::LoadBoundary& GetLoadCommand() { return *load_; }

 private:
  class SelectionObserver;

  std::vector<Polygon> polygons_;
  std::unique_ptr<CGUITableModel> rows_;
  std::unique_ptr<SelectionObserver> selection_;
  CKP4PanelControl* list_ = nullptr;
  GuidanceCommands::LoadBoundary* load_ = nullptr;
  CGUICommandPtr loadHolder_;
  CKP4BaseScreenDtoPtr saved_;
  bool listed_ = false;
};
