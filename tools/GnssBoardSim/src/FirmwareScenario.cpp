/*
 * Fills a FirmwareScenario from scenario lines, one line per call. The first word picks the
 * branch, which reads its values from the same stream and returns either an empty string or the
 * message to show. Settings add up over calls, and a later line replaces the value of an earlier
 * one.
 */
#include "FirmwareScenario.h"

#include <cstdlib>

namespace GnssSim {
namespace {

bool ReadNumber(std::istringstream& in, int& value) {
  std::string text;
  if (!(in >> text)) return false;
  char* end = nullptr;
  // Base 0 also takes a leading zero as octal, so "010" gives 8.
  const long parsed = std::strtol(text.c_str(), &end, 0);  // 0x8c and 140 alike
  // Refuses a word with a tail such as "12ms", and numbers outside 0 to 65535; `value` then stays
  // as it was.
  if (end == text.c_str() || *end != '\0' || parsed < 0 || parsed > 0xFFFF) return false;
  value = static_cast<int>(parsed);
  return true;
}

}  // namespace

bool ParseXmodemBoard(const std::string& text, XmodemBoard& board) {
  if (text.empty() || text == "crc") board = XmodemBoard::Crc;
  else if (text == "sum") board = XmodemBoard::Sum;
  else if (text == "rx") board = XmodemBoard::Rx;
  else if (text == "rx-sum") board = XmodemBoard::RxSum;
  else return false;
  return true;
}

std::string ParseFirmwareLine(std::istringstream& in, FirmwareScenario& firmware) {
  std::string what;
  if (!(in >> what)) return "firmware needs zip|hardware|boot-window|fault|xmodem";
  if (what == "zip") {
    if (!(in >> firmware.zipPath)) return "firmware zip needs a path";
    return {};
  }
  if (what == "hardware") {
    if (!ReadNumber(in, firmware.hardwareId) || firmware.hardwareId > 0xFF) return "firmware hardware needs ID [LOADER_VERSION]";
    int version = 0;
    // The version is optional: without it the loader version set so far stays.
    if (ReadNumber(in, version)) firmware.loaderVersion = version;
    return {};
  }
  if (what == "boot-window") {
    if (!ReadNumber(in, firmware.bootWindowMs) || firmware.bootWindowMs < 100) return "firmware boot-window needs MS (100 or more)";
    return {};
  }
  if (what == "xmodem") {
    std::string kind;
    if (!(in >> kind) || !ParseXmodemBoard(kind, firmware.xmodem)) return "firmware xmodem needs crc|sum|rx|rx-sum [OUT]";
    in >> firmware.xmodemOut;
    return {};
  }
  if (what == "fault") {
    std::string kind;
    in >> kind;
    if (kind == "silent") {
      firmware.silent = true;
      return {};
    }
    if (kind == "checksum") {
      firmware.badRamSum = true;
      return {};
    }
    if (kind == "nak") return ReadNumber(in, firmware.nakBlocks) && firmware.nakBlocks > 0 ? "" : "firmware fault nak needs a count";
    // Zero is a valid count here, unlike for nak; the field's default of -1 lies outside what
    // ReadNumber accepts.
    if (kind == "cancel")
      return ReadNumber(in, firmware.xmodemCancelAfter) ? "" : "firmware fault cancel needs a packet count";
    return "firmware fault needs silent|checksum|nak N|cancel N";
  }
  return "unknown firmware line \"" + what + "\"";
}

}  // namespace GnssSim
