/*
 * Simulates the board itself: command lines come in on ports, replies and periodic messages go out
 * through the attached links and taps. OnInput gives bytes to a running transfer or collects them
 * into lines, HandleLine executes their statements, and Reply sends the result and then runs the
 * outcome's follow-up step. Tick drives everything that depends on time: faults, delayed replies,
 * transfers and epochs. Parameters, files and the recording are shared by all ports, so a command
 * on one port can change what another receives. Ports have to be added before Start, which gives
 * them the scenario's output lists.
 */
#include "Board.h"

#include "FrameEncoder.h"
#include "ReplySplitter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace GnssSim {
namespace {

// Characters beyond this length are dropped, but the line is still handled when its end arrives.
constexpr std::size_t kMaxLine = 16384;
// Serves as the upper limit for a requested block and as the size when the request names none.
constexpr std::size_t kMaxBlockSize = 16384;

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// The length is compared first because the subtraction would wrap around for a text shorter than
// the suffix.
bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// An angle as the board writes it in a position value: hemisphere, degrees, minutes and seconds
// with five decimals ("N55d30m00.00000s", "E037d30m00.00000s").
std::string AngleText(double degrees, char positive, char negative, int degreeDigits) {
  // Rounding the whole angle to the smallest printed unit first lets carries run through, so the
  // seconds never print as 60. For 55.5 degrees this gives 19,980,000,000 units: 55 whole degrees,
  // then 180,000,000 units left, which are 30 minutes and no seconds.
  const long long units = std::llround(std::fabs(degrees) * 3600.0 * 100000.0);  // 1e-5 s
  const long long perDegree = 3600LL * 100000LL;
  const long long perMinute = 60LL * 100000LL;
  char text[48];
  std::snprintf(text, sizeof text, "%c%0*lldd%02lldm%02lld.%05llds", degrees < 0 ? negative : positive,
                degreeDigits, units / perDegree, units % perDegree / perMinute, units % perMinute / 100000,
                units % 100000);
  return text;
}

// The items of an output list that this epoch carries: a period longer than the epoch interval
// skips epochs.
std::vector<MessageItem> DueItems(const std::vector<MessageItem>& output, std::int64_t epochNumber, int interval) {
  std::vector<MessageItem> due;
  for (const MessageItem& item : output) {
    const std::int64_t periodMs = static_cast<std::int64_t>(item.periodS * 1000.0 + 0.5);
    // Rounds the period to a whole number of epochs: 1 s at a 200 ms interval gives (1000 + 100) /
    // 200 = 5, so every fifth epoch. A period shorter than the interval still counts as 1, which
    // also keeps the remainder below from dividing by zero.
    const std::int64_t every = std::max<std::int64_t>(1, (periodMs + interval / 2) / interval);
    if (epochNumber % every == 0) due.push_back(item);
  }
  return due;
}

// Joins the word and its arguments again, so that a fault's match text can reach into the
// arguments.
std::string StatementText(const Statement& statement) {
  return statement.args.empty() ? statement.word : statement.word + "," + statement.args;
}

}  // namespace

Board::Outcome Board::Failure(const std::string& text) { return Outcome{false, text, false, nullptr}; }

// The fired flags run parallel to the scenario's fault list, one per index, and let each fault
// start once.
Board::Board(const Scenario& scenario, Transcript& transcript)
    : scenario_(scenario),
      transcript_(transcript),
      model_(scenario_),
      files_(scenario.seed),
      faultFired_(scenario.faults.size(), false) {
  for (const FileSpec& file : scenario_.files) files_.Add(file.name, file.size, file.time);
  ApplyScenarioParameters();
}

// Also runs after the non-volatile memory is cleared, to lay the scenario's values over the
// defaults again. The explicit parameters come last, so they win over the interval and base values
// set here.
void Board::ApplyScenarioParameters() {
  parameters_.Override("pos/msint", std::to_string(scenario_.epochIntervalMs));
  parameters_.Override("raw/msint", std::to_string(scenario_.epochIntervalMs));
  if (scenario_.base.present) {
    const BaseInfo& base = scenario_.base;
    parameters_.Override("rover/base/stid/got", std::to_string(base.stationId));
    parameters_.Override("rover/base/pos/got/gps/valid", "on");
    char height[48];
    std::snprintf(height, sizeof height, "%.4f", base.heightM);
    parameters_.Override("rover/base/pos/got/gps/geo", "{W84," + AngleText(base.latitudeDeg, 'N', 'S', 2) + "," +
                                                         AngleText(base.longitudeDeg, 'E', 'W', 3) + "," +
                                                         height + "}");
  }
  for (const auto& parameter : scenario_.parameters)
    parameters_.Override(ParameterTree::NormalizePath(parameter.first), parameter.second);
}

