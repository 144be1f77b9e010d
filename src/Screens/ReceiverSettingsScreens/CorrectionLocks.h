#pragma once
// The enabled state of the correction sources (Receive Data) and outputs (Transmit Data). Each
// pass computes every state from scratch: the first chosen path in the fixed order is enabled
// alone (all are enabled when none is chosen), then the cross-locks with the other side and the
// device disable. Nothing is carried over from an earlier pass, so a lock goes with its reason.
// Values are never changed: a locked path keeps its format.

#include <array>
#include <string>
#include <vector>

#include "Screens/ReceiverSettingsScreens/DeviceConditions.h"

namespace ReceiverSettings {

// Receive sources in the order of the exclusivity test.
enum ReceiveSource : int { kReceiveRadio, kReceiveGsm, kReceiveRtn, kReceiveBluetooth, kReceiveTcpServer, kReceiveSourceCount };
// Transmit outputs in the order of the exclusivity test.
enum TransmitOutput : int { kTransmitRadio, kTransmitGsm, kTransmitTcpServer, kTransmitBluetooth, kTransmitOutputCount };

using ReceiveFormats = std::array<std::wstring, kReceiveSourceCount>;
using TransmitFormats = std::array<std::wstring, kTransmitOutputCount>;
using ReceiveStates = std::array<bool, kReceiveSourceCount>;
using TransmitStates = std::array<bool, kTransmitOutputCount>;

extern const std::array<const char*, kReceiveSourceCount> kReceiveFormatIds;
extern const std::array<const char*, kTransmitOutputCount> kTransmitFormatIds;
extern const std::array<const char*, kTransmitOutputCount> kTransmitPeriodIds;
// The GSM output's format while GSM receives (only "None" and "NMEA 183").
extern const char* const kTransmitGsmNmeaFormatId;

// Only the first chosen path enabled; all of them when none is chosen.
std::vector<bool> ExclusiveChoice(const std::vector<bool>& chosen);

ReceiveStates ComputeReceiveStates(const ReceiveFormats& receive, const TransmitFormats& transmit,
                                   const DeviceConditions& device);
// `transmit[kTransmitGsm]` is the format the GSM row edits (see TransmitGsmFormatId).
TransmitStates ComputeTransmitStates(const TransmitFormats& transmit, const ReceiveFormats& receive,
                                     const DeviceConditions& device);

// The format setting the GSM output row edits: the plain one while GSM does not receive.
const char* TransmitGsmFormatId(const std::wstring& receiveGsmFormat);

// The current formats of the settings model.
ReceiveFormats ReadReceiveFormats();
// The transmit formats; with `gsmRow` the GSM entry is the format the GSM row edits, else the
// plain GSM format (what the receive side's cross-lock reads).
TransmitFormats ReadTransmitFormats(bool gsmRow);

}  // namespace ReceiverSettings
