/*
 * Runs a script of commands line by line over a receiver link and reports progress to a listener.
 * Both entry points meet in Begin, which stores the run's fields in the shared Loop and then calls
 * RunScript in the caller or starts the thread that calls it. RunScript loads and splits the text,
 * then hands "@" lines to ExecuteInternal and the others to ExecuteReceiverLine. The stop flag is
 * looked at between lines and before each notification, while a second flag cuts pauses.
 */
#include "ReceiverConnection/RcvCmdScriptParser.h"

#include "Utils/Text/TextConversion.h"
#include "Utils/Threads/IRunnable.h"
#include "Utils/Threads/Thread.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace WQRM {
namespace {

std::string TrimBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

std::vector<std::string> ScriptLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.size() >= RcvCmdScriptParser::kLineBuffer - 1) break;
    // A skipped line uses up no index: "a", an empty line and "b" reach the listener as 0 and 1,
    // not 0 and 2.
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

class RcvCmdScriptParser::Loop : public IRunnable {
 public:
  explicit Loop(ReceiverLink* core) : core_(core) {}

  void Run() override { RunScript(); }
  int RunScript();
  bool Pause(int ms);
  void ExecuteInternal(int index, const std::string& command);
  void ExecuteReceiverLine(int index, const std::string& line);
  bool Stopping() const { return stopping_.load(); }

  // The listener calls, dropped once a stop was requested.
  void Start(int count);
  void LineStart(int index, int kind, const std::string& text);
  void LineResult(int index, int kind, int code, const std::string& text);
  void End();

  ReceiverLink* core_;
  Mode mode_ = None;
  std::wstring script_;
  int replyTimeoutMs_ = 3000;
  IScriptListener* listener_ = nullptr;
  std::atomic<bool> stopping_{false};
  // The run belongs to the thread: only such a run is the worker's, and only it is stopped.
  std::atomic<bool> onThread_{false};
  // Set only by the destructor and never reset; it is what the wait in Pause watches.
  std::atomic<bool> cutPauses_{false};
  std::mutex pauseLock_;
  std::condition_variable pauseSignal_;
};

RcvCmdScriptParser::RcvCmdScriptParser(ReceiverLink* core)
    : loop_(std::make_shared<Loop>(core)),
      thread_(std::make_unique<Util::Thread>("RcvCmdScriptParser", loop_)) {}

RcvCmdScriptParser::~RcvCmdScriptParser() {
  loop_->stopping_ = true;
  {
    // The flag changes under the lock that Pause holds while testing it. Otherwise the signal
    // could fall between that test and the wait, and the pause would run its full length.
    std::lock_guard<std::mutex> guard(loop_->pauseLock_);
    loop_->cutPauses_ = true;
    loop_->pauseSignal_.notify_all();
  }
  thread_->RequestStop();
  thread_->Join(-1);
}

void RcvCmdScriptParser::SetConnection(ReceiverLink* core) { loop_->core_ = core; }

int RcvCmdScriptParser::RunScriptText(const std::wstring& script, int replyTimeoutMs, IScriptListener* listener) {
  return Begin(Text, script, replyTimeoutMs, listener);
}

int RcvCmdScriptParser::RunScriptFile(const std::wstring& path, int replyTimeoutMs, IScriptListener* listener) {
  return Begin(File, path, replyTimeoutMs, listener);
}

// Without a listener the result of the run comes back. With one, 1 means only that the thread was
// started: a file that can't be opened then shows as a run without notifications.
int RcvCmdScriptParser::Begin(Mode mode, const std::wstring& script, int replyTimeoutMs, IScriptListener* listener) {
  // A run in progress keeps its script: the stored fields change only between runs.
  if (thread_->IsRunning()) return 0;
  thread_->Join(-1);
  loop_->mode_ = mode;
  loop_->script_ = script;
  loop_->replyTimeoutMs_ = replyTimeoutMs;
  loop_->listener_ = listener;
  // An earlier Stop leaves the flag set; RunScript would then leave its loop before the first
  // line.
  loop_->stopping_ = false;
  loop_->onThread_ = listener != nullptr;
  if (listener == nullptr) return loop_->RunScript();
  thread_->Start();
  return 1;
}

bool RcvCmdScriptParser::Stop() {
  if (loop_->onThread_) loop_->stopping_ = true;
  thread_->RequestStop();
  // During "@sleep 5000" this can give up after 1000 ms and answer false; the thread still ends by
  // itself once the pause is over, as the flag stays set.
  return thread_->Join(kStopJoinMs);
}

