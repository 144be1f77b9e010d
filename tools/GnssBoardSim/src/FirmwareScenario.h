#pragma once
// What the simulated board does when the program loads firmware into it: the archive its boot
// loader compares every received image with, the ids the boot loader reports, the XMODEM board
// behind "xmod image", and the faults of both. Scenario lines start with "firmware".

#include <sstream>
#include <string>

namespace GnssSim {

enum class XmodemBoard { Off, Crc, Sum, Rx, RxSum };

struct FirmwareScenario {
  // The zip of ".ldr"/".ldp" images; empty: the board has no boot loader session.
  std::string zipPath;
  int hardwareId = 0x8c;
  int loaderVersion = 1;
  // How long the boot loader listens for the capture pattern after power-on or a load.
  int bootWindowMs = 1500;
  int nakBlocks = 0;      // the first N flash data blocks are rejected once each
  bool silent = false;    // the boot loader never answers the capture
  bool badRamSum = false; // every RAM image is answered "checksum mismatch"
  XmodemBoard xmodem = XmodemBoard::Off;
  std::string xmodemOut;  // where a received upload is written
  int xmodemCancelAfter = -1;  // the own receiver cancels after this many packets
};

// One "firmware ..." line after its keyword; empty on success, else what is wrong.
std::string ParseFirmwareLine(std::istringstream& in, FirmwareScenario& firmware);
// "rx" -> Rx, "" -> Crc, ...; false for an unknown name.
bool ParseXmodemBoard(const std::string& text, XmodemBoard& board);

}  // namespace GnssSim