// Registers the port with the parameter tree as well as here. The scenario's serial rate applies
// to "dev/ser/" ports; other kinds start at 115200.
void Board::AddPort(const std::string& portKey) {
  const bool serial = StartsWith(portKey, "dev/ser/");
  const int rate = serial ? scenario_.serialRate : 115200;
  parameters_.AddPort(portKey, rate);
  Port& port = ports_[portKey];
  port.key = portKey;
  port.lineRate = rate;
}

void Board::Attach(const std::string& portKey, IBoardLink* link) {
  auto it = ports_.find(portKey);
  if (it == ports_.end()) return;
  it->second.link = link;
  // A half-received line from an earlier client must not become the start of the new client's
  // first command.
  it->second.lineBuffer.clear();
}

// A tap gets the same bytes as the link and is enough to keep output flowing on a port without a
// client.
void Board::SetTap(const std::string& portKey, IBoardLink* tap) {
  auto it = ports_.find(portKey);
  if (it != ports_.end()) it->second.tap = tap;
}

// The output list stays, so a client that attaches later still receives the messages enabled
// before. A running transfer ends here unless it says that it outlives its client.
void Board::Detach(const std::string& portKey) {
  auto it = ports_.find(portKey);
  if (it == ports_.end()) return;
  it->second.link = nullptr;
  it->second.lineBuffer.clear();
  if (it->second.transfer && !it->second.transfer->OutlivesClient()) it->second.transfer.reset();
}

void Board::Start(std::int64_t nowMs) {
  originMs_ = nowMs;
  started_ = true;
  for (const auto& line : scenario_.output) {
    Port* port = FindPort(line.first);
    std::vector<MessageItem> items;
    // A bad output line is noted and skipped; the board starts with the remaining ones.
    if (!port || !ParseMessageList(line.second, items)) {
      Note(line.first, "scenario output ignored: unknown port or message list", nowMs);
      continue;
    }
    port->output = items;
  }
  Note("", "board started", nowMs);
  EnterBootLoader(nowMs);
}

// An unknown port yields 0, which callers can tell from a real rate.
int Board::LineRate(const std::string& portKey) const {
  const auto it = ports_.find(portKey);
  return it == ports_.end() ? 0 : it->second.lineRate;
}

bool Board::LineFlowControl(const std::string& portKey) const {
  const auto it = ports_.find(portKey);
  return it != ports_.end() && it->second.lineFlow;
}

std::string Board::Parameter(const std::string& path) const {
  std::string value;
  parameters_.Print(ParameterTree::NormalizePath(path), value);
  return value;
}

void Board::SetParameter(const std::string& path, const std::string& value) {
  parameters_.Override(ParameterTree::NormalizePath(path), value);
}

void Board::Note(const std::string& portKey, const std::string& text, std::int64_t nowMs) {
  TranscriptEntry entry;
  entry.kind = TranscriptEntry::Kind::Note;
  entry.channel = portKey;
  entry.timeMs = ElapsedMs(nowMs);
  entry.bytes = text;
  transcript_.Add(entry);
}

// Puts a session in charge of the port's input, replacing a running one without noting its
// outcome. Returns false for an unknown port or an empty session; the partial command line is
// dropped.
bool Board::TakeOver(const std::string& portKey, std::unique_ptr<IPortSession> session, std::int64_t nowMs) {
  auto it = ports_.find(portKey);
  if (it == ports_.end() || !session) return false;
  it->second.transfer = std::move(session);
  it->second.lineBuffer.clear();
  Note(portKey, "port taken over", nowMs);
  return true;
}

// While this holds, input is recorded but not executed, and neither due replies nor epochs go out.
bool Board::IsSilent(std::int64_t nowMs) const { return poweredOff_ || ElapsedMs(nowMs) < silenceUntilMs_; }

// Each call that returns true uses up one of the faults, so it may be asked once per
// acknowledgement and not just to look.
bool Board::LoseAck() {
  if (lostAckRemaining_ <= 0) return false;
  --lostAckRemaining_;
  return true;
}

// Download blocks and epoch messages draw on the same count: after a fault of 3, one spoiled block
// leaves two for whatever is sent next.
bool Board::CorruptNext() {
  if (corruptRemaining_ <= 0) return false;
  --corruptRemaining_;
  return true;
}

Board::Port* Board::FindPort(const std::string& path) {
  const std::string key = ParameterTree::NormalizePath(path);
  const auto it = ports_.find(key);
  return it == ports_.end() ? nullptr : &it->second;
}

