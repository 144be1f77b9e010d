#pragma once
// The protocol rows the UHF and External UHF screens share, and the output-power choice of an
// external radio by its model code.

#include <string>

#include "Localization/TranslatedText.h"

class ScreenBuilder;

namespace RadioScreens {

struct OutputPowerChoice {
  const char* setting;
  Localization::TranslatedText caption;
};

// Model code 46 ("RM-LX") has its own power range; every other code (also 0, before the radio
// answered) the high one.
OutputPowerChoice ExternalOutputPower(int radioTypeCode);
// "RM-HX" (35), "RM-LX" (46), else "External Radio".
const wchar_t* ExternalRadioName(int radioTypeCode);

// The "Protocol" label and the four protocol switch buttons, captions in `context`.
void AddProtocolRows(ScreenBuilder& builder, const wchar_t* context);

}  // namespace RadioScreens
