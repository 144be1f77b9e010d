// Writes the setting views as C++ data (the creators and their choices, with their counts) and the
// list of every (translation context, source text) that the creators translate, from which the
// language files are made.
#pragma once

#include "ViewTables.h"

#include <ostream>

namespace Quillet::Generator {

void WriteViewHeader(const ResolvedViews& views, std::ostream& out);
void WriteViewSource(const ResolvedViews& views, std::ostream& out);
// Tab-separated "context<TAB>source" lines; a line break or tab in a text is written as \n or \t.
void WriteViewTexts(const ResolvedViews& views, std::ostream& out);

}  // namespace Quillet::Generator
