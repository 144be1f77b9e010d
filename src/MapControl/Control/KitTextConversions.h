#pragma once
// The map screens' texts as the kit shows them: from the program's wide texts, and from UTF-8
// texts (settings files, codes, peers' answers) through their wide form. Each returns a new
// value and never fails.

#include <string>

#include "GuiKit/Core/eC_String.h"

eC_String ToGuilianiString(const std::wstring& text);
eC_String ToGuilianiStringFromText(const std::string& text);
