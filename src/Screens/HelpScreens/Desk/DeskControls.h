#pragma once
// What the help-desk list screens share: button and indicator states, the texts of a screen's
// context, the refusal events and the identifier a list row holds.

#include <functional>
#include <memory>
#include <string>

#include "GuiKit/Commands/CGUICommand.h"
#include "Localization/Translate.h"

class CGUICompositeObject;
class CGUIObject;
class CGUIObserver;
class CGUITableModel;
class CKP4BaseScreen;
class CKP4ButtonControl;
class CKP4PanelControl;
class CKP4TableRow;
class CKP4Waiting;
class ScreenBuilder;
namespace StylesGen {
class IControlTemplates;
}

namespace HelpScreens {

// Poll-tick trace lines go to the default category, beside the screens' other lines.
constexpr int kPollTraceCategory = 0;

eC_String DeskText(const wchar_t* text, const wchar_t* context);
// A button's caption: the translated text with its hint.
inline Localization::TranslatedText DeskCaption(const wchar_t* text, const wchar_t* context) {
  return Localization::Translate(eC_String(text), eC_String(context));
}
// The one-button information box with the text of the context.
void Inform(const wchar_t* text, const wchar_t* context);
// "Disabled" is both the kit's disabled and greyed-out states.
void SetEnabled(CKP4ButtonControl* button, bool enabled);
void SetShown(CGUIObject* control, bool shown);
// The string a row's cell of the column holds as its data; empty when there is none.
std::string RowId(const CGUITableModel& rows, int row, int column);

// The grid of a help-desk list screen and its first row's selected-row view (half the width).
CKP4TableRow* AddDeskSelectedRow(ScreenBuilder& builder, const StylesGen::IControlTemplates& templates, float width,
                                 float height);
// The keyboard's arguments for a new help-desk text: a multi-line editor on `text` with the
// prefix (none when empty), and the commands of OK and, when given, Cancel.
void InstallDeskKeyboard(const std::shared_ptr<std::wstring>& text, const std::wstring& prefix,
                         const CGUICommandPtr& ok, const CGUICommandPtr& cancel);

// The list of a help-desk screen on the next row: ten rows paged by the bottom line's navigator,
// the chosen one shown in `selectedRow` and told to `observer`.
CKP4PanelControl* AddDeskList(ScreenBuilder& builder, const StylesGen::IControlTemplates& templates,
                              CKP4TableRow* selectedRow, CGUIObserver* observer);
// The waiting indicator in the middle of the screen, hidden and out of the focus order.
CKP4Waiting* AddDeskWaiting(CGUICompositeObject& screen);
// As the screen goes: its polling stops and the list lets go of the observer and the rows.
void ReleaseDeskList(CGUIObject& screen, CKP4PanelControl* list, CGUIObserver* observer);

// The gallery's states of a help-desk list: "empty", "filled", "busy" (the list shown while a
// request runs) and "failed" (empty, with the failure's message of the context).
using DeskGalleryFill = std::function<void(CKP4BaseScreen& screen, bool filled, bool busy)>;
bool RegisterDeskStates(int screenId, const DeskGalleryFill& fill, const wchar_t* failure, const wchar_t* context);

}  // namespace HelpScreens
