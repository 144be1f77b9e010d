#include "MapControl/Control/MapControlHost.h"

#include "Coordinates/CoordinateFormats.h"
#include "Localization/Translate.h"
#include "MapControl/Render/CxImageHandle.h"
#include "Utils/Logging/Log.h"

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

Cartavel::ITextObject* CreateLengthText(const double* meters) {
  return new HostText(meters ? FormatLength(*meters, true, false) : std::wstring());
}

Cartavel::HostRecord MakeHostRecord(Cartavel::ITextProvider* textProvider, Cartavel::IRender* render) {
  return {textProvider, render, &CreateHostImageHandle, &LogHostLine, &CreateLengthText};
}

}  // namespace MapControl
