/*
 * Runs two measurements over one receiver, each started and then polled until the poll returns
 * false, and hands the outcome to the receiver's two kept-data slots. A GNSS run publishes at each
 * poll, a spectrum only after its reading has ended; an incomplete run or an invalid spectrum is
 * withdrawn again. Describe reads just those slots, so it reports what was kept last, even by
 * another analysis.
 */
#include "Spectrum/Environment/EnvironmentAnalysis.h"

#include "Devices/GnssReceiver/WQReceiver.h"
#include "ReceiverServices/Analysis/ReceiverAnalysisCreation.h"

namespace WQRM {
EnvironmentAnalysis::EnvironmentAnalysis(WQReceiver& receiver, std::shared_ptr<ISpectrumRadioStates> radios)
    : receiver_(receiver), radios_(std::move(radios)) {}

// The receiver keeps both results as opaque data; these four are their only writers and readers.
std::shared_ptr<IFSpectrumSnapshot> EnvironmentAnalysis::GetLastSpectrumSnapshot() const {
  // The cast checks no type, so whatever is kept in this slot must really be an
  // IFSpectrumSnapshot. An empty slot gives null.
  return std::static_pointer_cast<IFSpectrumSnapshot>(receiver_.GetKeptSpectrumData());
}

std::shared_ptr<GnssAnalysisSnapshot> EnvironmentAnalysis::GetLastGnssSnapshot() const {
  return std::static_pointer_cast<GnssAnalysisSnapshot>(receiver_.GetKeptAnalysisData());
}

void EnvironmentAnalysis::SetLastSpectrumSnapshot(std::shared_ptr<IFSpectrumSnapshot> snapshot) {
  receiver_.KeepSpectrumData(std::move(snapshot));
}

void EnvironmentAnalysis::SetLastGnssSnapshot(std::shared_ptr<GnssAnalysisSnapshot> snapshot) {
  receiver_.KeepAnalysisData(std::move(snapshot));
}

// Empties the receiver's slots but leaves gnss_ and spectrum_ alone, so the next poll of a run can
// fill its slot again.
void EnvironmentAnalysis::ClearResults() {
  SetLastGnssSnapshot(nullptr);
  SetLastSpectrumSnapshot(nullptr);
}

bool EnvironmentAnalysis::StartGnssAnalysis(int epochs, int elevationMask) {
  // The receiver's own analysis starts from the snapshot the last measurement kept, which stays
  // published until this run has one of its own.
  gnss_ = receiver_.CreateGnssAnalysis();
  if (!receiver_.IsPortConnected(Command)) return false;
  gnss_->SetEpochTarget(epochs);
  const std::string mask = std::to_string(elevationMask);
  receiver_.GetReceiverModel(Command)->SetParameter("/par/lock/elm", mask.c_str(), 3000, nullptr);
  gnss_->SetElevationMask(elevationMask);
  if (!gnss_->Start()) return false;
  // Cleared only after a successful start: a refused one, such as a target of 0 epochs, leaves the
  // earlier result in place. The first poll fills the slot again from the analysis, with the kept
  // snapshot if no epoch has come yet.
  SetLastGnssSnapshot(nullptr);
  return true;
}

bool EnvironmentAnalysis::PollGnssAnalysis() {
  if (!gnss_) return false;
  const bool running = gnss_->Continue();
  SetLastGnssSnapshot(gnss_->GetSnapshot());
  // The run ended before its epoch target, so the partial snapshot just published is taken back.
  if (!running && !gnss_->IsComplete()) SetLastGnssSnapshot(nullptr);
  return running;
}

int EnvironmentAnalysis::GetGnssEpochCount() const {
  return gnss_ ? gnss_->GetStatistics().GetEpochCount() : 0;
}

bool EnvironmentAnalysis::StartSpectrumAnalysis(int samplesCount, const std::wstring& cableType, double cableLength) {
  spectrum_ = std::make_shared<IFSpectrum>(receiver_.GetReceiverModel(Command), radios_, clock_);
  // Must come before the slot is cleared below: the new driver answers with the earlier snapshot
  // until its own reading ends.
  if (auto last = GetLastSpectrumSnapshot()) spectrum_->SetSnapshot(last);
  spectrum_->SetAveragesNumber(samplesCount);
  SetLastSpectrumSnapshot(nullptr);
  return spectrum_->StartReading(cableType, cableLength);
}

bool EnvironmentAnalysis::ReadSpectrumSnapshot() { return spectrum_ && spectrum_->ReadSnapshot(); }

bool EnvironmentAnalysis::PollSpectrumAnalysis() {
  if (!spectrum_) return false;
  if (spectrum_->IsReading()) return true;
  // IsReading has just moved the reader's finished snapshot into the driver, so GetSnapshot must
  // follow it.
  SetLastSpectrumSnapshot(spectrum_->GetSnapshot());
  if (!IsSpectrumValid()) SetLastSpectrumSnapshot(nullptr);
  return false;
}

double EnvironmentAnalysis::GetSpectrumProgress() const { return spectrum_ ? spectrum_->GetProgress() : 0.0; }

bool EnvironmentAnalysis::IsSpectrumValid() { return spectrum_ && spectrum_->IsValid(); }

std::wstring EnvironmentAnalysis::GetSpectrumErrorText() const {
  return spectrum_ ? spectrum_->GetStatusText() : std::wstring();
}

std::wstring EnvironmentAnalysis::Describe(const std::wstring& title, const std::wstring& receiverName) const {
  const auto spectrum = GetLastSpectrumSnapshot();
  const auto gnss = GetLastGnssSnapshot();
  // Past this check a missing spectrum means gnss is set, which the epoch count below relies on.
  if (!spectrum && !gnss) return L"No data";
  std::wstring line;
  if (spectrum)
    line = (spectrum->IsInternalAntenna() ? L"Int, " : L"Ext, ") + std::to_wstring(spectrum->GetAveragesCount());
  else
    line = std::to_wstring(gnss->epochCount);
  line += L", ";
  line += gnss ? std::to_wstring(gnss->elevationMask) + L"\u00B0, " : L"No GNSS Data, ";
  if (spectrum) {
    line += spectrum->DescribeSettings();
    // The time is empty when the receiver had no valid epoch; the separator is then left out too.
    if (!spectrum->GetMeasurementTime().empty()) line += L", " + spectrum->GetMeasurementTime();
  } else {
    line += L"No Spectrum Data";
  }
  return line + L", \"" + title + L"\" (" + receiverName + L")";
}

}  // namespace WQRM