std::string Board::MapKey(const Port& port, const std::string& key) const {
  if (key == "cur/term") return port.key;
  // Cutting at 8 keeps the slash: on port "dev/ser/a" the key "cur/term/imode" becomes
  // "dev/ser/a/imode".
  if (StartsWith(key, "cur/term/")) return port.key + key.substr(8);
  return key;
}

int Board::EpochIntervalMs() const {
  // Text that is no number reads as 0 and is raised to 20, so the divisions by the interval
  // elsewhere cannot hit zero.
  const int interval = std::atoi(parameters_.Value("pos/msint").c_str());
  return std::clamp(interval, 20, 60000);
}

// Built anew for each epoch that is sent, so a changed parameter shows in the next one. The
// spectrum function reads its frequency only when the writer calls it.
EpochWriterOptions Board::WriterOptions() const {
  EpochWriterOptions options;
  options.glonassTimeReference = parameters_.Value("raw/time/ref") == "glo";
  options.hasL5 = parameters_.Value("rcv/model") != "PELDRIN";
  options.station = scenario_.station;
  options.rtkEngines = std::clamp(std::atoi(parameters_.Value("pos/pd/numeng").c_str()), 1, 8);
  options.spectrumBodies = [this] {
    return spectrum_.Next(scenario_.spectrum, std::atof(parameters_.Value("asic/curfrq").c_str()));
  };
  return options;
}

// ---------------------------------------------------------------------------------------------
// Input

void Board::OnInput(const std::string& portKey, const std::string& bytes, std::int64_t nowMs) {
  auto it = ports_.find(portKey);
  if (it == ports_.end()) return;
  Port& port = it->second;
  lastNowMs_ = nowMs;
  // Faults that have come due are started before the bytes are looked at, so they affect this
  // input and need not wait for the next Tick.
  ActivateFaults(nowMs);
  std::size_t start = 0;
  // A session gets the bytes one at a time, so that what follows the byte that ended it (a
  // command right after the last acknowledgement) reaches the command line.
  while (port.transfer && start < bytes.size()) {
    port.transfer->OnInput(bytes.substr(start++, 1), nowMs);
    EndTransferIfOver(port, nowMs);
  }
  // The session took all bytes, so nothing is left for the command line. If it ended early, the
  // rest is handled below as ordinary input.
  if (start == bytes.size() && start > 0) return;
  // In a mode other than "cmd" the bytes are data for the board: they are recorded in the
  // transcript, and no line is searched for in them.
  const std::string imode = parameters_.Value(port.key + "/imode");
  if (imode != "cmd") {
    Note(port.key, std::to_string(bytes.size()) + " bytes of " + imode + " input", nowMs);
    TranscriptEntry input;
    input.kind = TranscriptEntry::Kind::Input;
    input.channel = port.key;
    input.timeMs = ElapsedMs(nowMs);
    input.bytes = bytes.substr(start);
    transcript_.Add(input);
    return;
  }
  for (std::size_t i = start; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c != '\n' && c != '\r') {
      if (port.lineBuffer.size() < kMaxLine) port.lineBuffer.push_back(c);
      continue;
    }
    // With CR LF the LF finds an empty buffer, so the pair ends one line and HandleLine never gets
    // an empty one.
    if (port.lineBuffer.empty()) continue;
    // Copied and cleared before handling, so the buffer is already free for what follows.
    const std::string line = port.lineBuffer;
    port.lineBuffer.clear();
    HandleLine(port, line, nowMs);
    if (port.transfer) {
      // Whatever followed the "get" line belongs to the block protocol.
      if (i + 1 < bytes.size()) port.transfer->OnInput(bytes.substr(i + 1), nowMs);
      EndTransferIfOver(port, nowMs);
      return;
    }
  }
}

