/*
 * Builds and drives the controls that help-desk list screens have in common. A screen calls
 * AddDeskSelectedRow first, since it initialises the grid, then adds its buttons and passes the
 * selected row on to AddDeskList. ReleaseDeskList cuts the ties to the timer, the observer and the
 * rows when the screen goes. Nothing is remembered here between calls: the results live in the
 * controls, the builder, the keyboard's arguments and the registered gallery states.
 */
#include "Screens/HelpScreens/Desk/DeskControls.h"

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "GUILIANI_Ex/Controls/CKP4Waiting.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "KeyboardCore/Converters/CKP4TextConverter.h"
#include "KeyboardCore/State/KeyboardEditorState.h"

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
  // Equality means the control is in the opposite state: hidden (true) with shown true leads to
  // SetInvisible(false). Asking for the state it already has leaves it untouched.
  if (control && control->IsInvisible() == shown) control->SetInvisible(!shown);
}

std::string RowId(const CGUITableModel& rows, int row, int column) {
  // A row of -1, or of 3 in a table of three, ends here before the cell is read; the column is the
  // caller's to keep valid.
  if (row < 0 || row >= rows.GetNumberOfRows()) return std::string();
  const auto* item = dynamic_cast<const CKP4ModelItem*>(rows.GetItem(row, column));
  // Only data stored as a std::string passes the cast; another value type gives the empty
  // identifier, like a cell without data.
  const auto* data = item ? dynamic_cast<const CKP4ModelItemDataValue<std::string>*>(item->GetData().get()) : nullptr;
  return data ? data->GetValue() : std::string();
}

CKP4TableRow* AddDeskSelectedRow(ScreenBuilder& builder, const StylesGen::IControlTemplates& templates, float width,
                                 float height) {
  const StylesGen::ILayout listLayout = templates.GetLayout_List();
  builder.GetGrid().Init(listLayout, width, height);
  builder.PushColumnWidth(listLayout.GetButtonWidthHalf());
  builder.PushRowHeight(listLayout.GetButtonHeight());
  return builder.AddSelectedRowTable();
}

void InstallDeskKeyboard(const std::shared_ptr<std::wstring>& text, const std::wstring& prefix,
                         const CGUICommandPtr& ok, const CGUICommandPtr& cancel) {
  using Converter = KP4Keyboard::CKP4TextConverter<KP4Keyboard::CKP4MultilineConverter, KP4Keyboard::CKP4PointerSource>;
  auto converter = std::make_shared<Converter>();
  converter->GetSource().SetTarget(text);
  if (!prefix.empty()) converter->SetLabelAndSuffix(prefix, std::wstring());
  KeyboardEditorArgs editor;
  editor.converter = converter;
  editor.multiLine = 1;
  editor.insertMode = 1;
  editor.okCommand = ok;
  editor.cancelCommand = cancel;
  SetKeyboardEditorArgs(editor);
}

CKP4PanelControl* AddDeskList(ScreenBuilder& builder, const StylesGen::IControlTemplates& templates,
                              CKP4TableRow* selectedRow, CGUIObserver* observer) {
  GridLayout& grid = builder.GetGrid();
  // The small gap is set before the row advances, and the normal one comes back below for later
  // rows.
  grid.SetRowGapSmall();
  grid.NextRow();
  builder.PushColumnWidth(templates.GetLayout_List().GetButtonWidthWhole());
  CKP4PanelControl* list = builder.AddPanel(10, false, &templates.GetPanel().Storage());
  list->SetNavigator(GetPanelNavigator());
  list->AttachSelectedRowView(selectedRow);
  list->AddRowObserver(observer);
  grid.SetRowGapNormal();
  return list;
}

CKP4Waiting* AddDeskWaiting(CGUICompositeObject& screen) {
  CKP4Waiting* waiting = CKP4Waiting::Create(&screen, 375, 215, 50, 50, false, 120, 0);
  waiting->SetInvisible(true);
  waiting->SetFocussable(false);
  return waiting;
}

void ReleaseDeskList(CGUIObject& screen, CKP4PanelControl* list, CGUIObserver* observer) {
  // Done ahead of the null test, so polling stops even for a screen without a list.
  CGUITimer::Instance().RemoveAllAnimationCallbacks(&screen);
  if (!list) return;
  list->RemoveRowObserver(observer);
  list->SetModel(nullptr);
}

bool RegisterDeskStates(int screenId, const DeskGalleryFill& fill, const wchar_t* failure, const wchar_t* context) {
  // The first look is the empty list the gallery's unanswered service leaves.
  const bool filled = ShootStates::Register(screenId, "filled", [fill](CKP4BaseScreen& screen) { fill(screen, true, false); });
  const bool busy = ShootStates::Register(screenId, "busy", [fill](CKP4BaseScreen& screen) { fill(screen, true, true); });
  // The lambda keeps the two text pointers, not copies, so the strings must outlive the
  // registration.
  const bool failed = ShootStates::Register(screenId, "failed", [fill, failure, context](CKP4BaseScreen& screen) {
    fill(screen, false, false);
    Inform(failure, context);
  });
  // All three registrations have run by now, so one that fails does not hold back the others.
  return filled && busy && failed;
}

}  // namespace HelpScreens
