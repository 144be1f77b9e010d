/*
 * Builds three status lines from the current settings, reading every value through the settings
 * accessors and keeping no state. Two small readers fetch a value's plain or display text, and
 * `List` turns groups of switches into joined names. The public functions put these pieces between
 * fixed labels, so spaces and full stops have to match where the pieces meet.
 */
#include "ScreenModel/Receiver/EnvironmentAnalyzerTexts.h"

#include <initializer_list>
#include <utility>

#include "Core/Settings/DisplayText.h"
#include "Core/Settings/SettingAccessors.h"

namespace SCREEN_MODEL {

namespace {

using Item = std::pair<const char*, const wchar_t*>;  // bool setting, item

std::wstring Value(const char* id) { return Settings::GetValueTextById(id); }
// With the unit, except where the label adds its own.
std::wstring Display(const char* id, bool withUnit = true) { return Settings::GetDisplayTextById(id, withUnit); }

// The items whose setting is on, joined by the separator.
std::wstring List(std::initializer_list<Item> items, const wchar_t* separator) {
  // Items keep the order given by the caller. The separator goes in only before a second or later
  // item, so with SD and FTP both on and "+" the result is "SD+FTP Server", and with none on it is
  // empty.
  std::wstring list;
  for (const Item& item : items) {
    if (!Settings::GetValueBoolById(item.first)) continue;
    if (!list.empty()) list += separator;
    list += item.second;
  }
  return list;
}

std::wstring ScheduleText() {
  std::wstring text = L"Title: \"" + Value("Stng/Gnss/Spectrum/Title") + L"\". ";
  text += L"Receiver Name: \"" + Value("Stng/Gnss/ReceiverName") + L"\". ";
  text += L"Start " + Value("Stng/Gnss/Spectrum/SpectrumHowMany") + L" time(s) " +
          Display("Stng/Gnss/Spectrum/SpectrumHowOften");
  text += L" with " + Value("Stng/Gnss/Spectrum/SamplesNumber") + L" sample(s)";
  // Tests the number, not the rendered text, so a zero delay drops the whole phrase however the
  // setting would display it.
  if (Settings::GetValue<int>("Stng/Gnss/Duration/Delay") != 0)
    text += L" after " + Display("Stng/Gnss/Duration/Delay") + L" delay";
  return text + L".";
}

// With nothing switched on, the label and its full stop vanish too. Labels passed here begin with
// a space because the text before them ends with a full stop.
std::wstring OptionalList(const wchar_t* label, std::initializer_list<Item> items) {
  const std::wstring list = List(items, L"+");
  return list.empty() ? std::wstring() : label + list + L".";
}

}  // namespace

// The combination and destination parts are optional, but "What to record" keeps its label
// whatever is selected.
std::wstring GetSpectrumSettingsText() {
  return ScheduleText() +
         OptionalList(L" Use Combinations: ", {{"Stng/Gnss/Spectrum/Combinations/IntExtAnt", L"Antenna"},
                                               {"Stng/Gnss/Spectrum/Combinations/IBIR", L"IBIR"}}) +
         OptionalList(L" Record to: ", {{"Stng/Share/Spectrum/RecordInSDMemory", L"SD"},
                                        {"Stng/Share/Spectrum/UploadToFTPServer", L"FTP Server"}}) +
         L" What to record: " +
         List({{"Stng/Gnss/Spectrum/WhatToRecord/GPS_L1", L"GPS_L1"},
               {"Stng/Gnss/Spectrum/WhatToRecord/GPS_L2", L"GPS_L2"},
               {"Stng/Gnss/Spectrum/WhatToRecord/GPS_L5", L"GPS_L5"},
               {"Stng/Gnss/Spectrum/WhatToRecord/GLN_L1", L"GLN_L1"},
               {"Stng/Gnss/Spectrum/WhatToRecord/GLN_L2", L"GLN_L2"},
               {"Stng/Gnss/Spectrum/WhatToRecord/GLN_L3", L"GLN_L3"},
               {"Stng/Gnss/Spectrum/WhatToRecord/Satellites", L"Satellites"},
               {"Stng/Gnss/Spectrum/WhatToRecord/Polar_Plot", L"Polar Plot"},
               {"Stng/Gnss/Spectrum/WhatToRecord/Action_Screen", L"Action Screen"},
               {"Stng/Gnss/Spectrum/WhatToRecord/Spectrum_Summary", L"Summary"}},
              L", ") +
         L".";
}

// AGC is displayed without its unit because the percent sign is part of the fixed text; the ASIC
// frequency brings its own unit.
std::wstring GetGnssSettingsText() {
  return L"Antenna: " + Value("Stng/Antenna/Type") + L", " + L"Elev. mask = " + Value("Stng/Gnss/elevation_mask") +
         L"\u00b0, " + L"AGC = " + Display("Stng/Gnss/Spectrum/AgcPercents", false) + L"%, " + L"IBIR: " +
         Value("Stng/Gnss/Interference_Rejection") + L", " + L"ASIC freq = " + Display("Stng/Gnss/ASIC_Frequency") +
         L", " + L"Track: " +
         List({{"Stng/Gnss/use_gps", L"GPS"},
               {"Stng/Gnss/use_glonass", L"GLN"},
               {"Stng/Gnss/use_galileo", L"GAL"},
               {"Stng/Gnss/use_sbas", L"SBAS"}},
              L"+") +
         L".";
}

// All five entries are printed whatever their state, each with its setting's text.
std::wstring GetPowerSettingsText() {
  return L"UHF=" + Value("Stng/Common/Power/UHF") + L", " + L"Comm=" + Value("Stng/Common/Power/Comm") + L", " +
         L"Bluetooth=" + Value("Stng/Common/Power/BT") + L", " + L"WiFi=" + Value("Stng/Common/Power/WiFi") + L", " +
         L"GSM/GPRS=" + Value("Stng/Common/Power/GSM_GPRS") + L".";
}

}  // namespace SCREEN_MODEL