// Records the line first, so the transcript shows it even if the board is silent, and then
// executes it statement by statement.
void Board::HandleLine(Port& port, const std::string& line, std::int64_t nowMs) {
  const ReceivedLine parsed = ParseReceivedLine(line);
  TranscriptEntry entry;
  entry.kind = TranscriptEntry::Kind::Received;
  entry.channel = port.key;
  entry.timeMs = ElapsedMs(nowMs);
  entry.bytes = line;
  entry.hasTag = parsed.hasTag;
  entry.tag = parsed.tag;
  entry.hasChecksum = parsed.hasChecksum;
  entry.checksumValid = parsed.checksumValid;
  transcript_.Add(entry);

  // Reading the first character relies on OnInput passing on non-empty lines.
  if (line.front() == '#') return;  // "##", "##OFF##": line markers of the connect sequence
  if (IsSilent(nowMs)) return;
  // Sees the raw line ahead of the checksum test; when it returns true, the line is finished and
  // gets no command reply.
  if (StartXmodem(port, line, nowMs)) return;
  if (parsed.hasChecksum && !parsed.checksumValid) {
    Reply(port, parsed, Failure("checksum error"), nowMs);
    return;
  }
  const std::vector<Statement> statements = SplitStatements(parsed.text);
  // A line with a tag but no statement is still answered with an empty success, so that the sender
  // sees its tag come back.
  if (statements.empty()) {
    if (parsed.hasTag) Reply(port, parsed, Outcome{true, "", false, nullptr}, nowMs);
    return;
  }
  for (const Statement& statement : statements) {
    // The statement runs before the error fault is looked up: a "set" may have changed its
    // parameter although the reply says error. Replacing the outcome also drops its follow-up
    // step.
    Outcome outcome = Execute(port, statement, nowMs);
    for (CountedFault& fault : errorFaults_) {
      // An empty match text fits every statement, so such a fault hits the next ones whatever they
      // are. The first fault that fits is used up by one and ends the search.
      if (fault.remaining <= 0 || !StartsWith(StatementText(statement), fault.match)) continue;
      --fault.remaining;
      outcome = Failure("simulated error");
      Note(port.key, "fault: error reply to " + StatementText(statement), nowMs);
      break;
    }
    Reply(port, parsed, outcome, nowMs);
  }
}

Board::Outcome Board::Execute(Port& port, const Statement& statement, std::int64_t nowMs) {
  const std::string& word = statement.word;
  if (word == "print") return Print(port, statement.args);
  if (word == "set") return Set(port, statement.args);
  if (word == "em" || word == "dm") return EnableOutput(port, statement.args, word == "em");
  if (word == "get") return StartDownload(port, statement.args, nowMs);
  if (word == "remove") return Remove(port, statement.args, nowMs);
  if (word == "init") return Init(port, statement.args, nowMs);
  // Accepted without any effect, so programs that send it get no error.
  if (word == "event") return {};
  return Failure("unknown command");
}

// Answers the keys that are worked out on the spot first and looks the rest up in the parameter
// tree. The outcome is marked as a value, which makes Reply send it even without a tag.
Board::Outcome Board::Print(Port& port, const std::string& path) {
  const std::string key = MapKey(port, ParameterTree::NormalizePath(path));
  Outcome outcome{true, "", true, nullptr};
  if (key == "/log" || key == "/log:on" || key == "/log/") {
    outcome.text = files_.ListText();
    return outcome;
  }
  if (key == "cur/file/a&size") {
    outcome.text = std::to_string(recording_.file.empty() ? 0 : files_.SizeOf(recording_.file));
    return outcome;
  }
  // Has to come before the general counter below, which would look for a port named "cur/file/a".
  if (key == "out/epochs/cur/file/a") {
    outcome.text = std::to_string(recording_.epochs);
    return outcome;
  }
  if (StartsWith(key, "out/epochs/")) {
    const auto counted = ports_.find(key.substr(11));
    if (counted == ports_.end()) return Failure("unknown parameter");
    outcome.text = std::to_string(counted->second.epochsSent);
    return outcome;
  }
  // Compares the path before mapping, because MapKey has already turned "cur/term" into the port's
  // own key.
  if (ParameterTree::NormalizePath(path) == "cur/term") {
    outcome.text = "/" + port.key;
    return outcome;
  }
  if (key == "dev/blk/a/files") {
    outcome.text = std::to_string(files_.Count());
    return outcome;
  }
  if (key == "dev/blk/a/free") {
    const long long size = std::atoll(parameters_.Value("dev/blk/a/size").c_str());
    // Free space is the size minus all files, held at 0 when the files are larger than the
    // configured memory.
    outcome.text = std::to_string(std::max(0LL, size - static_cast<long long>(files_.TotalSize())));
    return outcome;
  }
  if (!parameters_.Print(key, outcome.text)) return Failure("unknown parameter");
  return outcome;
}

