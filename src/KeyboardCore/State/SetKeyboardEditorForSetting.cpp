#include "Core/Settings/DisplayText.h"
#include "Core/Units/LengthUnits.h"
#include "KeyboardCore/Converters/CKP4TextConverter.h"
#include "KeyboardCore/State/KeyboardEditorState.h"
#include "KeyboardCore/Validations/CKP4Validations.h"
#include "Settings/Interfaces/ISettingView.h"
#include "Settings/Model/SettingsAccess.h"
#include "Settings/Persistence/SecretSettings.h"

namespace {

using namespace KP4Keyboard;

struct KindEditor {
  int kind;
  unsigned layoutId;
  unsigned insertMode;
  unsigned multiLine;
  const wchar_t* defaultFormat;
};

// The view kinds the keyboard edits; kind 128 (angles) is chosen by the angle format below.
const KindEditor kKindEditors[] = {
    {2, kLatinOneCapitalLayout, 1, 0, L""},
    {4, kSignedDigitPadLayout, 0, 0, kDefaultSignedRealFormat},
    {64, kSignedDigitPadLayout, 0, 0, kDefaultSignedIntegerFormat},
    {128, kSignedDigitPadLayout, 0, 0, kDefaultAngleFormat},
    {256, kLatinOneCapitalLayout, 1, 1, L""},
    {512, kDigitPadLayout, 0, 0, L""},
    {1024, kLatinOneCapitalLayout, 1, 0, L""},
    {2048, kDigitPadLayout, 0, 0, L""},
    {4096, kDigitPadLayout, 0, 0, kDefaultUnsignedIntegerFormat},
    {8192, kDigitPadLayout, 0, 0, kDefaultUnsignedRealFormat},
};

template <template <class> class Converter>
std::shared_ptr<CKP4ITextConverter> Make(const Settings::SettingObjectPtr& setting, const std::wstring& label,
                                          const std::wstring& suffix) {
  auto converter = std::make_shared<CKP4TextConverter<Converter, CKP4SettingsSource>>();
  converter->SetLabelAndSuffix(label, suffix);
  converter->GetSource().SetSetting(setting);
  return converter;
}

std::wstring Text(const wchar_t* text) { return text ? std::wstring(text) : std::wstring(); }

}  // namespace

bool SetKeyboardEditorForSetting(const Settings::SettingObjectPtr& setting, const Settings::SettingViewPtr& view) {
  KeyboardEditorState& state = GetKeyboardEditorState();
  state.Reset();
  if (!setting || !view) return false;
  const int kind = view->GetKind();
  const KindEditor* editor = nullptr;
  for (const KindEditor& candidate : kKindEditors)
    if (candidate.kind == kind) editor = &candidate;
  if (!editor) return false;

  state.format = Text(view->GetFormat());
  state.okCommand = MakeKeyboardBackCommand();
  state.cancelCommand = MakeKeyboardBackCommand();
  const std::wstring label = Text(view->GetShortName());
  const std::wstring suffix = Settings::GetUnitNameOfObject(setting, false);

  std::shared_ptr<CKP4ITextConverter> converter;
  std::shared_ptr<CKP4ITextValidation> validation;
  switch (kind) {
    case 2:
    case 1024:
    case 2048:
      converter = Make<CKP4StringConverter>(setting, label, suffix);
      break;
    case 256:
      converter = Make<CKP4MultilineConverter>(setting, label, suffix);
      break;
    case 4:
    case 8192:
      converter = Make<CKP4FloatConverter>(setting, label, suffix);
      validation = std::make_shared<CKP4MinMaxValidation<double>>();
      break;
    case 64:
    case 4096:
      converter = Make<CKP4IntConverter>(setting, label, suffix);
      validation = std::make_shared<CKP4MinMaxValidation<int>>();
      break;
    case 512:
      converter = Make<CKP4IPConverter>(setting, label, suffix);
      validation = std::make_shared<CKP4IPValidation>();
      break;
    case 128: {
      const std::wstring angles = Settings::GetObjectById(kCoordinateUnitSettingId)->GetValue();
      if (angles == L"ANGLE_DMS" || angles == L"ANGLE_COMPACT_DMS") {
        converter = Make<CKP4DegreeConverter>(setting, label, std::wstring());
        validation = std::make_shared<CKP4DegreeValidation>();
      } else if (angles == L"ANGLE_DEGREE") {
        converter = Make<CKP4FloatConverter>(setting, label, suffix);
        validation = std::make_shared<CKP4MinMaxValidation<double>>();
      } else {
        return false;
      }
      break;
    }
    default:
      return false;
  }
  if (state.format.empty()) state.format = editor->defaultFormat;
  state.layoutId = editor->layoutId;
  state.insertMode = editor->insertMode;
  state.multiLine = editor->multiLine;
  state.caption = Text(view->GetCaption());
  state.secret = Settings::IsSecretSettingId(setting->GetId().Text());
  state.converter = converter;
  if (validation) state.validation = validation;
  return true;
}
