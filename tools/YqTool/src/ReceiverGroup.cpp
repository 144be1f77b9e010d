#include "ReceiverGroup.h"
#include "ReceiverDiagnostics.h"
#include "ReceiverFirmwareTool.h"
#include "ReceiverRecording.h"
#include "ReceiverStartWork.h"

#include "ReceiverConnection/FileDownload.h"
#include "ReceiverConnection/PortConnectionHolder.h"
#include "ReceiverConnection/PortOpening.h"
#include "ReceiverConnection/RcvCmdScriptParser.h"
#include "ReceiverConnection/RcvParamReader.h"
#include "ReceiverConnection/ReceiverLink.h"
#include "ReceiverConnection/ReceiverFileManager.h"
#include "ReceiverConnection/ReceiverModel.h"
#include "ReceiverServices/ReceiverInfo.h"
#include "ReceiverServices/RcvGnssStreamManager.h"
#include "ReceiverServices/ReceiverManager.h"
#include "Utils/Text/TextConversion.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>

namespace YqTool {

const char* const kReceiverUsage =
    "receiver <address> [<raw-data address> <corrections address>] exec <text> | download <path> <out> | connect | "
    "poll <path> <period ms> <count> | script <file> | files | fetch <name> <out> | info | get <path> | "
    "set <path> <value> | messages | start-work [--epochs N] | record disk <out> --seconds N | "
    "record mem <name> --seconds N | rm-file <name> | format-memory | firmware <file.zip> [--power <address>] | "
    "xmodem <file> | cycle-slips --seconds N | rtk-flags --seconds N";

namespace {

constexpr int kCommandTimeoutMs = 3000;
constexpr int kDownloadWaitMs = 600000;

bool IsAddress(const std::string& text) {
  Communication::PortAddress address;
  return text.find(':') != std::string::npos && Communication::ParsePortAddress(Util::Utf8ToWide(text), address);
}

class FileSink : public WQRM::IStreamListener {
 public:
  explicit FileSink(const std::string& path) : file_(path, std::ios::binary | std::ios::trunc) {}
  void OnData(const char* data, int length) override {
    file_.write(data, length);
    bytes_ += length;
  }
  bool IsOpen() const { return file_.is_open(); }
  bool Good() const { return file_.good(); }
  long long Bytes() const { return bytes_; }

 private:
  std::ofstream file_;
  long long bytes_ = 0;
};

// How many arguments each command takes after its name.
const std::map<std::string, std::size_t>& CommandArguments() {
  static const std::map<std::string, std::size_t> table = {
      {"exec", 1}, {"download", 2}, {"connect", 0}, {"poll", 3}, {"script", 1}, {"files", 0}, {"fetch", 2},
      {"info", 0},  {"get", 1},      {"set", 2},   {"messages", 0}};
  return table;
}

class PrintValues : public WQRM::IParameterListener {
 public:
  PrintValues(std::ostream& out, int wanted) : out_(out), wanted_(wanted) {}
  void OnParameter(const char*, const char* value, const char*, bool ok) override {
    std::lock_guard<std::mutex> guard(lock_);
    if (count_ >= wanted_) return;
    out_ << (ok ? "" : "ER ") << value << "\n";
    ++count_;
    changed_.notify_all();
  }
  bool WaitAll(int waitMs) {
    std::unique_lock<std::mutex> wait(lock_);
    return changed_.wait_for(wait, std::chrono::milliseconds(waitMs), [&] { return count_ >= wanted_; });
  }

 private:
  std::ostream& out_;
  int wanted_;
  int count_ = 0;
  std::mutex lock_;
  std::condition_variable changed_;
};

class PrintScript : public WQRM::IScriptListener {
 public:
  explicit PrintScript(std::ostream& out) : out_(out) {}
  void OnScriptStart(int) override {}
  void OnLineStart(int, int, const std::string&) override {}
  void OnLineResult(int index, int, int code, const std::string& text) override {
    std::lock_guard<std::mutex> guard(lock_);
    out_ << index << " " << code << " " << text << "\n";
    if (code != WQRM::ReplyCode::Done) failed_ = true;
  }
  void OnScriptEnd() override {
    std::lock_guard<std::mutex> guard(lock_);
    ended_ = true;
    changed_.notify_all();
  }
  bool WaitEnd() {
    std::unique_lock<std::mutex> wait(lock_);
    changed_.wait(wait, [&] { return ended_; });
    return !failed_;
  }