Board::Outcome Board::Set(Port& port, const std::string& args) {
  std::string path, value;
  SplitFirst(args, path, value);
  if (path == "reset") {
    if (value != "yes") return Failure("invalid value");
    // The restart waits until the reply has been sent, because Reboot clears the port states. It
    // reads lastNowMs_ when it runs, which may be later than now if the reply is delayed.
    return Outcome{true, "", false, [this] { Reboot(lastNowMs_); }};
  }
  const std::string key = MapKey(port, ParameterTree::NormalizePath(path));
  if (key == "cur/file/a") {
    // Naming file a opens it: a new, empty file in the memory, recorded into by "em".
    if (value.empty() || value.find('/') != std::string::npos) return Failure("invalid value");
    files_.Add(value, 0, model_.At(model_.StartGpsMs() + ElapsedMs(lastNowMs_)).utc);
    // Starts with an empty output list and a count of 0; a recording that was still open is
    // replaced, and "em" has to name the messages again.
    recording_ = Recording{value, {}, 0};
    parameters_.Override("cur/file/a", value);
    return {};
  }
  // A refused value leaves through the error below, so the follow-up changes are made only for
  // values the tree has accepted.
  const std::string error = parameters_.Set(key, key == "console" ? ConsoleValue(port, value) : value);
  if (!error.empty()) return Failure(error);
  if (key == "spectr/data") spectrum_.SetData(value == "y");
  Outcome outcome;
  // Line settings change once the reply has gone out at the old ones.
  for (auto& entry : ports_) {
    Port* target = &entry.second;
    if (key == target->key + "/rate") {
      const int rate = std::atoi(value.c_str());
      outcome.after = [target, rate] { target->lineRate = rate; };
    } else if (key == target->key + "/rtscts") {
      const bool on = value == "on";
      outcome.after = [target, on] { target->lineFlow = on; };
    }
  }
  // Going silent at once would swallow the reply to this very command.
  if (key == "power" && value == "off") outcome.after = [this] { poweredOff_ = true; };
  return outcome;
}

// Serves "em" and "dm" for a port or for the recording. An empty target means the port the command
// came from, and a null destination together with toFile means file a.
Board::Outcome Board::EnableOutput(Port& port, const std::string& args, bool enable) {
  std::string target, list;
  SplitFirst(args, target, list);
  const bool toFile = ParameterTree::NormalizePath(target) == "cur/file/a";
  Port* destination = target.empty() ? &port : toFile ? nullptr : FindPort(target);
  if (!destination && !toFile) return Failure("unknown port");
  if (toFile && recording_.file.empty()) return Failure("no open file");
  std::vector<MessageItem> items;
  if (!list.empty() && !ParseMessageList(list, items)) return Failure("invalid message list");
  // Switching on needs a list, whereas "dm" without one is valid and clears the whole output.
  if (enable && items.empty()) return Failure("invalid message list");
  std::vector<MessageItem> expanded;
  for (const MessageItem& item : items) {
    if (item.format != "def") {
      expanded.push_back(item);
      continue;
    }
    // "def" stands for the default set; each of its messages takes the period given for "def" in
    // place of its own.
    for (MessageItem d : DefaultMessageSet()) {
      d.periodS = item.periodS;
      expanded.push_back(d);
    }
  }
  // The destination cannot be null here unless the file is meant, as the unknown port was refused
  // above.
  auto& output = toFile ? recording_.output : destination->output;
  if (toFile && !enable) {
    // The end of the output into file a closes the file.
    recording_ = Recording{};
    parameters_.Override("cur/file/a", "");
    return {};
  }
  if (!enable) {
    if (list.empty()) output.clear();
    for (const MessageItem& item : expanded)
      output.erase(std::remove_if(output.begin(), output.end(),
                                  [&](const MessageItem& m) { return m.SameMessage(item); }),
                   output.end());
    return {};
  }
  // A message that is already enabled just gets the new period; adding it again would send it
  // twice in an epoch.
  for (const MessageItem& item : expanded) {
    const auto existing =
        std::find_if(output.begin(), output.end(), [&](const MessageItem& m) { return m.SameMessage(item); });
    if (existing != output.end())
      existing->periodS = item.periodS;
    else
      output.push_back(item);
  }
  return {};
}

