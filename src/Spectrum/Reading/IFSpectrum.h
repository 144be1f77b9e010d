#pragma once
// One IF spectrum measurement for the rest of the program, over its own snapshot reader: polled
// step by step (the environment analysis) or taken whole by the blocking Refresh, and the last
// finished snapshot the screens read.

#include <memory>
#include <string>
#include <vector>

#include "SpectrumModel/HarmonicMarkers.h"
#include "Spectrum/Reading/IFSpectrumSnapshotReader.h"
#include "Utils/Time/Sleeper.h"

namespace WQRM {

class IFSpectrum {
 public:
  static constexpr int kRefreshPollMs = 1000;

  explicit IFSpectrum(ReceiverModelPtr model, std::shared_ptr<ISpectrumRadioStates> radios = {},
                      IFSpectrumListener::ClockMs clock = {});

  // The receiver's snapshot of an earlier measurement.
  void SetSnapshot(std::shared_ptr<IFSpectrumSnapshot> snapshot) { snapshot_ = std::move(snapshot); }
  void SetAveragesNumber(int value) { reader_->SetAveragesNumber(value); }
  // False, cable values untouched, with fewer than one average.
  bool StartReading(const std::wstring& cableType, double cableLength);
  bool ReadSnapshot() { return reader_->ReadSpectrumSnapshot(); }
  // False once the reading has ended; from then on the snapshot is the reader's.
  bool IsReading();
  double GetProgress() const { return reader_->GetProgress(); }
  bool IsValid();
  // The reader's error first, then the snapshot's text, else empty.
  const std::wstring& GetStatusText() const;
  void GetBands(std::vector<EFrequencyBand>& bands) const;
  std::shared_ptr<IFSpectrumSnapshot> GetSnapshot() const { return snapshot_; }
  bool HasSpectrum() const { return snapshot_ && snapshot_->GetSpectrumCollection(); }
  bool HasSpectrumData() const { return HasSpectrum(); }
  // The harmonic frequencies the spectrum screen marks (its graph data fills them).
  HarmonicMarkers& GetHarmonicMarkers() { return harmonics_; }

  // A whole measurement, blocking its caller in steps of kRefreshPollMs until the reader reports
  // the end (which the listener's stall time-out guarantees). Never on the GUI thread: the
  // screens read the last snapshot instead.
  bool Refresh(const std::wstring& cableType, double cableLength);
  void SetSleeper(Util::ISleeper* sleeper) { sleeper_ = sleeper ? sleeper : &Util::DefaultSleeper(); }

  IFSpectrumSnapshotReader& GetReader() { return *reader_; }

 private:
  std::shared_ptr<IFSpectrumSnapshotReader> reader_;
  std::shared_ptr<IFSpectrumSnapshot> snapshot_;
  Util::ISleeper* sleeper_ = &Util::DefaultSleeper();
  HarmonicMarkers harmonics_;
};

using IFSpectrumPtr = std::shared_ptr<IFSpectrum>;

}  // namespace WQRM
