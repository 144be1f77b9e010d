#include "Screens/NetworkScreens/PickListLayout.h"

#include "Commands/CommandWithHandler.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "StyleAccessors.h"

namespace NetworkScreens {

void PickList::SetState(const std::wstring& text) const {
  state->SetTextAndHint(eC_String(text), eC_String());
  state->InvalidateArea();
}

PickList AddPickList(ScreenBuilder& builder, const StylesGen::ILayout& layout, const std::function<void(std::size_t)>& pick) {
  PickList list;
  GridLayout& grid = builder.GetGrid();
  grid.UseSmallGap();
  builder.PushColumnWidth(layout.GetButtonWidthWhole());
  list.state = builder.AddLabel(Localization::TranslatedText());
  builder.PushColumnWidth(layout.GetButtonWidthHalf());
  for (std::size_t row = 0; row < list.rows.size(); ++row) {
    if (row % 2 == 0) grid.NextRow();
    list.rows[row] = builder.AddValueTextButton(Localization::TranslatedText(), eC_String(),
                                                CGUICommandPtr(new Commands::CommandWithHandler([pick, row] { pick(row); })),
                                                nullptr);
  }
  grid.NextRow();
  return list;
}

}  // namespace NetworkScreens
