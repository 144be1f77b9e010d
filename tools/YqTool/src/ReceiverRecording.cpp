/*
 * Connects the given addresses as ports of one receiver object and then records for a time,
 * removes a file or formats the board's memory. The number of words is checked before a port is
 * opened, while the content of a record command is checked in Record, after connecting. Once all
 * ports are connected, each command leaves through the same Disconnect.
 */
#include "ReceiverRecording.h"

#include "ReceiverStartWork.h"

#include "Devices/GnssReceiver/WQReceiver.h"
#include "ReceiverServices/ReceiverFileService.h"
#include "ReceiverServices/Recording/DataRecorder.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

namespace YqTool {
namespace {

constexpr const char* kUsage =
    "usage: record disk <out> --seconds N | record mem <name> --seconds N | rm-file <name> | format-memory\n";

// Expects exactly target, name, "--seconds" and N. N runs from 1 to 86400, one day, so the cast to
// int loses nothing; `seconds` is set only on success.
bool ParseSeconds(const std::vector<std::string>& rest, int& seconds) {
  if (rest.size() != 4 || rest[2] != "--seconds") return false;
  char* end = nullptr;
  const long value = std::strtol(rest[3].c_str(), &end, 10);
  if (end == rest[3].c_str() || *end != '\0' || value < 1 || value > 86400) return false;
  seconds = static_cast<int>(value);
  return true;
}

// The largest 32-bit value stands for "no count" and prints as a dash; 0 still prints as "0".
std::string CountText(std::int32_t value) { return value == 2147483647 ? "-" : std::to_string(value); }

int Record(WQRM::WQReceiver& receiver, const std::vector<std::string>& rest, std::ostream& out, std::ostream& err) {
  int seconds = 0;
  if (!ParseSeconds(rest, seconds) || (rest[0] != "disk" && rest[0] != "mem")) {
    err << kUsage;
    return 2;
  }
  const bool disk = rest[0] == "disk";
  std::wstring name = Util::Utf8ToWide(rest[1]);
  if (disk) {
    // The output file's folder stands for the storage card.
    const std::filesystem::path path = std::filesystem::absolute(rest[1]);
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    ::setenv("YQ_SDCARD_ROOT", path.parent_path().string().c_str(), 1);
    // Comes after the variable is set and before the recorder is made. For /data/run1/log.bin the
    // root is /data/run1 and the recorder gets just log.bin.
    Util::ReloadFolderRoots();
    name = Util::Utf8ToWide(path.filename().string());
  }
  const int kind = disk ? WQRM::DataRecorder::ControllerDisk : WQRM::DataRecorder::ReceiverMemory;
  WQRM::DataRecorder recorder(receiver);
  if (!recorder.StartDataRecording(name, false, 1.0, 0, {}, kind)) {
    err << "the recording did not start\n";
    return 1;
  }
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  // Size and epoch count are taken while the recording still runs, before the stop.
  const std::int32_t size = recorder.GetFileSize(kind);
  const std::int32_t epochs = recorder.GetEpochCount(kind);
  recorder.StopDataRecording(kind);
  out << "size\t" << CountText(size) << "\nepochs\t" << CountText(epochs) << "\n";
  return 0;
}

}  // namespace

int RunReceiverRecording(const std::vector<std::string>& addresses, const std::string& command,
                         const std::vector<std::string>& rest, std::ostream& out, std::ostream& err) {
  // record takes four words, rm-file one and any other command none.
  const bool arguments = command == "record" ? rest.size() == 4 : command == "rm-file" ? rest.size() == 1 : rest.empty();
  if (!arguments) {
    err << kUsage;
    return 2;
  }
  std::unique_ptr<WQRM::WQReceiver> receiver = WQRM::WQReceiver::Create();
  receiver->SetThreePortMode(addresses.size() == 3);
  // The position in the list is the port number, and the first port that fails ends the command.
  for (std::size_t port = 0; port < addresses.size(); ++port)
    if (!ConnectReceiverPort(*receiver, addresses[port], static_cast<int>(port), err)) return 1;
  int result = 1;
  if (command == "record") {
    result = Record(*receiver, rest, out, err);
  } else {
    // File commands go through the model of the command port only.
    WQRM::ReceiverFileService files(receiver->GetReceiverModel(WQRM::Command));
    const bool done = command == "rm-file" ? files.RemoveFile(rest[0]) : files.FormatMemory();
    if (!done) err << (command == "rm-file" ? "the board did not remove the file\n" : "the board did not format\n");
    result = done ? 0 : 1;
  }
  receiver->Disconnect(false);
  return result;
}

}  // namespace YqTool
