/*
 * Keeps one measurement as two parallel stores: the sample collection and a map of per-band
 * records, which the setters fill independently. Nearly every query on a record goes through
 * GetResult, whose null answer becomes NaN or false in the callers. A band can therefore have
 * samples without a record or the reverse, and GetDisplayableBands asks for both. Validate judges
 * the records but needs a collection to be set first.
 */
#include "SpectrumModel/IFSpectrumSnapshot.h"

#include <cmath>
#include <cstdio>

#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

namespace WQRM {
namespace {

constexpr double kSmallestLevel = 1e-9;
constexpr int kSnapshotLogCategory = 5;

}  // namespace

// Replaces only the samples and the error text; band records, flags and conditions stay as they
// are.
void IFSpectrumSnapshot::SetSpectrumCollection(const SpectrumCollectionPtr& collection) {
  Util::Log("IFSpectrumSnapshot::SetSpectrumCollection", true, kSnapshotLogCategory);
  collection_ = collection;
  errorText_.clear();
}

// The pointer leads into the results map: it stays valid while further bands are added, and later
// setter calls for the band show through it.
const BandSpectrumResult* IFSpectrumSnapshot::GetResult(EFrequencyBand band) const {
  const auto found = results_.find(band);
  return found == results_.end() ? nullptr : &found->second;
}

// Name is pasted into the getter's name and also used as the field's name, so a field renamed in
// BandSpectrumResult needs its getter renamed as well.
#define YQ_BAND_VALUE(Name)                                         \
  double IFSpectrumSnapshot::Get##Name(EFrequencyBand band) const { \
    const BandSpectrumResult* result = GetResult(band);             \
    return result ? result->Name : BandSpectrumResult::kAbsent;     \
  }
YQ_BAND_VALUE(AgcMean)
YQ_BAND_VALUE(InterferenceMagnitude)
YQ_BAND_VALUE(AgcRms)
YQ_BAND_VALUE(AntennaCorrection)
YQ_BAND_VALUE(SpectrumMean)
YQ_BAND_VALUE(CableLoss)
#undef YQ_BAND_VALUE

bool IFSpectrumSnapshot::GetFrequencyRange(EFrequencyBand band, BandSpectrumResult::Range& out) const {
  const BandSpectrumResult* result = GetResult(band);
  if (!result) return false;
  out = result->FrequencyRange;
  return true;
}

bool IFSpectrumSnapshot::GetScanRange(EFrequencyBand band, BandSpectrumResult::Range& out) const {
  const BandSpectrumResult* result = GetResult(band);
  if (!result) return false;
  out = result->ScanRange;
  return true;
}

bool IFSpectrumSnapshot::HasFrequencyRange(EFrequencyBand band) const {
  const BandSpectrumResult* result = GetResult(band);
  // A fresh record holds 0 to 0, so equal ends also mean that no range was set.
  return result && result->FrequencyRange.first != result->FrequencyRange.second;
}

bool IFSpectrumSnapshot::HasValidAgcMean(EFrequencyBand band) const {
  const BandSpectrumResult* result = GetResult(band);
  return result && !std::isnan(result->AgcMean) && result->AgcMean >= kSmallestLevel;
}

const Gnss::Spectrum::SpectrumData* IFSpectrumSnapshot::GetSpectrumData(EFrequencyBand band) const {
  if (!collection_) return nullptr;
  const auto found = collection_->find(band);
  return found == collection_->end() ? nullptr : &found->second;
}

void IFSpectrumSnapshot::GetDisplayableBands(std::vector<EFrequencyBand>& bands) const {
  bands.clear();
  if (!collection_) return;
  // HasFrequencyRange is false for a band without a record, so samples alone do not make a band
  // displayable.
  for (const auto& [band, data] : *collection_)
    if (HasFrequencyRange(band) && data.Size() > 0) bands.push_back(band);
}

bool IFSpectrumSnapshot::GetFrequencyRange(EFrequencyBand band, float& first, float& second) const {
  BandSpectrumResult::Range range;
  // Reads into a local pair first, so the caller's two floats change only on success.
  if (!GetFrequencyRange(band, range)) return false;
  first = range.first;
  second = range.second;
  return true;
}

bool IFSpectrumSnapshot::GetSecondRange(EFrequencyBand band, float& first, float& second) const {
  BandSpectrumResult::Range range;
  if (!GetScanRange(band, range)) return false;
  first = range.first;
  second = range.second;
  return true;
}

void IFSpectrumSnapshot::SetMeasurementTime(int year, int month, int day, int hour, int minute) {
  wchar_t text[64];
  std::swprintf(text, sizeof text / sizeof text[0], L"%d-%02d-%02d %02d:%02d", year, month, day, hour,
                minute);
  measurementTime_ = text;
}

// One usable band is enough. Success leaves the error text as it is; SetSpectrumCollection is what
// empties it.
bool IFSpectrumSnapshot::Validate() {
  if (!collection_) return false;
  for (int band = Gnss::FrequencyBand::kFirstBand; band <= Gnss::FrequencyBand::kLastBand; ++band)
    if (HasValidAgcMean(static_cast<EFrequencyBand>(band))) return true;
  errorText_ = L"invalid data";
  return false;
}

std::wstring IFSpectrumSnapshot::FlagsText() const {
  // The array order is the order of the letters in the text, independent of the bit values. Flags
  // 24 (16 + 8) give "I+ U- C- B- W- G+".
  static const std::pair<int, wchar_t> letters[] = {{AntiJamming, L'I'},    {Module0, L'U'},
                                                    {PoweredDevice2, L'C'}, {Module2, L'B'},
                                                    {Module2Again, L'W'},   {Module1, L'G'}};
  std::wstring text;
  for (const auto& [bit, letter] : letters) {
    if (!text.empty()) text += L' ';
    text += letter;
    text += HasFlag(bit) ? L'+' : L'-';
  }
  return text;
}

std::wstring IFSpectrumSnapshot::DescribeSettings() const {
  return std::to_wstring(agcPercent_) + L"%, " + Util::ToWString(asicFrequency) + L", " + FlagsText();
}

}  // namespace WQRM
