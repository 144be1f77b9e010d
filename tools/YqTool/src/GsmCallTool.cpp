/*
 * Runs one end of a data call: it checks the options, opens the corrections file, the board and
 * the modem port in that order, and hands them to the call model through a small host object. The
 * model then works by itself while the main loop polls its state and the byte count until the time
 * or the byte goal is reached. The file stream is shared between the model and the loop and
 * therefore locks its counters. The model lives in an inner block, so it is gone before the final
 * count is printed and the board is suspended.
 */
#include "GsmCallTool.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <ostream>
#include <sstream>
#include <thread>

#include "DeviceModel/ComBoard_Model/ComBoardModel.h"
#include "DeviceManager/Wiring/GsmCallRouter.h"
#include "DeviceModel/GSM_Model/GsmModemModel.h"
#include "Utils/Ports/BasicPort.h"
#include "Utils/Streams/IDataStream.h"
#include "Utils/Text/TextConversion.h"
#include "WaitScale.h"

namespace YqTool {

const char* const kGsmCallUsage =
    "devices gsm-call --role answer|originate --modem ADDRESS --board ADDRESS [--number N]\n"
    "                         (--corrections-in FILE | --corrections-out FILE) --seconds S\n"
    "                         [--receive-timeout S] [--until-bytes N] [--wait-scale F]";

namespace {

constexpr std::size_t kPieceBytes = 512;

// The receiver's corrections port of this side: a file handed out in pieces, or a file that
// takes what arrives.
class FileCorrections : public Util::IDataStream {
 public:
  // Reads the whole file into memory at once, so later reads cannot fail on the disk and need only
  // an offset.
  bool OpenSource(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    payload_ = bytes.str();
    return true;
  }
  // An existing file is emptied here, before the board and the modem have been tried.
  bool OpenSink(const std::string& path) {
    sink_.open(path, std::ios::binary | std::ios::trunc);
    return sink_.is_open();
  }
  // Hands out the next piece of at most 512 bytes and returns 1, or 0 with an empty vector once
  // all is gone: a file of 1000 bytes comes as 512, then 488, then nothing. The second argument is
  // ignored; the call does not wait.
  int Read(std::vector<unsigned char>& out, int) override {
    std::lock_guard<std::mutex> guard(lock_);
    out.clear();
    const std::size_t count = std::min(kPieceBytes, payload_.size() - offset_);
    out.assign(payload_.begin() + static_cast<std::ptrdiff_t>(offset_), payload_.begin() + static_cast<std::ptrdiff_t>(offset_ + count));
    offset_ += count;
    return count > 0 ? 1 : 0;
  }
  // Flushes after each piece, so the file can be followed while the call is still running. Without
  // an open sink the data is not taken and 0 is returned.
  int Write(const std::vector<unsigned char>& data) override {
    std::lock_guard<std::mutex> guard(lock_);
    if (!sink_.is_open()) return 0;
    sink_.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    sink_.flush();
    written_ += data.size();
    return 1;
  }
  int GetType() override { return 0; }
  std::string GetName() override { return "corrections"; }
  // An open sink marks the receiving side. On the sending side bytes count as soon as Read has
  // handed them out, which says nothing about their arrival at the other end.
  std::size_t Moved() {
    std::lock_guard<std::mutex> guard(lock_);
    return sink_.is_open() ? written_ : offset_;
  }

 private:
  std::mutex lock_;
  std::string payload_;
  std::size_t offset_ = 0;
  std::ofstream sink_;
  std::size_t written_ = 0;
};

// Keeps only references, so the board and the corrections must outlive it, and it must outlive the
// model that calls it. Each router is a new object that passes to the caller.
class ToolCallHost : public IGsmCallHost {
 public:
  ToolCallHost(ComBoardModel& board, FileCorrections& corrections) : board_(board), corrections_(corrections) {}
  bool SwitchPhone(bool on) override { return board_.SwitchModule(1, on); }
  Util::IDataStream* GetCorrectionsStream() override { return &corrections_; }
  std::unique_ptr<IGsmCallRouter> CreateRouter() override { return std::make_unique<GsmDevice::GsmCallRouter>(); }

