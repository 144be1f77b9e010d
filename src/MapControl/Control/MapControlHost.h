#pragma once
// The services the map control gives its renderer core: the text provider and drawing back end
// it is handed, and three functions of the program (new image handles, log lines, length texts).

#include "Cartavel/RenderRecords.h"
#include "Settings/Interfaces/TranslatedText.h"
#include "Utils/Library/DllObject.h"

#include <memory>
#include <string>

namespace CS {
class IFormatSettingsReader;
}

namespace MapControl {

// A text the core asked the program for, a Dll::TString; the core releases it.
class HostText : public Dll::TString<wchar_t> {
 public:
  explicit HostText(const std::wstring& text) : Dll::TString<wchar_t>(text.c_str()) {}

 protected:
  ~HostText() override = default;
};

// A new empty image handle owned by the core.
Cartavel::IImageHandle* CreateHostImageHandle();
// One line of the map screen's log.
void LogHostLine(const wchar_t* line);
// The length in the user's length unit with the unit's name, a new text the core releases; an
// empty text for no value.
Dll::ITString<wchar_t>* CreateLengthText(const double* meters);

// While one lives, the length texts this thread asks for take the settings and the unit read once,
// as it was made: a fill adds its points' run in one go and asks a length text for every point,
// and each read the settings afresh (a lock, the unit and the language looked up and copied). One
// run of points is one moment, so its texts follow one reading; nested, the inner one reads anew.
class LengthTextRun {
 public:
  LengthTextRun();
  ~LengthTextRun();
  LengthTextRun(const LengthTextRun&) = delete;
  LengthTextRun& operator=(const LengthTextRun&) = delete;

  std::wstring Text(double meters) const;

 private:
  // The length's number and unit appended to text.
  void Write(std::wstring& text, double meters) const;

  std::shared_ptr<const CS::IFormatSettingsReader> settings_;
  double factor_ = 1.0;
  std::wstring unit_;
  const LengthTextRun* outer_ = nullptr;
};

// The program's translation service as the core asks for it: its line-shape labels are
// translated like every other text of the program. One for the process; it keeps no state.
Cartavel::ITextProvider& ProgramTextProvider();

Cartavel::HostRecord MakeHostRecord(Cartavel::ITextProvider* textProvider, Cartavel::IRender* render);

}  // namespace MapControl
