#pragma once
// Makes a map polygon the field's boundary and goes back to the guidance screen. One more than
// 10000 m round is refused with a message, one of fewer than three corners silently; either way
// the field and its frame stay as they were and the list stays open.

#include <array>
#include <string>
#include <vector>

#include "GuiKit/Commands/CGUICommand.h"

namespace GuidanceCommands {

class LoadBoundary : public CGUICommand {
 public:
  // Corners as latitude, longitude (degrees) and height, in the polygon's order.
  void SetPolygon(std::wstring name, std::vector<std::array<double, 3>> corners);
  void Do() override;
  // Whether the last run made the polygon the boundary.
  bool Loaded() const { return loaded_; }

 private:
  std::wstring name_;
  std::vector<std::array<double, 3>> corners_;
  bool loaded_ = false;
};

}  // namespace GuidanceCommands
