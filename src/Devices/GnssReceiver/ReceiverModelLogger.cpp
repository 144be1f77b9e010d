/*
 * Connects file writers to a receiver model's traffic and takes them off again. Both directions
 * share one writer, made when a direction is switched on and destroyed once both flags are off.
 * The model has to be set before switching: without it only the direction's flag is stored and
 * nothing is attached.
 */
#include "Devices/GnssReceiver/ReceiverModelLogger.h"

#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace WQRM {

// The model was given raw pointers, so they are withdrawn before the members that own the
// listeners are destroyed.
ReceiverModelLogger::~ReceiverModelLogger() {
  if (model_ && writer_) {
    model_->RemoveInputListener(writer_.get());
    model_->RemoveOutputListener(writer_.get());
  }
  if (model_ && unknown_) model_->SetDropCallback(nullptr);
}

std::string ReceiverModelLogger::LogFilePath() const {
  // With the prefix "cmd_" the name becomes "cmd_gnss_data.log" in the data directory.
  return Util::WideToUtf8(Util::GetDataDirectory()) + "/" + prefix_ + "gnss_data.log";
}

void ReceiverModelLogger::OpenWriter() {
  if (writer_) return;
  // Not truncating: an existing log is continued.
  writer_ = std::make_unique<RawDataFileWriter>(LogFilePath(), false);
  writer_->SetEchoToTrace(useDebugPort_);
}

void ReceiverModelLogger::DropWriterIfIdle() {
  if (writer_ && !logInput_ && !logOutput_) writer_.reset();
}

void ReceiverModelLogger::SwitchDirection(bool& flag, bool on, const std::function<void(bool attach)>& listen) {
  flag = on;
  if (!model_) return;
  // Detaching first keeps a repeated switch-on from adding the same writer twice. It also has to
  // precede DropWriterIfIdle, which may destroy the writer.
  if (writer_) listen(false);
  if (on) {
    OpenWriter();
    listen(true);
  }
  DropWriterIfIdle();
}

void ReceiverModelLogger::SetLogInput(bool on) {
  SwitchDirection(logInput_, on, [this](bool attach) {
    attach ? model_->AddInputListener(writer_.get()) : model_->RemoveInputListener(writer_.get());
  });
}

void ReceiverModelLogger::SetLogOutput(bool on) {
  SwitchDirection(logOutput_, on, [this](bool attach) {
    attach ? model_->AddOutputListener(writer_.get()) : model_->RemoveOutputListener(writer_.get());
  });
}

void ReceiverModelLogger::SetLogUnknownData(bool on) {
  if (!model_) return;
  if (unknown_) {
    // The callback is cleared before its listener is destroyed, so the model is not left with a
    // dangling pointer.
    model_->SetDropCallback(nullptr);
    unknown_.reset();
  }
  if (on) {
    unknown_ = std::make_unique<GnssDataListener>("gnss_unknown_data.log");
    model_->SetDropCallback(unknown_.get());
  }
}

void ReceiverModelLogger::SetUseDebugPort(bool on) {
  useDebugPort_ = on;
  if (writer_) writer_->SetEchoToTrace(on);
}

}  // namespace WQRM
