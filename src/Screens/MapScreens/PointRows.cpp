/*
 * Builds rows of value buttons for screens that make a point, and hands a code record to the code
 * model the whole program shares. The name and the comment take the same path: a setting object is
 * made or fetched for the caller's property, and its id goes both to the button and back to the
 * caller. The preset calls add no row; they overwrite the shared code model, so the latest call
 * decides which record it holds.
 */
#include "Screens/MapScreens/PointRows.h"

#include <exception>

#include "Core/Settings/CustomSettings.h"
#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "ScreenModel/Codes/CodeModel.h"
#include "ScreenModel/Codes/CodeRecord.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "Utils/Text/TextConversion.h"

namespace MapScreenStuff {

namespace {

constexpr int kCodeScreenId = 31;

// A setting of the screen's own, made from the prototype and bound to the property.
std::string BoundSetting(const char* prototype, const std::wstring& screenTitle, const std::wstring& caption,
                         Settings::ICustomProperty* property) {
  // The title goes in twice: title "Add" with caption "Name" gives "Add_Add_Name". Two rows with
  // the same title and caption would ask for the same id, so captions within a screen must differ.
  std::string id = Util::WideToUtf8(screenTitle + L"_" + screenTitle + L"_" + caption);
  // The object's own id replaces the composed one and may differ from it; with a null result the
  // composed id is still returned.
  if (auto setting = Settings::GetOrCreateObject(prototype, id, property, screenTitle, caption))
    id = setting->GetId().Text();
  return id;
}

}  // namespace

std::string AddNameAndLayerRow(ScreenBuilder& builder, const std::wstring& screenTitle,
                               const Localization::TranslatedText& nameCaption,
                               const Localization::TranslatedText& layerCaption, Settings::ICustomProperty* name) {
  const std::string nameSetting = BoundSetting("Stng/Prototype/Map/Name", screenTitle, nameCaption.Text.ToWide(), name);
  builder.AddValueButtonWithTemplate(nameCaption, nameSetting, 0, nullptr);
  const Settings::SettingObjectPtr layer = GetCurrentMapLayer();
  // Without a current layer the button gets an empty id, since the null pointer must not be
  // dereferenced.
  builder.AddValueButtonWithTemplate(layerCaption, layer ? layer->GetId().Text() : std::string(), 0, nullptr);
  return nameSetting;
}

std::string AddCodeAndCommentRow(ScreenBuilder& builder, const std::wstring& screenTitle,
                                 const Localization::TranslatedText& codeCaption, const CodeRecord& code,
                                 const Localization::TranslatedText& commentCaption,
                                 Settings::ICustomProperty* comment) {
  const std::string commentSetting =
      BoundSetting("Stng/Prototype/ShapeDescription/Comment", screenTitle, commentCaption.Text.ToWide(), comment);
  builder.AddValueButtonWithTemplate(codeCaption, code.CodeName, kCodeScreenId, nullptr);
  builder.AddValueButtonWithTemplate(commentCaption, commentSetting, 0, nullptr);
  return commentSetting;
}

namespace {

void PresetCodeModelFrom(const CodeRecord& code) {
  SCREEN_MODEL::CodeModel* codes = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CodeModel>();
  // The code screen edits the record it is handed here: the new point's, not the survey's.
  codes->surveyCodeKeys = code;
  // The record and the flag are set before the two calls below, so that both run with this point's
  // code in place.
  codes->syncSurveyCode = true;
  codes->RefreshCodes();
  codes->SyncFavouriteCodes();
}

}  // namespace

void PresetCodeModelFromAddPoint(const CodeRecord& code) { PresetCodeModelFrom(code); }

void PresetCodeModelFromRelativePoint(const CodeRecord& code) { PresetCodeModelFrom(code); }

}  // namespace MapScreenStuff
