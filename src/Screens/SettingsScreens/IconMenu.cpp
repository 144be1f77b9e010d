/*
 * Fills the builder's grid with icon buttons made from a list of entries and hands the created
 * controls back in the same order.
 */
#include "Screens/SettingsScreens/IconMenu.h"

#include "Screens/Bases/ScreenTexts.h"

namespace SettingsScreens {

std::vector<CKP4IconButtonControl*> AddIconMenu(ScreenBuilder& builder, const std::vector<IconEntry>& entries,
                                                const wchar_t* context) {
  const StylesGen::ILayout layout = builder.GetLayout();
  builder.PushColumnWidth(layout.GetButtonWidthHalf());
  builder.PushRowHeight(layout.GetButtonHeight());
  std::vector<CKP4IconButtonControl*> buttons;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const IconEntry& entry = entries[i];
    buttons.push_back(builder.AddIconButton(ScreenBases::Text(entry.caption, context), entry.target,
                                            ImageResource_t{entry.normalImage},
                                            ImageResource_t{entry.focusedImage}));
    // The row ends after each odd index: with five entries it breaks after 1 and 3, and the fifth
    // button stands alone in the last row.
    if (i % 2 == 1) builder.GetGrid().NextRow();
  }
  builder.GetGrid().Arrange();
  return buttons;
}

}  // namespace SettingsScreens
