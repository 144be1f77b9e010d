#pragma once
// The value row of a point symbol: a value button bound to a setting whose value, a single
// character, is drawn in the symbol font in each of the button's states.

#include <string>

#include "Localization/TranslatedText.h"

class CKP4ValueButtonControl;
class ScreenBuilder;

namespace ScreenRows {

// The font the point symbols are drawn in.
int SymbolFont();

// Adds the row through the builder: the setting's editor opens from it, and its value texts use
// the symbol font.
CKP4ValueButtonControl* AddSymbolValueButton(ScreenBuilder& builder, const Localization::TranslatedText& caption,
                                             const std::string& settingId);

}  // namespace ScreenRows
