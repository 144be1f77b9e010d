#pragma once
// What the help-desk list screens share: button and indicator states, the texts of a screen's
// context, the refusal events and the identifier a list row holds.

#include <string>

#include "Localization/Translate.h"

class CGUIObject;
class CGUITableModel;
class CKP4ButtonControl;

namespace HelpScreens {

// Poll-tick trace lines go to a category that is off unless enabled.
constexpr int kPollTraceCategory = 24;

eC_String DeskText(const wchar_t* text, const wchar_t* context);
inline Localization::TranslatedText DeskCaption(const wchar_t* text, const wchar_t* context) {
  return Localization::TranslatedText(DeskText(text, context));
}
// The one-button information box with the text of the context.
void Inform(const wchar_t* text, const wchar_t* context);
// "Disabled" is both the kit's disabled and greyed-out states.
void SetEnabled(CKP4ButtonControl* button, bool enabled);
void SetShown(CGUIObject* control, bool shown);
// The refusal of each request of the service (4k + 2).
bool IsRefusal(int code);
// The string a row's cell of the column holds as its data; empty when there is none.
std::string RowId(const CGUITableModel& rows, int row, int column);

}  // namespace HelpScreens
