#pragma once
// Screen 119 "Polygons": the polygon shapes of the current map, read behind "Reading database...";
// "Open" makes the chosen one the field's boundary (LoadBoundaryCommand) and goes back to guidance.

#include <memory>
#include <string>
#include <vector>

#include <boost/uuid/uuid.hpp>

#include "ScreenFramework/Manager/BaseListScreen.h"

namespace GuidanceCommands {
class LoadBoundaryCommand;
}  // namespace GuidanceCommands

class CKP4GuidanceListBoundary : public BaseListScreen {
 public:
  static constexpr int kScreenId = 119;

  struct Polygon {
    std::wstring name;
    boost::uuids::uuid id{};  // the map shape's
  };

  explicit CKP4GuidanceListBoundary(const ScreenCreateArgs& args);

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;

  // Every polygon of the current map in the order read.
  static std::vector<Polygon> ReadPolygons();
  void SetPolygons(std::vector<Polygon> polygons);
  // The row's polygon goes to the command.
  void SelectRow(int row) { OnRowSelected(row); }

  GuidanceCommands::LoadBoundaryCommand& GetLoadCommand() { return *load_; }

 protected:
  void OnRowSelected(int row) override;

 private:
  std::vector<Polygon> polygons_;
  GuidanceCommands::LoadBoundaryCommand* load_ = nullptr;
  CGUICommandPtr loadHolder_;
  bool listed_ = false;
};
