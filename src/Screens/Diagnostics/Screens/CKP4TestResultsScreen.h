#pragma once
// Screen 82 "Hardware Test Results": five groups of six headers over six coloured cells. A cell
// of a test (or of one part of a test) is green when it passed, red for any other stored
// result, white while not tested; cells of checks that have no test here are always white. The
// grid is coloured once, when the screen builds its content.

#include <vector>

#include "Screens/Diagnostics/Screens/CKP4LocalTestScreenBase.h"

namespace Diagnostics {
namespace Screens {

class CKP4TestResultsScreen : public CKP4LocalTestScreenBase {
 public:
  static constexpr int kScreenId = 82;
  enum class Colour { White, Green, Red };

  explicit CKP4TestResultsScreen(const ScreenCreateArgs& args) : CKP4LocalTestScreenBase(args) {}

  void CreateContent(CKP4BaseScreenDtoPtr dto) override;

  // The colour of a test (partId < 0) or of one of its parts, from the store.
  static Colour ColourOf(int testId, int partId);
  const std::vector<CKP4ButtonControl*>& GetCells() const { return cells_; }
  const std::vector<Colour>& GetColours() const { return colours_; }

 private:
  std::vector<CKP4ButtonControl*> cells_;
  std::vector<Colour> colours_;
};

}  // namespace Screens
}  // namespace Diagnostics
