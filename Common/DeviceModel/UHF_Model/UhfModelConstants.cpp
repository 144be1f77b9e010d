/*
 * Sorts modem numbers and identifiers into a ModemType by fixed rules, with ReceiverModem as the
 * fallback, so unknown input still gives a usable type and no error.
 */
#include "DeviceModel/UHF_Model/UhfModelConstants.h"

namespace UHF_MODEL {

ModemType ModemTypeFromNumber(int number) {
  switch (number) {
    case Fq915Modem:
    case LBandModem:
    case ExternalModem:
      return static_cast<ModemType>(number);
    default:
      return ReceiverModem;
  }
}

ModemType ModemTypeFromIdentifier(const std::string& identifier) {
  if (identifier.empty()) return ReceiverModem;
  if (identifier[0] == ')') return Fq915Modem;
  if (identifier[0] == '$') return LBandModem;
  return ReceiverModem;
}

}  // namespace UHF_MODEL
