#include "Screens/HelpScreens/Desk/DeskControls.h"

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Tables/ModelItems.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"

namespace HelpScreens {

eC_String DeskText(const wchar_t* text, const wchar_t* context) {
  return Localization::Translate(eC_String(text), eC_String(context)).Text;
}

void Inform(const wchar_t* text, const wchar_t* context) { ShowMessageBox(DeskText(text, context), 0, 1); }

void SetEnabled(CKP4ButtonControl* button, bool enabled) {
  if (!button) return;
  button->SetDisabled(!enabled);
  button->SetGrayedOut(!enabled);
}

void SetShown(CGUIObject* control, bool shown) {
  if (control && control->IsInvisible() == shown) control->SetInvisible(!shown);
}

bool IsRefusal(int code) { return code >= 0 && code <= 26 && code % 4 == 2; }

std::string RowId(const CGUITableModel& rows, int row, int column) {
  if (row < 0 || row >= rows.GetNumberOfRows()) return std::string();
  const auto* item = dynamic_cast<const CKP4ModelItem*>(rows.GetItem(row, column));
  const auto* data = item ? dynamic_cast<const CKP4ModelItemDataValue<std::string>*>(item->GetData().get()) : nullptr;
  return data ? data->GetValue() : std::string();
}

}  // namespace HelpScreens
