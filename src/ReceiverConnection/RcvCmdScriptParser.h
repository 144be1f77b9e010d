#pragma once
// The command-script runner of one port: a text of receiver command lines and "@" commands of
// its own ("@sleep N"), executed line by line over the port's connection, each line and its
// result reported to a listener. Runs in the caller (no listener) or on its own thread
// "RcvCmdScriptParser". Pauses ("@sleep", the pause after a raw line) run on the connection's
// clock and end at once on Stop.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ReceiverConnection/ReceiverConnectionCore.h"
#include "Utils/Threads/IRunnable.h"
#include "Utils/Threads/Thread.h"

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

class RcvCmdScriptParser : private IRunnable {
 public:
  static constexpr std::size_t kLineBuffer = 512;  // lines of 511 characters or more end the script
  static constexpr int kLargestSleepMs = 1048575;
  static constexpr int kRawLinePauseMs = 100;

  explicit RcvCmdScriptParser(ReceiverConnectionCore* core = nullptr);
  ~RcvCmdScriptParser() override;
  RcvCmdScriptParser(const RcvCmdScriptParser&) = delete;
  RcvCmdScriptParser& operator=(const RcvCmdScriptParser&) = delete;

  void SetConnection(ReceiverConnectionCore* core) { core_ = core; }
  // Without a listener: runs now and answers 1 (executed) or 0 (not loaded). With one: starts
  // the thread and answers 1.
  int RunScriptText(const std::wstring& script, int replyTimeoutMs, IScriptListener* listener);
  int RunScriptFile(const std::wstring& path, int replyTimeoutMs, IScriptListener* listener);
  // Ends a run between two lines (a pause ends at once); no notification follows. True when the
  // thread has ended.
  bool Stop();

 private:
  enum Mode { None = 0, Text = 1, File = 2 };
  int Begin(Mode mode, const std::wstring& script, int replyTimeoutMs, IScriptListener* listener);
  void Run() override;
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

  ReceiverConnectionCore* core_;
  Mode mode_ = None;
  std::wstring script_;
  int replyTimeoutMs_ = 3000;
  IScriptListener* listener_ = nullptr;
  std::atomic<bool> stopping_{false};
  std::mutex pauseLock_;
  std::condition_variable pauseSignal_;
  std::unique_ptr<Util::Thread> thread_;
};

// The lines of a script text as a script file gives them: split at "\n", empty lines skipped,
// ending before the first line of 511 characters or more.
std::vector<std::string> ScriptLines(const std::string& text);

}  // namespace WQRM