// Checks the request and prepares the download; the transfer itself begins in the follow-up step,
// after the reply.
Board::Outcome Board::StartDownload(Port& port, const std::string& args, std::int64_t nowMs) {
  // get,/log/NAME:{FIRST[,BLOCK]}[,TRAILING]
  const std::size_t brace = args.find(":{");
  const std::size_t close = args.find('}', brace == std::string::npos ? 0 : brace);
  if (brace == std::string::npos || close == std::string::npos) return Failure("invalid download request");
  const std::string path = args.substr(0, brace);
  if (!StartsWith(path, "/log/")) return Failure("no such file");
  const std::string name = path.substr(5);
  if (!files_.Has(name)) return Failure("no such file");
  std::string first, block;
  SplitFirst(args.substr(brace + 2, close - brace - 2), first, block);
  // Without a block size the largest is used; text that is no number reads as 0 and is refused.
  const long blockSize = block.empty() ? static_cast<long>(kMaxBlockSize) : std::atol(block.c_str());
  if (blockSize < 1 || blockSize > static_cast<long>(kMaxBlockSize)) return Failure("invalid block size");
  Port* target = &port;
  // The session works on this copy, so the file may grow or be removed while the download runs.
  const std::string contents = files_.Contents(name);
  Outcome outcome;
  // Created after the reply so that the reply still goes out as a command answer ahead of the
  // first block. OnInput then finds the transfer and hands it the rest of the received bytes.
  outcome.after = [this, target, contents, blockSize, nowMs, name] {
    target->transfer = std::make_unique<BlockSender>(
        contents, static_cast<std::size_t>(blockSize), nowMs,
        [this, target](const std::string& bytes) { Send(*target, bytes, lastNowMs_); },
        [this] { return CorruptNext(); }, [this] { return LoseAck(); });
    Note(target->key, "download of " + name + " in blocks of " + std::to_string(blockSize), nowMs);
  };
  return outcome;
}

Board::Outcome Board::Remove(Port& port, const std::string& args, std::int64_t nowMs) {
  if (args == "/log/") {
    files_.Clear();
    return {};
  }
  if (!StartsWith(args, "/log/") || !EndsWith(args, ":a")) return Failure("invalid path");
  // The 7 characters taken off are "/log/" and ":a": "/log/track:a" has 12, which leaves the 5 of
  // "track".
  const std::string name = args.substr(5, args.size() - 7);
  if (name.empty()) {
    // Like the board: the folder itself with the channel suffix still names every file.
    Note(port.key, "remove of the whole /log/ folder through an empty file name", nowMs);
    files_.Clear();
    return {};
  }
  return files_.Remove(name) ? Outcome{} : Failure("no such file");
}

Board::Outcome Board::Init(Port& port, const std::string& args, std::int64_t nowMs) {
  if (args == "/dev/blk/a") {
    files_.Clear();
    return {};
  }
  if (args == "/dev/nvm/a") {
    Note(port.key, "non-volatile memory cleared", nowMs);
    parameters_.ResetToDefaults();
    // Without this the interval, base and explicit parameters of the scenario would be lost until
    // the program is restarted.
    ApplyScenarioParameters();
    return {};
  }
  return Failure("invalid path");
}

// ---------------------------------------------------------------------------------------------
// Output

void Board::Send(Port& port, const std::string& bytes, std::int64_t nowMs) {
  // With nobody listening nothing is recorded either, so the transcript shows what was really
  // handed to a link or tap.
  if (bytes.empty() || (!port.link && !port.tap)) return;
  TranscriptEntry entry;
  entry.kind = TranscriptEntry::Kind::Sent;
  entry.channel = port.key;
  entry.timeMs = ElapsedMs(nowMs);
  entry.bytes = bytes;
  transcript_.Add(entry);
  if (port.link) port.link->Send(bytes);
  if (port.tap) port.tap->Send(bytes);
}

void Board::Reply(Port& port, const ReceivedLine& line, const Outcome& outcome, std::int64_t nowMs) {
  // A successful command without a tag gets no answer; errors, values and tagged commands do.
  const bool quiet = !line.hasTag && outcome.ok && !outcome.isValue;
  std::string bytes;
  if (!quiet) {
    const std::string prefix = line.hasTag ? "%" + line.tag + "%" : std::string();
    // The tag is repeated in each part and counts towards the length: with replySplit 100 and the
    // prefix "%12%", 96 characters remain for the value. At least 1 is kept so that a long tag
    // cannot bring the limit to 0.
    const std::size_t limit = scenario_.replySplit > prefix.size() ? scenario_.replySplit - prefix.size() : 1;
    for (const std::string& part : SplitReplyValue(outcome.text, outcome.isValue ? limit : 0))
      bytes += EncodeReply(outcome.ok, prefix + part);
  }
  for (CountedFault& fault : slowFaults_) {
    // A command that has no reply to delay does not use up the fault.
    if (fault.remaining <= 0 || bytes.empty()) continue;
    --fault.remaining;
    Note(port.key, "fault: reply delayed by " + std::to_string(fault.delayMs) + " ms", nowMs);
    // The follow-up step travels with the delayed reply, which keeps the order of reply first and
    // effect second.
    delayed_.push_back(Delayed{nowMs + fault.delayMs, port.key, bytes, outcome.after});
    return;
  }
  Send(port, bytes, nowMs);
  if (outcome.after) outcome.after();
}

