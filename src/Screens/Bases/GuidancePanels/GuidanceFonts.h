#pragma once
// The kit fonts the tractor guidance views write with, by their fixed ids in the program's font
// table: the centre messages in the large one, the deviation and position in the main one, the
// width, debug and colour figures in the small one.

#include "GUILIANI_Ex/Resources/ResourceRefs.h"

namespace Guidance {

constexpr int kMessageFontId = 84;  // FNT_56_BOLD
constexpr int kMainFontId = 72;     // FNT_28_BOLD
constexpr int kSmallFontId = 58;    // FNT_19_BOLD

// Makes the claimed font the kit's current one; false (nothing changed) without a font wrapper or
// when the font is not loaded.
bool SelectFont(const FontResourceRef& font);

}  // namespace Guidance
