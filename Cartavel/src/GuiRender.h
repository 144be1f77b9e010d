#pragma once
// What lies on top of the map: the centre cursor and, with ShowDebugInfo, the statistics overlay.

#include "CartavelObjectBase.h"

#include <string>
#include <vector>

namespace Cartavel {

class GuiRender : public CartavelObjectBase {
 public:
  using CartavelObjectBase::CartavelObjectBase;

  void Draw();
  void DrawCenterCursor();
  std::wstring BuildStatisticsText();
  void DrawStatistics();
  const std::vector<std::wstring>& Lines() const { return lines_; }

 private:
  std::vector<std::wstring> lines_;
};

}  // namespace Cartavel
