#pragma once
// The per-port record that every object of one receiver port reads from its own thread: the
// program's own model parameters ("/mpar/..."), whether the reading thread is in its data mode,
// the download pause and overflow flags and the last transfer text. Each value has its own lock.
// The record is also the port's pole settings and owns the port's epoch source, so every epoch of
// this port is bound to this receiver and to nobody else's.

#include <mutex>
#include <string>

#include "ReceiverData/Epochs/EpochSource.h"
#include "ReceiverData/Epochs/IPoleSettings.h"

namespace WQRM {

class ReceiverLink;

template <class T>
class Guarded {
 public:
  explicit Guarded(T initial) : value_(std::move(initial)) {}
  T Get() const {
    std::lock_guard<std::mutex> guard(lock_);
    return value_;
  }
  void Set(T value) {
    std::lock_guard<std::mutex> guard(lock_);
    value_ = std::move(value);
  }

 private:
  mutable std::mutex lock_;
  T value_;
};

class ReceiverModelState : public IPoleSettings {
 public:
  ReceiverModelState();
  ~ReceiverModelState() override = default;
  ReceiverModelState(const ReceiverModelState&) = delete;
  ReceiverModelState& operator=(const ReceiverModelState&) = delete;

  // "/mpar/ant/height", metres.
  double GetAntennaHeight() const override { return antennaHeight_.Get(); }
  void SetAntennaHeight(double metres) { antennaHeight_.Set(metres); }
  // "/mpar/pos/orient": the program's own switch for the tilt correction of positions (not the
  // receiver's parameter "pos/orient").
  bool GetOrientation() const override { return orientation_.Get(); }
  void SetOrientation(bool on) { orientation_.Set(on); }
  // "/mpar/io/indata/usage": received data is used.
  bool GetInputUsage() const { return inputUsage_.Get(); }
  void SetInputUsage(bool on) { inputUsage_.Set(on); }
  // "/mpar/io/outdata/usage": the program may send to the port.
  bool GetOutputUsage() const { return outputUsage_.Get(); }
  void SetOutputUsage(bool on) { outputUsage_.Set(on); }
  // True while the reading thread reads in its data mode (2).
  bool GetNormalReading() const { return normalReading_.Get(); }
  void SetNormalReading(bool on) { normalReading_.Set(on); }
  bool GetDataMode() const { return GetNormalReading(); }
  void SetDataMode(bool on) { SetNormalReading(on); }
  // "/mpar/par_reader/freeze": the parameter reader sends nothing while set.
  bool GetReaderFreeze() const { return readerFreeze_.Get(); }
  void SetReaderFreeze(bool on) { readerFreeze_.Set(on); }
  // Set while a download's reader has more waiting than it takes (above 1 MiB); the download
  // holds back meanwhile. Both names are the one value.
  bool GetStreamOverflow() const { return streamOverflow_.Get(); }
  void SetStreamOverflow(bool on) { streamOverflow_.Set(on); }
  bool GetDownloadPause() const { return GetStreamOverflow(); }
  void SetDownloadPause(bool on) { SetStreamOverflow(on); }
  // The last status text of a file transfer ("get timeout", "No connection", the board's error).
  std::string GetTransferMessage() const { return transferMessage_.Get(); }
  void SetTransferMessage(const std::string& text) { transferMessage_.Set(text); }
  std::string GetDownloadError() const { return GetTransferMessage(); }
  void SetDownloadError(const std::string& text) { SetTransferMessage(text); }

  // Output usage and data mode.
  bool CanSend() const;
  bool IsReadyForOutput() const { return CanSend(); }
  // Output usage, data mode and input usage.
  bool CanCommand() const;
  // The parameter reader may poll: the link is connected, the reader is not frozen and commands
  // are allowed.
  bool IsParameterReadable(const ReceiverLink& link) const;
  // A "/mpar/..." path with its value text; other paths change nothing. Heights that are not
  // numbers become NaN; the switches are on only for "1" and "+1".
  void SetModelParameter(const std::string& path, const std::string& value);

  EpochSource& GetEpochSource() { return epochSource_; }

 private:
  Guarded<double> antennaHeight_{0.0};
  Guarded<bool> inputUsage_{true};
  Guarded<bool> outputUsage_{true};
  Guarded<bool> normalReading_{true};
  Guarded<bool> orientation_{true};
  Guarded<bool> readerFreeze_{false};
  Guarded<bool> streamOverflow_{false};
  Guarded<std::string> transferMessage_{std::string()};
  EpochSource epochSource_;
};

using ModelParameters = ReceiverModelState;

}  // namespace WQRM