int RcvCmdScriptParser::Loop::RunScript() {
  std::string text;
  if (mode_ == File) {
    // In File mode script_ holds the path, in Text mode the commands themselves.
    std::ifstream file(Util::WideToUtf8(script_), std::ios::binary);
    if (!file) return 0;
    std::ostringstream all;
    all << file.rdbuf();
    text = all.str();
  } else if (mode_ == Text) {
    text = Util::WideToUtf8(script_);
  } else {
    return 0;
  }
  const std::vector<std::string> lines = ScriptLines(text);
  Start(static_cast<int>(lines.size()));
  for (std::size_t i = 0; i < lines.size() && !Stopping(); ++i) {
    const std::string line = TrimBlanks(lines[i]);
    // A line of blanks only passes ScriptLines and is empty after trimming, hence the test before
    // the first character is read.
    if (!line.empty() && line[0] == '@') {
      ExecuteInternal(static_cast<int>(i), line.substr(1));
    } else {
      ExecuteReceiverLine(static_cast<int>(i), line);
    }
  }
  End();
  return 1;
}

bool RcvCmdScriptParser::Loop::Pause(int ms) {
  std::unique_lock<std::mutex> lock(pauseLock_);
  const std::shared_ptr<Util::IWaitClock> clock = core_ != nullptr ? core_->GetClock() : Util::GetSteadyWaitClock();
  // The predicate leaves stopping_ out, which is why a pause can outlast a Stop.
  return !clock->WaitFor(lock, pauseSignal_, ms, [this] { return cutPauses_.load(); });
}

void RcvCmdScriptParser::Loop::ExecuteInternal(int index, const std::string& command) {
  if (Stopping()) return;
  LineStart(index, 1, command);
  int code = ReplyCode::False;
  std::string text = "Wrong script command";
  if (StartsWith(command, kSleepWord)) {
    code = ReplyCode::WrongCommand;
    const std::size_t blank = command.find(' ');
    if (blank != std::string::npos) {
      const int ms = std::atoi(TrimBlanks(command.substr(blank + 1)).c_str());
      // "sleep 250" waits 250 ms and gives Done. A word that is no number becomes 0 in atoi and
      // fails the lower bound, as "sleep 0" does; both keep WrongCommand and the error text.
      if (ms >= 1 && ms <= kLargestSleepMs) {
        Pause(ms);
        code = ReplyCode::Done;
        text = "OK";
      }
    }
  }
  LineResult(index, 1, code, text);
}

void RcvCmdScriptParser::Loop::ExecuteReceiverLine(int index, const std::string& line) {
  if (Stopping()) return;
  std::string command = line;
  // A leading tag is cut off to recognise the command: in "%A%print,x" the second "%" is at 2,
  // leaving "print,x". Only a set or print loses its tag; a raw line below is sent whole.
  const std::size_t close = line.size() >= 2 && line[0] == '%' ? line.find('%', 1) : std::string::npos;
  if (close != std::string::npos) command = line.substr(close + 1);
  if (StartsWith(command, kSetWord) || StartsWith(command, kPrintWord)) {
    LineStart(index, 0, command);
    std::string reply;
    const int code = core_ != nullptr
                         ? core_->Execute(command, reply, replyTimeoutMs_, 0, WaitMode::Strict, false)
                         : static_cast<int>(ReplyCode::NoConnection);
    if (code == ReplyCode::Done || code == ReplyCode::False) {
      if (reply.empty()) reply = code == ReplyCode::Done ? "OK" : "FALSE";
      LineResult(index, 0, code, reply);
    } else if (code == ReplyCode::NoConnection) {
      LineResult(index, 0, code, "ERROR: Not connected");
    } else if (code == ReplyCode::Timeout) {
      LineResult(index, 0, code, "ERROR: Reply Timeout");
    }
    return;
  }
  LineStart(index, 0, line);
  // Splitting the script took the line end away, so it is put back for the receiver.
  const std::string bytes = line + "\n";
  if (core_ != nullptr && core_->WriteBytes(bytes.data(), static_cast<int>(bytes.size()))) {
    Pause(kRawLinePauseMs);
    LineResult(index, 0, ReplyCode::Done, "OK");
  } else {
    LineResult(index, 0, ReplyCode::False, "ERROR: Can't send data");
  }
}

void RcvCmdScriptParser::Loop::Start(int count) {
  if (listener_ != nullptr && !Stopping()) listener_->OnScriptStart(count);
}

void RcvCmdScriptParser::Loop::LineStart(int index, int kind, const std::string& text) {
  if (listener_ != nullptr && !Stopping()) listener_->OnLineStart(index, kind, text);
}

void RcvCmdScriptParser::Loop::LineResult(int index, int kind, int code, const std::string& text) {
  if (listener_ != nullptr && !Stopping()) listener_->OnLineResult(index, kind, code, text);
}

void RcvCmdScriptParser::Loop::End() {
  if (listener_ != nullptr && !Stopping()) listener_->OnScriptEnd();
}

}  // namespace WQRM
