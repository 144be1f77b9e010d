/*
 * Selects a kit font after checking the wrapper, a nonzero id and that the font is loaded.
 */
#include "Screens/Bases/GuidancePanels/GuidanceFonts.h"

#include "GuiKit/Drawing/CFntWrap.h"

namespace Guidance {

bool SelectFont(const FontResourceRef& font) {
  CFntWrap* fonts = CFntWrap::GetInstance();
  const auto id = static_cast<FontResource_t>(font.Get());
  if (!fonts || font.Get() == 0 || !fonts->IsFontLoaded(id)) return false;
  fonts->SetFont(id);
  return true;
}

}  // namespace Guidance
