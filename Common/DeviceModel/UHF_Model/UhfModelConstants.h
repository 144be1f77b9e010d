#pragma once
// Numbers shared by the UHF modem models, the device object and the radio settings: link
// protocols, modulations, the product identifier of the board-driven modem and the modem types
// the device manager stores as an integer.

#include <string>

namespace UHF_MODEL {

// Link protocol numbers as the modem's link parameter 2 carries them. The modem reports some
// protocols under a second number (2, 8, 13, 15, 17-20), which count as the protocol above them.
enum PROTOCOLS {
  KelvoProtocol = 1,
  TrimbleProtocol = 7,
  KelvoRepeaterProtocol = 10,
  PacificCrestProtocol = 12,
  SatelProtocol = 14,
};

enum MODULATIONS {
  DBPSK = 1,
  DQPSK = 2,
  D8PSK = 3,
  D16QAM = 4,
  GMSK = 5,
  FSK4 = 6,
};

// What the board-driven modem reports as its identification item 0.
constexpr int ProductID = 28;

enum ModemType {
  ReceiverModem = 1,  // the internal radio driven through the GNSS board's parameters
  Fq915Modem = 2,     // the internal frequency-hopping module
  LBandModem = 3,     // the internal module with the plain command language (L-band)
  ExternalModem = 4,  // the external radio on "Serial:COM0:115200"
};

// 2 to 4 stand for themselves; every other number is the board-driven modem.
ModemType ModemTypeFromNumber(int number);
// The type a modem identifier names by its first character: ")" the frequency-hopping module,
// "$" the L-band module, anything else (an empty text too) the board-driven modem.
ModemType ModemTypeFromIdentifier(const std::string& identifier);

}  // namespace UHF_MODEL
