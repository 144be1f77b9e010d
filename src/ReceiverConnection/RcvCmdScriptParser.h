#pragma once
// The command-script runner of one port: a text of receiver command lines and "@" commands of
// its own ("@sleep N"), executed line by line over the port's connection, each line and its
// result reported to a listener. Runs in the caller (no listener) or on its own thread
// "RcvCmdScriptParser". Pauses ("@sleep", the pause after a raw line) run on the connection's
// clock; Stop lets a pause run out, destruction cuts it short.

#include <memory>
#include <string>
#include <vector>

#include "ReceiverConnection/ReceiverLink.h"

namespace Util {
class Thread;
}

namespace WQRM {

class IScriptListener {
 public:
  virtual void OnScriptStart(int lineCount) = 0;
  // Kind 1 for an "@" command, 0 for a receiver line.
  virtual void OnLineStart(int index, int kind, const std::string& text) = 0;
  virtual void OnLineResult(int index, int kind, int code, const std::string& text) = 0;
  virtual void OnScriptEnd() = 0;

 protected:
  virtual ~IScriptListener() = default;
};

class RcvCmdScriptParser {
 public:
  static constexpr std::size_t kLineBuffer = 512;  // lines of 511 characters or more end the script
  static constexpr int kLargestSleepMs = 1048575;
  static constexpr int kRawLinePauseMs = 100;
  static constexpr int kStopJoinMs = 1000;

  explicit RcvCmdScriptParser(ReceiverLink* core = nullptr);
  // Waits for a run to end, however long its line takes: the line may be inside a command on a
  // connection that goes right after this object.
  ~RcvCmdScriptParser();
  RcvCmdScriptParser(const RcvCmdScriptParser&) = delete;
  RcvCmdScriptParser& operator=(const RcvCmdScriptParser&) = delete;

  void SetConnection(ReceiverLink* core);
  // Without a listener: runs now and answers 1 (executed) or 0 (not loaded). With one: starts
  // the thread and answers 1.
  int RunScriptText(const std::wstring& script, int replyTimeoutMs, IScriptListener* listener);
  int RunScriptFile(const std::wstring& path, int replyTimeoutMs, IScriptListener* listener);
  // Ends a run on the thread between two lines (a pause in progress runs out first); no
  // notification follows. A run in a caller's thread is not the thread's and goes on.
  // True when the thread has ended within kStopJoinMs.
  bool Stop();

 private:
  enum Mode { None = 0, Text = 1, File = 2 };
  // The script with its listener and the steps of a run: shared with the thread's run.
  class Loop;

  int Begin(Mode mode, const std::wstring& script, int replyTimeoutMs, IScriptListener* listener);

  std::shared_ptr<Loop> loop_;
  std::unique_ptr<Util::Thread> thread_;
};

// The lines of a script text as a script file gives them: split at "\n", empty lines skipped,
// ending before the first line of 511 characters or more.
std::vector<std::string> ScriptLines(const std::string& text);

}  // namespace WQRM
