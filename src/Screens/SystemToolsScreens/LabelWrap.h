#pragma once
// The kit's multi-line labels break only at line breaks: a long instruction is broken between
// words to its label's width first, keeping the breaks it has.

#include <string>

#include "Controls/Labels/CKP4LabelControl.h"

namespace SystemToolsScreens {

std::wstring WrapWords(const std::wstring& text, FontResource_t font, float width);
// The label's text wrapped to its width in its own font, shown on as many lines as it needs.
void WrapLabel(CKP4LabelControl& label);
// The label as wide as the widest of its lines (the kit measures a text as one line), never
// wider than it is.
void SizeToWidestLine(CKP4LabelControl& label);

}  // namespace SystemToolsScreens