// The outcome is noted before the session is destroyed, and the command line starts empty after
// it. Has to follow whatever may end a session, or the port would stay closed to commands and
// messages.
void Board::EndTransferIfOver(Port& port, std::int64_t nowMs) {
  if (!port.transfer || port.transfer->IsActive()) return;
  Note(port.key, port.transfer->Outcome(), nowMs);
  port.transfer.reset();
  port.lineBuffer.clear();
}

// Clears what runs on the ports but keeps parameters, files and links, so clients stay connected
// and must enable their messages again.
void Board::Reboot(std::int64_t nowMs) {
  for (auto& entry : ports_) {
    entry.second.output.clear();
    entry.second.transfer.reset();
    entry.second.lineBuffer.clear();
  }
  // The ASIC runs at a written frequency only from the next start; until then it reports the old.
  parameters_.Override("asic/curfrq", parameters_.Value("asic/frq"));
  Note("", "board reset", nowMs);
}

// Called from both OnInput and Tick; the fired flag keeps a fault from starting a second time.
void Board::ActivateFaults(std::int64_t nowMs) {
  const double elapsedS = static_cast<double>(ElapsedMs(nowMs)) / 1000.0;
  for (std::size_t i = 0; i < scenario_.faults.size(); ++i) {
    const Fault& fault = scenario_.faults[i];
    if (faultFired_[i] || fault.timeS > elapsedS) continue;
    faultFired_[i] = true;
    switch (fault.kind) {
      case FaultKind::Silence:
        // Counted from the planned time and not from the moment of discovery: a fault at 10 s
        // lasting 5 s ends at 15000 ms even if it is noticed at 12 s.
        silenceUntilMs_ = static_cast<std::int64_t>((fault.timeS + fault.durationS) * 1000.0);
        Note("", "fault: silent for " + std::to_string(fault.durationS) + " s", nowMs);
        break;
      case FaultKind::BadChecksum:
        // Added to what is left of an earlier fault, so overlapping faults do not cancel each
        // other.
        corruptRemaining_ += fault.count;
        Note("", "fault: next " + std::to_string(fault.count) + " frames with a wrong check value", nowMs);
        break;
      case FaultKind::ErrorReply:
        errorFaults_.push_back(CountedFault{fault.count, fault.match, 0});
        break;
      case FaultKind::SlowReply:
        slowFaults_.push_back(CountedFault{fault.count, "", fault.delayMs});
        break;
      case FaultKind::LostAck:
        lostAckRemaining_ += fault.count;
        Note("", "fault: next " + std::to_string(fault.count) + " block acknowledgements unheard", nowMs);
        break;
      case FaultKind::Disconnect:
        Note("", "fault: disconnect", nowMs);
        for (auto& entry : ports_)
          if (entry.second.link) entry.second.link->Close();
        break;
    }
  }
}

void Board::Tick(std::int64_t nowMs) {
  if (!started_) return;
  lastNowMs_ = nowMs;
  ActivateFaults(nowMs);
  // Due replies are taken out of the waiting list first, so that list is not being walked while
  // their follow-up steps run.
  std::vector<Delayed> due;
  for (auto it = delayed_.begin(); it != delayed_.end();) {
    if (it->dueMs <= nowMs) {
      due.push_back(*it);
      it = delayed_.erase(it);
    } else {
      ++it;
    }
  }
  for (const Delayed& d : due) {
    auto port = ports_.find(d.port);
    if (port == ports_.end()) continue;
    if (!IsSilent(nowMs)) Send(port->second, d.bytes, nowMs);
    // Runs even when silence swallowed the reply: the command was executed, and only its answer is
    // lost.
    if (d.after) d.after();
  }
  for (auto& entry : ports_) {
    Port& port = entry.second;
    if (!port.transfer) continue;
    // Lets a session notice that its time is up; the check after it then frees the port before the
    // epochs below are sent.
    port.transfer->Tick(nowMs);
    EndTransferIfOver(port, nowMs);
  }
  EmitEpochs(nowMs);
}

void Board::EmitEpochs(std::int64_t nowMs) {
  const int interval = EpochIntervalMs();
  const std::int64_t nowGps = model_.StartGpsMs() + ElapsedMs(nowMs);
  // On the first call and after a change of interval the schedule is set anew. A changed interval
  // continues at the next multiple: at 10450 with 200 ms, (10450 + 199) / 200 = 53, so 10600.
  if (nextEpochGpsMs_ < 0 || interval != scheduledIntervalMs_) {
    scheduledIntervalMs_ = interval;
    nextEpochGpsMs_ = nextEpochGpsMs_ < 0 ? model_.FirstEpochGpsMs(interval)
                                          : (nowGps + interval - 1) / interval * interval;
  }
  // A clock far ahead (a stalled process, a big manual step) catches up at most ten epochs.
  if ((nowGps - nextEpochGpsMs_) / interval > 10)
    nextEpochGpsMs_ = nowGps / interval * interval - 10LL * interval;
  // Sends all epochs that have come due since the last call, so a Tick slower than the interval
  // loses none within the limit above.
  while (nextEpochGpsMs_ <= nowGps) {
    EmitEpoch(nextEpochGpsMs_, nowMs);
    nextEpochGpsMs_ += interval;
  }
}