 private:
  ComBoardModel& board_;
  FileCorrections& corrections_;
};

// Returns the exit code for bad arguments, so a caller can report and leave in one statement.
int Usage(std::ostream& err, const std::string& why) {
  err << "gsm-call: " << why << "\nusage: yq-tool " << kGsmCallUsage << "\n";
  return 2;
}

// The whole text must be the number: "10s" stops after two of three characters and is refused.
// Text without a number or too large for int throws and is refused as well. The lower bound
// differs by option, the upper one is a day for both.
bool ParseSecondsValue(const std::string& text, int low, int& value) {
  try {
    std::size_t used = 0;
    value = std::stoi(text, &used);
    return used == text.size() && value >= low && value <= 24 * 3600;
  } catch (...) {
    return false;
  }
}

}  // namespace

int RunGsmCallCommand(const Arguments& input, std::ostream& out, std::ostream& err) {
  Arguments args;
  WaitScale scale;
  // The wait scale is taken out first, since the loop below knows nothing of it and walks the rest
  // strictly in pairs of name and value.
  if (!scale.Take(input, args, err)) return 2;
  std::string role, modemAddress, boardAddress, number, inPath, outPath;
  int seconds = 0, receiveTimeout = 5;
  // Ends the run on what was carried, not on the clock: the dialling side once it received this
  // many bytes, the answering side once it sent them and the caller hung up. --seconds stays the
  // upper bound.
  long long untilBytes = 0;
  for (std::size_t i = 1; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) return Usage(err, args[i] + " takes a value");
    const std::string& option = args[i];
    const std::string& value = args[i + 1];
    if (option == "--role") role = value;
    else if (option == "--modem") modemAddress = value;
    else if (option == "--board") boardAddress = value;
    else if (option == "--number") number = value;
    else if (option == "--corrections-in") inPath = value;
    else if (option == "--corrections-out") outPath = value;
    else if (option == "--seconds") {
      if (!ParseSecondsValue(value, 1, seconds)) return Usage(err, "--seconds takes 1 to 86400");
    } else if (option == "--until-bytes") {
      try {
        std::size_t used = 0;
        untilBytes = std::stoll(value, &used);
        if (used != value.size() || untilBytes < 1) return Usage(err, "--until-bytes takes a positive count");
      } catch (...) {
        return Usage(err, "--until-bytes takes a positive count");
      }
    } else if (option == "--receive-timeout") {
      if (!ParseSecondsValue(value, 0, receiveTimeout)) return Usage(err, "--receive-timeout takes 0 to 86400");
    } else {
      return Usage(err, "unknown option " + option);
    }
  }
  if (role != "answer" && role != "originate") return Usage(err, "--role answer or originate");
  // The parser refuses 0 for --seconds, so a 0 here can only mean that the option was not given.
  if (modemAddress.empty() || boardAddress.empty() || seconds == 0) return Usage(err, "--modem, --board and --seconds");
  const bool answering = role == "answer";
  // Each side takes exactly one of the two files; giving the other one is an error rather than
  // being ignored.
  if (answering && (inPath.empty() || !outPath.empty())) return Usage(err, "the answering side takes --corrections-in");
  if (!answering && (outPath.empty() || !inPath.empty())) return Usage(err, "the dialling side takes --corrections-out");
  // Checked for the dialling side only; the answering side needs no number.
  if (!answering && !BaseGSMModel::IsValidDialNumber(Util::Utf8ToWide(number)))
    return Usage(err, "--number takes 1 to 32 of 0-9 + * #");

  FileCorrections corrections;
  if (answering ? !corrections.OpenSource(inPath) : !corrections.OpenSink(outPath)) {
    err << "gsm-call: cannot open " << (answering ? inPath : outPath) << "\n";
    return 1;
  }
  ComBoardModel board(scale.Sleeper());
  board.SetPortAddress(Util::Utf8ToWide(boardAddress));
  if (!board.Connect()) {
    err << "gsm-call: cannot open the board at " << boardAddress << "\n";
    return 1;
  }
  BasicPort port;
  if (port.Open(Util::Utf8ToWide(modemAddress)) != 1) {
    err << "gsm-call: cannot open the modem at " << modemAddress << "\n";
    return 1;
  }
  ToolCallHost host(board, corrections);
  bool connected = false;
  int errors = 0;
  {
    GsmModemModel model(&port, &host, scale.Sleeper());
    model.Configure(Util::Utf8ToWide(number), L"", 2, receiveTimeout, -1, false);
    model.SetWorkMode(answering ? BaseGSMModel::Answer : BaseGSMModel::Originate);
    model.Start();
    // The steady clock keeps the limit right even if the system time is set during the call.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
      const bool inCall = answering ? model.GetAnswerState() == 3 : model.GetDialState() == 4;
      // Remembers that the call was up at some moment, because it is usually over by the time the
      // result is decided.
      connected = connected || inCall;
      const bool carried = untilBytes > 0 && corrections.Moved() >= static_cast<std::size_t>(untilBytes);
      // With a goal of 1000 bytes the dialling side leaves once 1000 have arrived. The answering
      // side has then only handed them out, so it stays until a call that was up has ended;
      // leaving earlier could cut off the last bytes.
      if (carried && (!answering || (connected && !inCall))) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    model.Stop();
    errors = model.GetCallErrorCount();
    out << "role " << role << "\nwork-mode " << model.GetWorkMode() << "\nconnected " << (connected ? "yes" : "no")
        << "\ncall-errors " << errors << "\n";
  }
  out << (answering ? "bytes sent " : "bytes received ") << corrections.Moved() << "\n";
  // Leave the board as it is (the model's shutdown would switch the phone off once more).
  board.SetSuspended(true);
  // Success means that the call was up at least once; a byte goal that was not reached does not
  // change the code.
  return connected ? 0 : 1;
}

}  // namespace YqTool
