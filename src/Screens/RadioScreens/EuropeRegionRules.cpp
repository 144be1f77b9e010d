/*
 * Turns frequency texts into whole hertz and judges them against the Europe band and the channel
 * raster, without keeping any state.
 */
#include "Screens/RadioScreens/EuropeRegionRules.h"

#include <climits>
#include <cstdint>

#include <boost/lexical_cast.hpp>

#include "Devices/CommunicationDevices/UHFModem/UhfSettingsBridge.h"

namespace RadioScreens {

namespace {

constexpr std::int64_t kBandLow = 868000000;
constexpr std::int64_t kBandHigh = 870000000;

// Text that is no number or overflows 32 bits, such as "2147483648", becomes INT_MAX, which lies
// above the band and so needs no error path of its own.
std::int64_t Hz(const std::wstring& text) {
  try {
    return boost::lexical_cast<std::int32_t>(text);
  } catch (const boost::bad_lexical_cast&) {
    return INT_MAX;
  }
}

bool InBand(std::int64_t hz) { return hz >= kBandLow && hz <= kBandHigh; }

// The exact comparison works because 6.25, 12.5 and 25 have exact binary values; any other spacing
// gives no message. At 12.5, 868012500 passes (69441 x 12500); at 25 it does not.
std::wstring RasterMessage(std::int64_t hz, double spacing) {
  const struct {
    double spacing;
    std::int64_t raster;
    const wchar_t* sentence;
  } rules[] = {{6.25, 6250, L"The frequency must be divisible by 6250."},
               {12.5, 12500, L"The frequency must be divisible by 12500."},
               {25.0, 25000, L"The frequency must be divisible by 25000."}};
  for (const auto& rule : rules)
    if (spacing == rule.spacing && hz % rule.raster != 0) return std::wstring(L"Invalid Frequency. \n") + rule.sentence;
  return std::wstring();
}

}  // namespace

const char* EuropeOutputPowerSetting(const std::wstring& txHz) {
  // The radio's mapper sends the same sub-band's setting, so the row shows what is transmitted.
  return UhfSettingsBridge::Fq915EuropeOutputPowerSetting(Hz(txHz));
}

std::vector<std::wstring> EuropeFrequencyMessages(const std::wstring& rxHz, const std::wstring& txHz, double spacingKhz) {
  const std::int64_t rx = Hz(rxHz);
  const std::int64_t tx = Hz(txHz);
  if (!InBand(rx) || !InBand(tx)) return {L"The frequency is out of range (868-870 MHz)."};
  std::vector<std::wstring> messages;
  // Receive comes first; two frequencies off the raster give the same sentence twice.
  for (const std::int64_t hz : {rx, tx}) {
    std::wstring message = RasterMessage(hz, spacingKhz);
    if (!message.empty()) messages.push_back(std::move(message));
  }
  return messages;
}

}  // namespace RadioScreens
