#pragma once
// The symbol font of the point symbols' value rows (ScreenBuilder::AddSymbolValueButton).

namespace ScreenRows {

// The font the point symbols are drawn in.
int SymbolFont();

}  // namespace ScreenRows
