#pragma once
// The keyboard on a page number that a benchmark screen keeps in its model: the edited text is
// written back into the shared text, and the screen built again after the keyboard takes it.

#include <memory>
#include <string>

#include "GuiKit/Commands/CGUICommand.h"

namespace SystemToolsScreens {

CGUICommandPtr EditPageNumberByKeyboard(const std::shared_ptr<std::wstring>& value, const wchar_t* context);

}  // namespace SystemToolsScreens
