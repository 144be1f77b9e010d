#pragma once
// One IF spectrum measurement of the board with the state that explains it: the sample
// collection, a record per band, the conditions it was taken under (antenna input, anti-jamming
// and radio flags, ASIC frequency, averaging, AGC, cable) and the validity text. Made empty by the
// reader, filled while the measurement runs, then only read through shared handles.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "SpectrumModel/BandSpectrumResult.h"
#include "SpectrumModel/SpectrumData.h"
#include "Utils/Time/SystemTime.h"

namespace WQRM {

class IFSpectrumSnapshot {
 public:
  // Conditions that may disturb the spectrum, each one bit with a letter in FlagsText.
  enum Flag : int {
    PoweredDevice2 = 1,  // C: the communication board is powered
    Module2 = 2,         // B: radio 2 is on
    Module2Again = 4,    // W: radio 2 is on
    Module1 = 8,         // G: radio 1 is on
    AntiJamming = 16,    // I: the receiver's anti-jamming mode is on
    Module0 = 32,        // U: radio 0 is on
  };

  // Makes the snapshot a holder of the collection (dropping an earlier one) and empties the
  // error text.
  void SetSpectrumCollection(const SpectrumCollectionPtr& collection);
  const SpectrumCollectionPtr& GetSpectrumCollection() const { return collection_; }

  // Each creates the band's record (all values absent) when it is missing.
  void SetAgcMean(EFrequencyBand band, double value) { Record(band).AgcMean = value; }
  void SetInterferenceMagnitude(EFrequencyBand band, double value) {
    Record(band).InterferenceMagnitude = value;
  }
  void SetAgcRms(EFrequencyBand band, double value) { Record(band).AgcRms = value; }
  void SetAntennaCorrection(EFrequencyBand band, double value) { Record(band).AntennaCorrection = value; }
  void SetSpectrumMean(EFrequencyBand band, double value) { Record(band).SpectrumMean = value; }
  void SetCableLoss(EFrequencyBand band, double value) { Record(band).CableLoss = value; }
  void SetFrequencyRange(EFrequencyBand band, const BandSpectrumResult::Range& range) {
    Record(band).FrequencyRange = range;
  }
  void SetScanRange(EFrequencyBand band, const BandSpectrumResult::Range& range) {
    Record(band).ScanRange = range;
  }

  // The same setters by the names of the level figures they hold.
  void SetLevelCorrection(EFrequencyBand band, double value) { SetInterferenceMagnitude(band, value); }
  void SetInputGain(EFrequencyBand band, double value) { SetAntennaCorrection(band, value); }
  void SetMeanLevel(EFrequencyBand band, double value) { SetSpectrumMean(band, value); }
  void SetSecondRange(EFrequencyBand band, float first, float second) { SetScanRange(band, {first, second}); }
  void SetFrequencyRange(EFrequencyBand band, float first, float second) { SetFrequencyRange(band, {first, second}); }
  // NaN when the band has no record.
  double GetAgcMean(EFrequencyBand band) const;
  double GetInterferenceMagnitude(EFrequencyBand band) const;
  double GetAgcRms(EFrequencyBand band) const;
  double GetAntennaCorrection(EFrequencyBand band) const;
  double GetSpectrumMean(EFrequencyBand band) const;
  double GetCableLoss(EFrequencyBand band) const;
  // False, out untouched, when the band has no record.
  bool GetFrequencyRange(EFrequencyBand band, BandSpectrumResult::Range& out) const;
  bool GetScanRange(EFrequencyBand band, BandSpectrumResult::Range& out) const;
  bool GetFrequencyRange(EFrequencyBand band, float& first, float& second) const;
  bool GetSecondRange(EFrequencyBand band, float& first, float& second) const;
  bool HasFrequencyRange(EFrequencyBand band) const;
  bool HasValidAgcMean(EFrequencyBand band) const;
  const BandSpectrumResult* GetResult(EFrequencyBand band) const;

  // Null without a collection or without the band.
  const Gnss::Spectrum::SpectrumData* GetSpectrumData(EFrequencyBand band) const;
  // Bands of the collection, ascending, whose range has two different ends and which hold samples.
  void GetDisplayableBands(std::vector<EFrequencyBand>& bands) const;
  int GetSampleCount() const { return CountSamples(collection_); }

  // On adds the bit; off removes it only when it is set.
  void SetFlag(int bit, bool on) { flags = on ? (flags | bit) : (flags & ~bit); }
  bool HasFlag(int bit) const { return (flags & bit) != 0; }
  int GetFlags() const { return flags; }

  // "2012-03-05 09:07": the year as it is, the rest with two digits.
  void SetMeasurementTime(int year, int month, int day, int hour, int minute);
  const std::wstring& GetMeasurementTime() const { return measurementTime_; }

  // The receiver's last position record when the reading started (its time dates the measurement).
  void SetPosition(const SYSTEMTIME& position) { position_ = position; }
  const SYSTEMTIME& GetPosition() const { return position_; }
  void SetInternalAntenna(bool value) { internalAntenna = value; }
  bool IsInternalAntenna() const { return internalAntenna; }
  void SetAsicFrequency(double value) { asicFrequency = value; }
  double GetAsicFrequency() const { return asicFrequency; }
  void SetAveragesCount(int value) { averagingCount = value; }
  int GetAveragesCount() const { return averagingCount; }
  void SetAgcPercent(int value) { agcPercent_ = value; }
  int GetAgcPercent() const { return agcPercent_; }
  void SetCableLength(double value) { cableLength_ = value; }
  double GetCableLength() const { return cableLength_; }
  void SetCableType(const std::wstring& value) { cableType_ = value; }
  const std::wstring& GetCableType() const { return cableType_; }
  void SetReceivedPercentage(double value) { receivedPercentage_ = value; }
  double GetReceivedPercentage() const { return receivedPercentage_; }
  const std::wstring& GetErrorText() const { return errorText_; }

  // At least one band with an AGC mean of 1e-9 or more. Without a collection false (text
  // unchanged); with one but no such band false and the text "invalid data".
  bool Validate();
  // "I- U- C+ B+ W+ G-".
  std::wstring FlagsText() const;
  // "35%, 24, I- U- C+ B- W- G-": AGC percent, ASIC frequency, flags.
  std::wstring DescribeSettings() const;

  // Written by the receiver steps of the reader directly.
  int flags = 0;
  bool internalAntenna = true;
  double asicFrequency = 0;
  int averagingCount = 0;
  std::wstring name;
  std::int64_t frequency = 0;

 private:
  BandSpectrumResult& Record(EFrequencyBand band) { return results_[band]; }

  SpectrumCollectionPtr collection_;
  std::map<EFrequencyBand, BandSpectrumResult> results_;
  std::wstring measurementTime_;
  SYSTEMTIME position_{};
  int agcPercent_ = 0;
  double cableLength_ = 0;
  std::wstring cableType_;
  std::wstring errorText_;
  double receivedPercentage_ = 0;
};

}  // namespace WQRM
