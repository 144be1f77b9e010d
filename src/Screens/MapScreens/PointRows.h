#pragma once
// The rows every screen that makes a new point starts with: "Name" (bound to the model's name
// through a setting made from the map's name prototype) beside "Layer" (the current map's layer
// choice), and "Code" (opening the code screen) beside "Comment". Captions come translated in the
// screen's own context.

#include <string>

#include "Localization/TranslatedText.h"

class ScreenBuilder;

struct CodeRecord;
namespace Settings {
class ICustomProperty;
}

namespace MapScreenStuff {

// The name's setting id.
std::string AddNameAndLayerRow(ScreenBuilder& builder, const std::wstring& screenTitle,
                               const Localization::TranslatedText& nameCaption,
                               const Localization::TranslatedText& layerCaption, Settings::ICustomProperty* name);
// The comment's setting id.
std::string AddCodeAndCommentRow(ScreenBuilder& builder, const std::wstring& screenTitle,
                                 const Localization::TranslatedText& codeCaption, const CodeRecord& code,
                                 const Localization::TranslatedText& commentCaption,
                                 Settings::ICustomProperty* comment);
// The code screen edits the new point's code record, kept in step with the code library as the
// favourites are. The add-point screens and the relative-point screen each hand their model's
// record; a code library that cannot be read leaves the row showing the code.
void PresetCodeModelFromAddPoint(const CodeRecord& code);
void PresetCodeModelFromRelativePoint(const CodeRecord& code);

}  // namespace MapScreenStuff
