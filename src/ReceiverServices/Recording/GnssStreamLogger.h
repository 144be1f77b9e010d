#pragma once
// Records the bytes one receiver port delivers into files on the controller: a file is opened,
// the writer listens to the port's input, the board is asked for the wanted messages and the
// event marks go out. Files may be named from the board's date and time (written under a
// temporary "~name.tmp" until they are closed) and may end when a rotation period of board time
// has passed; the switch to the next file runs on the logger's worker "RealTimeLogger", never on
// the reading thread.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Devices/GnssReceiver/LogRotationClock.h"
#include "Devices/GnssReceiver/RawDataFileWriter.h"
#include "ReceiverConnection/IReceiverModel.h"
#include "Utils/Receiver/MessageList.h"
#include "Utils/Time/SystemTime.h"

namespace Util {
class CommandHandler;
}

namespace Gnss {

class GnssStreamLogger {
 public:
  static constexpr unsigned kEnableLineLimit = 200;
  static constexpr int kCommandTimeoutMs = 3000;

  using LogLineCallback = std::function<void(const std::wstring&)>;
  using FileClosedCallback = std::function<void(const std::wstring&)>;
  // The full path of a file from the board's (or the local) date and time and the file index.
  using FileNameProvider = std::function<std::wstring(const SYSTEMTIME&, int)>;

  // `nowMs`: the writer's clock of its last write (empty: the program's monotonic clock).
  explicit GnssStreamLogger(std::function<std::int64_t()> nowMs = {});
  virtual ~GnssStreamLogger();
  GnssStreamLogger(const GnssStreamLogger&) = delete;
  GnssStreamLogger& operator=(const GnssStreamLogger&) = delete;

  virtual void SetFirstFileIndex(int index);
  virtual void SetReceiverTimeTracking(bool on);
  virtual bool IsReceiverTimeTracking();
  virtual void SetEpochCounting(bool on);
  virtual bool IsEpochCounting();
  virtual void SetOverwrite(bool on);
  virtual bool IsOverwrite();
  virtual void SetReceiverTimeNaming(bool on);
  virtual bool IsReceiverTimeNaming();
  virtual void SetReceiverModel(WQRM::ReceiverModelPtr model);
  virtual void SetMessageList(const MessageList& list);
  virtual MessageList GetMessageList();
  virtual void SetEventMarks(const std::vector<std::string>& marks);
  virtual void AddEventMarks(const std::vector<std::string>& marks);
  virtual void ClearEventMarks();
  // False with an empty message list; true without a model, but then no file is opened.
  virtual bool Start();
  // The writer has an open file.
  virtual bool IsLogging();
  virtual void Stop(bool sendDm);
  virtual void SetLogLineCallback(LogLineCallback callback);
  virtual void SetFileClosedCallback(FileClosedCallback callback);
  virtual void SetFileNameProvider(FileNameProvider provider);
  virtual void SetFileName(const std::wstring& name);
  // Seconds of board time per file; -1: one file for the whole recording.
  virtual void SetRotationPeriod(int seconds);
  virtual int GetRotationPeriod();
  virtual void SetEpochInterval(double seconds);
  virtual double GetEpochInterval();
  // The bytes of the current file only.
  virtual std::int64_t GetBytesWritten();
  virtual int GetMessageCount();
  virtual int GetEpochCount();
  virtual int GetMessagesPerEpoch();
  virtual std::wstring GetFileName();
  virtual std::wstring GetLogFolder();
  virtual void SetDataTimeout(int ms);
  // False while a file is open and the port has been silent for longer than the data time-out.
  virtual bool IsDataFlowing();

  // A switch to the next file is queued or running on the worker.
  bool IsRotating();
  // The board's date and time of day last taken by the rotation clock (time tracking on only). Read
  // under the clock's lock, so once it shows an epoch's time, a switch that epoch completed is
  // already queued and IsRotating tells it.
  SYSTEMTIME GetReceiverTime();

  // "~name.tmp" beside `path`, in place of its extension.
  static std::wstring TemporaryName(const std::wstring& path);
  // Files a crash left with their temporary names in `folder` get the final form back
  // ("~name.tmp" -> "name" + `extension`) unless that name is taken; answers how many.
  static int RecoverTemporaryFiles(const std::wstring& folder, const std::wstring& extension);

 private:
  void ReconfigureLocked();
  void BeginFileLocked();
  void OpenNextFileLocked();
  void StopLocked(bool sendDm);
  std::wstring FinalNameLocked();
  void OnRotation();
  void RotateNow();
  void WriteLine(const std::string& line);
  void LogLine(const char* what);

  std::recursive_mutex lock_;
  std::shared_ptr<Util::CommandHandler> worker_;
  WQRM::ReceiverModelPtr model_;
  MessageList messages_;
  WQRM::RawDataFileWriter writer_;
  WQRM::LogRotationClock clock_;
  std::wstring fileName_;
  std::wstring defaultFileName_;
  std::vector<std::string> enableLines_;
  std::string eventLine_;
  bool receiverTimeNaming_ = true;
  bool overwrite_ = true;
  int fileIndex_ = 0;
  int firstFileIndex_ = 0;
  std::vector<std::string> eventMarks_;
  LogLineCallback logLine_;
  FileClosedCallback fileClosed_;
  FileNameProvider nameProvider_;
  int dataTimeout_ = 0;
  int dataTimeoutOverride_ = 0;
  std::atomic<bool> timeTracking_{false}, counting_{false};
};

}  // namespace Gnss
