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
  Dll::ITString<wchar_t>* Translate(const wchar_t* text, const wchar_t* context) override {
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

// This thread's run of length texts, if one lives.
static thread_local const LengthTextRun* tLengthTextRun = nullptr;

LengthTextRun::LengthTextRun() : settings_(CS::GetFormatSettingsReader()), outer_(tLengthTextRun) {
  unit_ = GetLengthUnit(*settings_, &factor_);
  tLengthTextRun = this;
}

LengthTextRun::~LengthTextRun() { tLengthTextRun = outer_; }

// The core hands metres; the number is written as given, so the value is turned into the unit it
// is labelled with (a height of 100 m read "100.00ft" under feet). The unit is read once for the
// factor and the label, so the number and its label follow the same setting.
void LengthTextRun::Write(std::wstring& text, double meters) const {
  AppendLengthNumber(text, meters * factor_, false);
  text += unit_;
}

std::wstring LengthTextRun::Text(double meters) const {
  std::wstring text;
  Write(text, meters);
  return text;
}

// A map's fill asks this once a point, inside a run (`LengthTextRun`); outside one it reads the
// settings for this text alone.
Dll::ITString<wchar_t>* CreateLengthText(const double* meters) {
  if (meters == nullptr) return new HostText(std::wstring());
  if (tLengthTextRun != nullptr) return new HostText(tLengthTextRun->Text(*meters));
  const LengthTextRun run;
  return new HostText(run.Text(*meters));
}

Cartavel::HostRecord MakeHostRecord(Cartavel::ITextProvider* textProvider, Cartavel::IRender* render) {
  return {textProvider, render, &CreateHostImageHandle, &LogHostLine, &CreateLengthText};
}

}  // namespace MapControl
