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

// Released by its borrower, it waits for the next loan; the run's end frees it, or leaves that to
// a borrower still holding it.
class LengthTextRun::LentText final : public Dll::ITString<wchar_t> {
 public:
  const wchar_t* GetString() const override { return text.c_str(); }
  void SetString(const wchar_t* value) override { text = value ? value : L""; }
  void Release() override {
    out = false;
    if (orphaned) delete this;
  }
  ~LentText() override = default;

  std::wstring text;
  bool out = false;
  bool orphaned = false;
};

LengthTextRun::LengthTextRun()
    : settings_(CS::GetFormatSettingsReader()), outer_(tLengthTextRun), lent_(new LentText) {
  unit_ = GetLengthUnit(*settings_, &factor_);
  tLengthTextRun = this;
}

LengthTextRun::~LengthTextRun() {
  tLengthTextRun = outer_;
  if (lent_->out)
    lent_->orphaned = true;
  else
    delete lent_;
}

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

Dll::ITString<wchar_t>* LengthTextRun::Lend(double meters) const {
  if (lent_->out) return new HostText(Text(meters));
  lent_->text.clear();
  Write(lent_->text, meters);
  lent_->out = true;
  return lent_;
}

// A map's fill asks this once a point, inside a run (`LengthTextRun`); outside one it reads the
// settings for this text alone.
Dll::ITString<wchar_t>* CreateLengthText(const double* meters) {
  if (meters == nullptr) return new HostText(std::wstring());
  if (tLengthTextRun != nullptr) return tLengthTextRun->Lend(*meters);
  const LengthTextRun run;
  return new HostText(run.Text(*meters));
}

Cartavel::HostRecord MakeHostRecord(Cartavel::ITextProvider* textProvider, Cartavel::IRender* render) {
  return {textProvider, render, &CreateHostImageHandle, &LogHostLine, &CreateLengthText};
}

}  // namespace MapControl