bool Board::SetAttitude(double headingDeg, double pitchDeg, double rollDeg, std::int64_t nowMs) {
  // Pitch and roll are tested as "not inside the range", which also refuses a NaN, since its
  // comparisons are false.
  if (!std::isfinite(headingDeg) || !(pitchDeg >= -90 && pitchDeg <= 90) || !(rollDeg >= -180 && rollDeg <= 180))
    return false;
  headingDeg = std::fmod(headingDeg, 360.0);
  if (headingDeg < 0) headingDeg += 360.0;
  // From now on EpochAt uses these angles in place of those the model computes.
  attitudeHeld_ = true;
  heldHeadingDeg_ = headingDeg;
  heldPitchDeg_ = pitchDeg;
  heldRollDeg_ = rollDeg;
  char text[96];
  std::snprintf(text, sizeof text, "attitude held at %.1f %.1f %.1f", headingDeg, pitchDeg, rollDeg);
  Note("", text, nowMs);
  return true;
}

bool Board::ReleaseTrack(std::int64_t nowMs) {
  // If the model declines, nothing has changed and no note is written.
  if (!model_.ReleaseTrack(static_cast<double>(ElapsedMs(nowMs)) / 1000.0)) return false;
  Note("", "the track walks from here", nowMs);
  return true;
}

void Board::SetClock(const CalendarTime& utc, std::int64_t nowMs) {
  model_.SetClock(model_.StartGpsMs() + ElapsedMs(nowMs), utc);
  char text[64];
  std::snprintf(text, sizeof text, "clock set to %04d-%02d-%02dT%02d:%02d:%02dZ", utc.year, utc.month,
                utc.day, utc.hour, utc.minute, utc.second);
  Note("", text, nowMs);
}

// Takes the epoch from the model and puts the held attitude over it, so ports and recording see
// the same angles.
EpochSnapshot Board::EpochAt(std::int64_t epochGpsMs) const {
  EpochSnapshot epoch = model_.At(epochGpsMs);
  if (attitudeHeld_) {
    epoch.headingDeg = heldHeadingDeg_;
    epoch.pitchDeg = heldPitchDeg_;
    epoch.rollDeg = heldRollDeg_;
  }
  return epoch;
}

void Board::EmitEpoch(std::int64_t epochGpsMs, std::int64_t nowMs) {
  // Epochs that fall into silence are dropped, not sent later, because EmitEpochs moves its
  // schedule on regardless.
  if (IsSilent(nowMs)) return;
  const int interval = EpochIntervalMs();
  // Derived from the absolute time, so the choice of due messages does not depend on when the
  // board started or a port was enabled.
  const std::int64_t epochNumber = epochGpsMs / interval;
  // The epoch is computed when the first port needs it and then shared, so all ports carry the
  // same data and an idle board does no work.
  bool computed = false;
  EpochSnapshot epoch;
  EpochWriter writer(WriterOptions(), [this] { return CorruptNext(); });
  for (auto& entry : ports_) {
    Port& port = entry.second;
    // A port in a transfer gets no messages, as they would break into the block protocol.
    if ((!port.link && !port.tap) || port.transfer || port.output.empty()) continue;
    const std::vector<MessageItem> due = DueItems(port.output, epochNumber, interval);
    if (due.empty()) continue;
    if (!computed) {
      epoch = EpochAt(epochGpsMs);
      computed = true;
    }
    Send(port, writer.Write(epoch, due), nowMs);
    ++port.epochsSent;
  }
  EmitCycleSlipLines(epochNumber, nowMs);
  if (recording_.file.empty() || recording_.output.empty()) return;
  const std::vector<MessageItem> due = DueItems(recording_.output, epochNumber, interval);
  if (due.empty()) return;
  if (!computed) epoch = EpochAt(epochGpsMs);
  // The messages are written just to learn their size: the file grows by that many bytes, and the
  // text itself is not handed on.
  files_.Grow(recording_.file, static_cast<std::int64_t>(writer.Write(epoch, due).size()));
  ++recording_.epochs;
}

}  // namespace GnssSim
