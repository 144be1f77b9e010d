#pragma once
// The survey's front to raw-data recording: kind 0 records into file a of the board's memory,
// kind 1 the raw-data port's bytes onto the storage card. One recorder per kind lives from the
// first request for it until its recording is stopped. Also the way the engine statistics screen
// reaches the RTK flag counting, which the RTK engine state owns.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ReceiverConnection/IReceiverModel.h"
#include "ReceiverServices/KezRtkFlagsListener.h"
#include "ReceiverServices/Recording/CycleSlipCapture.h"
#include "ReceiverServices/Recording/GnssDataRecorderBase.h"

namespace WQRM {

class RtkMultiEngine;
class WQReceiver;

class DataRecorder {
 public:
  enum Kind : int { ReceiverMemory = 0, ControllerDisk = 1 };
  // The receiver model of a port number (0 command, 1 raw data).
  using ModelSource = std::function<ReceiverModelPtr(int)>;

  DataRecorder(ModelSource models, RtkMultiEngine* engines, std::function<std::int64_t()> nowMs = {});
  // Over the receiver object's ports and its RTK engine state.
  explicit DataRecorder(WQReceiver& receiver);
  virtual ~DataRecorder();
  DataRecorder(const DataRecorder&) = delete;
  DataRecorder& operator=(const DataRecorder&) = delete;

  bool StartDataRecording(const std::wstring& name, bool useCurrentMessages, double period, int rotationPeriod,
                          const std::vector<std::string>& eventTexts, int kind);
  void StopDataRecording(int kind);
  std::int32_t GetFileSize(int kind);
  // 2147483647 while there is no count.
  std::int32_t GetEpochCount(int kind);
  // The period the running recording of the kind was started with; 2147483647 when none runs.
  double GetRecordingPeriod(int kind) const;
  // The kind's recorder, made when missing; null for a kind without one.
  std::shared_ptr<GnssDataRecorderBase> GetRecorder(int kind);
  bool HasRecorder(int kind) const { return recorders_.count(kind) != 0; }

  // Told of every recording file that closes: kind 0 with the board file's name (when the
  // recording stops: its one file, or every closed file of a rotating one that carries its
  // prefix, in name order), kind 1 with the card file's path (at each rotation and stop).
  // The pieces of a rotating board recording cost a file-list exchange with the board at the
  // stop; it takes place only while `wanted` answers true (no `wanted`: whenever a hook is set).
  using FileClosedHook = std::function<void(int kind, const std::wstring& file)>;
  void SetFileClosedHook(FileClosedHook hook, std::function<bool()> wanted = {});

  // The board's cycle-slip lines on the command port (CycleSlipCapture): Start makes a capture
  // when none runs (false when the board is not connected or refuses), Restart empties the
  // records and asks the board for the lines, Stop ends it.
  bool StartCycleSlipCapture();
  bool RestartCycleSlipCapture();
  void GetCycleSlipRecords(std::vector<CycleSlipRecord>& out);
  void StopCycleSlipCapture();
  bool IsCycleSlipCaptureRunning() const { return cycleSlips_ != nullptr; }

  bool EnableRtkFlagStatistics(bool on);
  bool GetRtkFlagTotals(std::vector<EngineFlagCounters>& out);
  void ResetRtkFlagStatistics();

 private:
  void TellRotatedBoardFiles(const std::string& prefix);

  ModelSource models_;
  RtkMultiEngine* engines_;
  std::function<std::int64_t()> nowMs_;
  std::map<std::int32_t, std::shared_ptr<GnssDataRecorderBase>> recorders_;
  std::map<std::int32_t, double> periods_;
  std::map<std::int32_t, std::wstring> boardFiles_;
  // The name prefix of a rotating board recording, by kind.
  std::map<std::int32_t, std::string> rotationPrefixes_;
  // Shared with the card recorders' loggers, which call it on their rotation worker.
  struct ClosedFiles {
    std::mutex lock;
    FileClosedHook hook;
    std::function<bool()> wanted;
    void Tell(int kind, const std::wstring& file);
    bool Wanted();
  };
  std::shared_ptr<ClosedFiles> fileClosed_ = std::make_shared<ClosedFiles>();
  std::unique_ptr<CycleSlipCapture> cycleSlips_;
};

}  // namespace WQRM
