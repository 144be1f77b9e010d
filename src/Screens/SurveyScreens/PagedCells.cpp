/*
 * Splits a list of names into pages and rebinds a fixed set of buttons to one page of it. The
 * cells are reused on each flip, so caption, command, grey state and test id are all rewritten,
 * for empty cells too.
 */
#include "Screens/SurveyScreens/PagedCells.h"

#include "Commands/CommandWithHandler.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Utils/Text/TextConversion.h"

namespace SurveyScreens {

int PageCount(std::size_t total, int perPage) {
  if (perPage <= 0) return 0;
  // Rounds up: 33 names at 16 a page give (33 + 15) / 16 = 3, and no names give 0.
  return static_cast<int>((total + static_cast<std::size_t>(perPage) - 1) / static_cast<std::size_t>(perPage));
}

void FillPage(const std::vector<CKP4ButtonControl*>& cells, const std::deque<std::string>& names, int page,
              const std::function<void(const std::string&)>& onChoose, const std::string& idPrefix) {
  const std::size_t first = static_cast<std::size_t>(page < 0 ? 0 : page) * cells.size();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    CKP4ButtonControl* cell = cells[i];
    if (first + i < names.size()) {
      // A copy, because the command keeps the name after this call returns.
      const std::string name = names[first + i];
      cell->SetCaption(eC_String(Util::Utf8ToWide(name)));
      cell->SetCommand(CGUICommandPtr(new Commands::CommandWithHandler([onChoose, name] { onChoose(name); })));
      cell->SetGrayedOut(false);
      if (!idPrefix.empty()) cell->SetAutoTestId(idPrefix + name);
    } else {
      cell->SetCaption(eC_String(L" "));
      cell->SetCommand(CGUICommandPtr());
      cell->SetGrayedOut(true);
      if (!idPrefix.empty()) cell->SetAutoTestId(idPrefix);
    }
  }
}

}  // namespace SurveyScreens
