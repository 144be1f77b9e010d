// The board's firmware paths: the boot loader that takes the command port at power-on when the
// scenario names a firmware zip, and the XMODEM board behind "xmod image".

#include "Board.h"
#include "BootLoaderSession.h"
#include "XmodemBoardSession.h"

namespace GnssSim {

void Board::SetPower(bool on, std::int64_t nowMs) {
  lastNowMs_ = nowMs;
  if (!on) {
    if (poweredOff_) return;
    for (auto& entry : ports_) {
      entry.second.transfer.reset();
      entry.second.lineBuffer.clear();
    }
    poweredOff_ = true;
    Note("", "power off", nowMs);
    return;
  }
  if (!poweredOff_) return;
  poweredOff_ = false;
  Note("", "power on", nowMs);
  Reboot(nowMs);
  EnterBootLoader(nowMs);
}

void Board::EnterBootLoader(std::int64_t nowMs) {
  const FirmwareScenario& firmware = scenario_.firmware;
  if (firmware.zipPath.empty() || ports_.empty()) return;
  if (!firmwareImages_) {
    auto images = std::make_shared<FirmwareImages>(ReadFirmwareZip(firmware.zipPath));
    if (!images->error.empty()) Note("", "boot loader: " + images->error, nowMs);
    firmwareImages_ = images;
  }
  // The boot loader listens on the command port: the one the program uses, else the first
  // serial port, else the first port.
  Port* port = commandPort_.empty() ? nullptr : FindPort(commandPort_);
  if (port == nullptr) port = FindPort("dev/ser/a");
  if (port == nullptr) port = &ports_.begin()->second;
  Port* target = port;
  auto session = std::make_unique<BootLoaderSession>(
      firmware, firmwareImages_, nowMs, [this, target](const std::string& bytes) { Send(*target, bytes, lastNowMs_); },
      [this, target](const std::string& text) { Note(target->key, text, lastNowMs_); });
  TakeOver(target->key, std::move(session), nowMs);
  Note(target->key, "boot loader: listening for " + std::to_string(firmware.bootWindowMs) + " ms", nowMs);
}

bool Board::StartXmodem(Port& port, const std::string& line, std::int64_t nowMs) {
  if (scenario_.firmware.xmodem == XmodemBoard::Off || line != "xmod image") return false;
  Send(port, "Starting to Download\r\n", nowMs);
  Port* target = &port;
  auto session = std::make_unique<XmodemBoardSession>(
      scenario_.firmware, nowMs, [this, target](const std::string& bytes) { Send(*target, bytes, lastNowMs_); },
      [this, target](const std::string& text) { Note(target->key, text, lastNowMs_); });
  TakeOver(port.key, std::move(session), nowMs);
  return true;
}

}  // namespace GnssSim
