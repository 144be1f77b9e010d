#pragma once
// The traffic log of one receiver port, switched from settings: the bytes written to the board
// (input), the bytes read from it (output), both into "<data folder>/<prefix>gnss_data.log", and
// the port's unrecognised bytes into "gnss_unknown_data.log" in the program folder.

#include <functional>
#include <memory>
#include <string>

#include "Devices/GnssReceiver/GnssDataListener.h"
#include "Devices/GnssReceiver/RawDataFileWriter.h"
#include "ReceiverConnection/IReceiverModel.h"

namespace WQRM {

class ReceiverModelLogger {
 public:
  ReceiverModelLogger() = default;
  virtual ~ReceiverModelLogger();
  ReceiverModelLogger(const ReceiverModelLogger&) = delete;
  ReceiverModelLogger& operator=(const ReceiverModelLogger&) = delete;

  void SetModel(ReceiverModelPtr model) { model_ = std::move(model); }
  void SetReceiverModel(ReceiverModelPtr model) { SetModel(std::move(model)); }
  ReceiverModelPtr GetModel() const { return model_; }
  // Used the next time the file is opened.
  void SetPrefix(const std::string& prefix) { prefix_ = prefix; }
  const std::string& GetPrefix() const { return prefix_; }
  void SetLogInput(bool on);
  void SetLogOutput(bool on);
  void SetLogUnknownData(bool on);
  void EnableUnknownDataLog(bool enable) { SetLogUnknownData(enable); }
  void SetUseDebugPort(bool on);

  // The open traffic file's writer; null while neither direction is logged.
  RawDataFileWriter* GetWriter() { return writer_.get(); }
  GnssDataListener* GetUnknownDataListener() { return unknown_.get(); }
  std::string LogFilePath() const;

 private:
  // Stores the flag; detaches the writer from that direction, then attaches it when on.
  void SwitchDirection(bool& flag, bool on, const std::function<void(bool attach)>& listen);
  void OpenWriter();
  void DropWriterIfIdle();

  ReceiverModelPtr model_;
  std::unique_ptr<GnssDataListener> unknown_;
  std::unique_ptr<RawDataFileWriter> writer_;
  bool logInput_ = false;
  bool logOutput_ = false;
  bool useDebugPort_ = false;
  std::string prefix_;
};

}  // namespace WQRM
