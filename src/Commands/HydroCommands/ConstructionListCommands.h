#pragma once
// The special point list from which a curve is built: picking a row adds the point to the
// selection (or takes it out again) and every row shows its place in it, "(k)" for the k-th
// point picked and "(-)" for a point not picked.

#include <string>
#include <vector>

#include "Guidance/Hydro/Task.h"
#include "GuiKit/Commands/CGUICommand.h"

class CGUITableModel;

namespace HydroGuidanceCommands {

// The row texts of every special point, in task order.
std::vector<std::wstring> ConstructionRowTexts(const std::vector<HydroGuidance::SpecialPoint>& points,
                                               const std::vector<int>& selection);

class ClearSelInTrackConstructionListCommand : public CGUICommand {
 public:
  ClearSelInTrackConstructionListCommand(CGUITableModel* model, std::vector<int>* selection, bool* changed)
      : model_(model), selection_(selection), changed_(changed) {}
  void Do() override;

 private:
  CGUITableModel* model_;
  std::vector<int>* selection_;
  bool* changed_;
};

class ChangeSelInTrackConstructionListCommand : public CGUICommand {
 public:
  ChangeSelInTrackConstructionListCommand(CGUITableModel* model, std::vector<int>* selection, const int* clicked,
                                          bool* changed)
      : model_(model), selection_(selection), clicked_(clicked), changed_(changed) {}
  void Do() override;

 private:
  CGUITableModel* model_;
  std::vector<int>* selection_;
  const int* clicked_;
  bool* changed_;
};

}  // namespace HydroGuidanceCommands