 private:
  std::ostream& out_;
  std::mutex lock_;
  std::condition_variable changed_;
  bool ended_ = false;
  bool failed_ = false;
};

int Usage(std::ostream& err) {
  err << "usage: yq-tool " << kReceiverUsage << "\n";
  return 2;
}

}  // namespace

int RunReceiverGroup(const Arguments& args, std::ostream& out, std::ostream& err) {
  std::size_t next = 0;
  std::vector<std::string> addresses;
  while (next < args.size() && IsAddress(args[next])) addresses.push_back(args[next++]);
  if ((addresses.size() != 1 && addresses.size() != 3) || next >= args.size()) return Usage(err);
  const std::string command = args[next++];
  const Arguments rest(args.begin() + static_cast<long>(next), args.end());
  if (command == "start-work") return RunReceiverStartWork(addresses, rest, out, err);
  if (command == "firmware" || command == "xmodem") return RunReceiverFirmware(addresses, command, rest, out, err);
  if (command == "cycle-slips" || command == "rtk-flags") return RunReceiverDiagnostics(addresses, command, rest, out, err);
  if (command == "record" || command == "rm-file" || command == "format-memory")
    return RunReceiverRecording(addresses, command, rest, out, err);
  const auto arguments = CommandArguments().find(command);
  if (arguments == CommandArguments().end() || arguments->second != rest.size()) return Usage(err);

  if (command == "connect") {
    WQRM::PortConnector connector;
    const std::wstring address = Util::Utf8ToWide(addresses.front());
    if (!connector.Connect(address, false)) {
      err << Util::WideToUtf8(WQRM::MaskAddressPassword(address)) << ": no board answers\n";
      return 1;
    }
    WQRM::PortHandle port = connector.TakePort();
    out << "connected";
    if (port->GetKind() == Communication::PortKind::Serial) out << " at " << port->GetBaudRate();
    out << "\n";
    return 0;
  }

  std::vector<WQRM::PortHandle> ports;
  for (const std::string& address : addresses) {
    std::string error;
    WQRM::PortHandle port = WQRM::OpenPortAddress(Util::Utf8ToWide(address), error);
    if (!port) {
      err << Util::WideToUtf8(WQRM::MaskAddressPassword(Util::Utf8ToWide(address))) << ": " << error << "\n";
      return 1;
    }
    ports.push_back(port);
  }
  if (command == "info" || command == "get" || command == "set" || command == "messages") {
    WQRM::ReceiverModelPtr model(new WQRM::ReceiverModel());
    model->AttachPort(ports.front());
    if (command == "info") {
      WQRM::ReceiverInfo info;
      info.Read(model);
      out << "id\t" << info.receiverId << "\nserial\t" << info.serialNumber << "\nboard type\t" << info.boardType
          << "\nboard version\t" << info.boardVersion << "\nboard revision\t" << info.boardRevision << "\nvendor\t"
          << info.vendor << "\nmain version\t" << info.mainVersion << "\nfather version\t" << info.fatherVersion
          << "\nhardware version\t" << info.hardwareVersion << "\nboot version\t" << info.bootVersion
          << "\nantenna\t" << info.internalAntennaName << "\norientation\t" << info.hasOrientation << "\n";
      return info.receiverId.empty() ? 1 : 0;
    }
    WQRM::ReceiverManager manager;
    manager.SetReceiverModel(model);
    if (command == "messages") {
      manager.RefreshReceiverInfo();
      const MessageList set = manager.GetStreamManager().StandardMessageSet(MessageList(), manager.GetInfo().boardType);
      for (const std::string& line : WQRM::MessageOutputCommand::Build(true, set, "")) out << line << "\n";
      return manager.GetInfo().receiverId.empty() ? 1 : 0;
    }
    if (command == "set") {
      if (!WQRM::ReceiverManager::IsSafeCommandText(rest[0]) || !WQRM::ReceiverManager::IsSafeCommandText(rest[1])) {
        err << "refused: the path or value holds a character that ends a command\n";
        return 2;
      }
      return manager.SetParameter(rest[0], rest[1]) ? 0 : 1;
    }
    std::string value;
    const int code = manager.GetParameter(rest[0], value);
    out << code << " " << value << "\n";
    return code == WQRM::ReplyCode::Done ? 0 : 1;
  }

  WQRM::ReceiverModelState state;
  WQRM::ReceiverLink core(state);
  core.SetPort(ports.front());

  if (command == "poll") {
    const int period = std::atoi(rest[1].c_str());
    const int count = std::atoi(rest[2].c_str());
    if (count <= 0) return Usage(err);
    PrintValues values(out, count);
    WQRM::RcvParamReader reader(core);
    reader.SubscribeParameter(rest[0], &values, period);
    const long long waitMs = static_cast<long long>(WQRM::RcvParamReader::RoundPeriod(period)) * (count + 1) + 10000;
    const bool all = values.WaitAll(static_cast<int>(std::min<long long>(waitMs, 1LL << 30)));
    reader.UnsubscribeParameterListener(&values);
    if (!all) err << rest[0] << ": fewer values than asked for\n";
    return all ? 0 : 1;
  }
  if (command == "script") {
    // The runner tells its listener nothing of a file it cannot read, so the end would never come.
    if (!std::ifstream(rest[0], std::ios::binary)) {
      err << rest[0] << ": cannot be read\n";
      return 1;
    }
    PrintScript printer(out);
    WQRM::RcvCmdScriptParser runner(&core);
    if (runner.RunScriptFile(Util::Utf8ToWide(rest[0]), WQRM::ReceiverLink::kParameterTimeoutMs,
                             &printer) != 1) {
      err << rest[0] << ": cannot be read\n";
      return 1;
    }
    return printer.WaitEnd() ? 0 : 1;
  }
  if (command == "files") {
    WQRM::ReceiverFileManager files(core);
    std::vector<WQRM::FileListEntry> entries;
    const int code = files.ReadFileList(entries);
    for (const WQRM::FileListEntry& e : entries) {
      char time[48];
      std::snprintf(time, sizeof time, "%04u-%02u-%02u %02u:%02u:%02u", e.time.year, e.time.month, e.time.day,
                    e.time.hour, e.time.minute, e.time.second);
      out << e.name << "\t" << e.size << "\t" << time << "\n";
    }
    if (code != WQRM::ReplyCode::Done) err << "no file list (" << WQRM::ReplyCodeText(code) << ")\n";
    return code == WQRM::ReplyCode::Done ? 0 : 1;
  }
  if (command == "fetch") {
    WQRM::ReceiverFileManager files(core);
    std::vector<char> bytes;
    if (!files.Fetch(rest[0], bytes)) {
      const std::string reason = state.GetDownloadError();
      err << rest[0] << ": " << (reason.empty() ? "fetch failed" : reason) << "\n";
      return 1;
    }
    std::ofstream file(rest[1], std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file.good()) {
      err << rest[1] << ": cannot be written\n";
      return 1;
    }
    out << bytes.size() << " bytes\n";
    return 0;
  }

  if (command == "exec") {
    std::string reply;
    const int code = core.Execute(rest[0], reply, kCommandTimeoutMs, 0, WQRM::WaitMode::Strict, false);
    out << code << " " << reply << "\n";
    if (code != WQRM::ReplyCode::Done && *WQRM::ReplyCodeText(code) != '\0')
      err << WQRM::ReplyCodeText(code) << "\n";
    return code == WQRM::ReplyCode::Done ? 0 : 1;
  }

  FileSink sink(rest[1]);
  if (!sink.IsOpen()) {
    err << rest[1] << ": cannot be written\n";
    return 1;
  }
  const bool done = WQRM::DownloadFile(core, rest[0], sink, kDownloadWaitMs);
  if (!done || !sink.Good()) {
    const std::string reason = state.GetDownloadError();
    err << rest[0] << ": " << (reason.empty() ? "download failed" : reason) << "\n";
    return 1;
  }
  out << sink.Bytes() << " bytes\n";
  return 0;
}

}  // namespace YqTool
