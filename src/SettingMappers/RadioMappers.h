#pragma once
// The correction radios' mapper groups: the UHF modem (frequency, output powers, protocol and
// its link settings, repeater, antenna), the FQ915 frequency-hopping module and the L-band
// module; and the modem side of the UHF receive-data and transmit-data mappers.

#include <string>
#include <vector>

#include "SettingMappers/ReceiverMappers.h"
#include "Settings/Mappers/SettingMapper.h"

namespace SettingMappers {

std::vector<ReceiverRegistration> UhfModemRegistrations();
std::vector<ReceiverRegistration> Fq915Registrations();
std::vector<ReceiverRegistration> LBandRegistrations();

// One registration of a mapper class.
template <class M>
ReceiverRegistration RadioEntry(const char* id, const char* name, const char* operation, bool changeOnly = false) {
  return {id, name, operation, &Settings::CreateMapper<M>, changeOnly};
}

// The UHF modem takes the format code of "Stng/Gnss/ReceiveData/UHFModemFormat" (or of the
// transmit format) and switches its use; false (logged once) without a modem.
bool ApplyUhfReceiveFormatToModem(const std::string& mapper);
bool ApplyUhfTransmitFormatToModem(const std::string& mapper);

// "Europe" 0, "USA" 1, "Australia" 2; -1 for any other text.
int Fq915RegionFromName(const std::wstring& name);
// The L-band output mask: 0 for "Raw Data", else 1 (frame) + 2 (data) + 4 (status) of the
// message switches that are on.
int LBandOutputMask(bool rawData, bool frame, bool data, bool status);

}  // namespace SettingMappers
