#pragma once
// A page of equal cells over a list of names: page p shows the names from p x cells on; a cell
// past the end shows one space and is greyed out. Only the cells of the page are touched, so a
// page flip costs the same for ten codes and for ten thousand.

#include <deque>
#include <functional>
#include <string>
#include <vector>

class CKP4ButtonControl;

namespace SurveyScreens {

// Pages needed for `total` names, `perPage` a page (0 for none).
int PageCount(std::size_t total, int perPage);

// Fills the cells with page `page` of `names`; `onChoose` gets the name of a cell clicked. With an
// id prefix a filled cell is found by remote control as prefix + its name ("Code:WALL").
void FillPage(const std::vector<CKP4ButtonControl*>& cells, const std::deque<std::string>& names, int page,
              const std::function<void(const std::string&)>& onChoose, const std::string& idPrefix = std::string());

}  // namespace SurveyScreens
