/*
 * Runs a measurement through the snapshot reader: StartReading prepares the board, ReadSnapshot
 * starts the data, and IsReading must then be polled, since that poll also finishes the reading.
 * Refresh does the same in one blocking call.
 */
#include "Spectrum/Reading/IFSpectrum.h"

#include "Utils/Logging/Log.h"

namespace WQRM {

IFSpectrum::IFSpectrum(ReceiverModelPtr model, std::shared_ptr<ISpectrumRadioStates> radios,
                       IFSpectrumListener::ClockMs clock)
    : reader_(std::make_shared<IFSpectrumSnapshotReader>(std::move(model), std::move(radios), std::move(clock))) {}

bool IFSpectrum::StartReading(const std::wstring& cableType, double cableLength) {
  if (reader_->GetAveragesNumber() < 1) return false;
  reader_->SetCableType(cableType);
  reader_->SetCableLength(cableLength);
  return reader_->PrepareReading();
}

bool IFSpectrum::IsReading() {
  if (reader_->IsReading()) return true;
  // Replaces an earlier measurement's snapshot even when the reader has null, so after a failed
  // reading IsValid cannot answer from old data.
  snapshot_ = reader_->GetSnapshot();
  return false;
}

bool IFSpectrum::IsValid() { return snapshot_ && snapshot_->Validate(); }

const std::wstring& IFSpectrum::GetStatusText() const {
  // Static because the method returns a reference, which has to outlive the call.
  static const std::wstring kNone;
  if (!reader_->GetErrorText().empty()) return reader_->GetErrorText();
  return snapshot_ ? snapshot_->GetErrorText() : kNone;
}

void IFSpectrum::GetBands(std::vector<EFrequencyBand>& bands) const {
  bands.clear();
  if (snapshot_) snapshot_->GetDisplayableBands(bands);
}

bool IFSpectrum::Refresh(const std::wstring& cableType, double cableLength) {
  if (Util::IsLoggingEnabled()) Util::Log("IFSpectrum::Refresh()", true, Util::LogGnssReceiver);
  // The order matters: StartReading makes the listener without which ReadSpectrumSnapshot refuses.
  if (!StartReading(cableType, cableLength) || !reader_->ReadSpectrumSnapshot()) return false;
  while (reader_->IsReading()) sleeper_->SleepMs(kRefreshPollMs);
  snapshot_ = reader_->GetSnapshot();
  return IsValid();
}

}  // namespace WQRM
