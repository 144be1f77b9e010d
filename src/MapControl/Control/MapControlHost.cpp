#include "MapControl/Control/MapControlHost.h"

#include "Coordinates/CoordinateFormats.h"
#include "Localization/Translate.h"
#include "MapControl/Render/CxImageHandle.h"
#include "Utils/Logging/Log.h"

#include <memory>
#include <utility>

namespace MapControl {

namespace {

class TranslatingTextProvider : public Cartavel::ITextProvider {
 public:
  Cartavel::ITextObject* Translate(const wchar_t* text, const wchar_t* context) override {
    if (text == nullptr) return nullptr;
    return new HostText(Localization::TranslateToWString(text, context ? context : L""));
  }
};

}  // namespace

Cartavel::ITextProvider& ProgramTextProvider() {
  static TranslatingTextProvider provider;
  return provider;
}

Cartavel::IImageHandle* CreateHostImageHandle() { return new CxImageHandle(); }

void LogHostLine(const wchar_t* line) { Util::Log(line ? line : L"", true, Util::LogMapScreen); }

// The core hands metres; `FormatLength` writes its value as given, so the value is turned into
// the unit it is labelled with (a height of 100 m read "100.00ft" under feet). The settings are
// read once a call, the unit once for the factor and the label, so the number and its label
// follow the same setting. A map's fill asks this once a point: the number's text takes the label
// in place and moves into the text object, no copy between.
Cartavel::ITextObject* CreateLengthText(const double* meters) {
  if (meters == nullptr) return new HostText(std::wstring());
  const std::shared_ptr<const CS::IFormatSettingsReader> settings = CS::GetFormatSettingsReader();
  double factor = 1.0;
  const std::wstring unit = GetLengthUnit(*settings, &factor);
  std::wstring text = FormatLength(*settings, *meters * factor, false, false);
  text += unit;
  return new HostText(std::move(text));
}

Cartavel::HostRecord MakeHostRecord(Cartavel::ITextProvider* textProvider, Cartavel::IRender* render) {
  return {textProvider, render, &CreateHostImageHandle, &LogHostLine, &CreateLengthText};
}

}  // namespace MapControl
