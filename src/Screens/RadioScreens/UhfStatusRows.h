#pragma once
// The twenty rows of the UHF status pop-up: rows 0-9 the correction link (direction and data
// format, data sent, link-quality figures, signal level, bit errors), rows 10-19 the radio's
// settings as the settings hold them (the UHF radio rows, or the FQ915 rows by region). Labels
// of rows 0-9 are translated in "UHF2"; the settings rows are shown as they stand.

#include <array>
#include <optional>
#include <string>

#include "Screens/RadioScreens/RadioDevice.h"

namespace RadioScreens {

struct StatusRow {
  // Unset: the cell keeps what it showed.
  std::optional<std::wstring> label;
  std::optional<std::wstring> value;
};

using StatusRows = std::array<StatusRow, 20>;

struct StatusInputs {
  int modemType = kInternalUhf;
  int radioTypeCode = 0;
  RadioLinkStatus link;
};

// "RADIO STATUS", "FQ915 STATUS" or "L-BAND STATUS" (untranslated).
const wchar_t* StatusCaption(int modemType);
// "%s(%d) mW(dBm)" of the output power.
std::wstring OutputPowerText(int modemType);
// The frequency row: the settings' frequency text as it stands, followed by " Hz". The row tells
// what the settings hold, not what the radio reports.
std::wstring FrequencyText(const std::wstring& settingText);
StatusRows MakeStatusRows(const StatusInputs& inputs);

}  // namespace RadioScreens
