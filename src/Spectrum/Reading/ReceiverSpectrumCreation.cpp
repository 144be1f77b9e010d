/*
 * Ties a spectrum reader to the receiver's kept snapshot, seeding a new reader from it.
 */
#include "Spectrum/Reading/ReceiverSpectrumCreation.h"

#include "Devices/GnssReceiver/WQReceiver.h"
#include "Spectrum/Reading/IFSpectrum.h"
#include "SpectrumModel/IFSpectrumSnapshot.h"

namespace WQRM {

std::shared_ptr<IFSpectrum> WQReceiver::CreateIFSpectrum() {
  auto spectrum = std::make_shared<IFSpectrum>(GetReceiverModel(Command), GetHost().spectrumRadios);
  if (std::shared_ptr<IFSpectrumSnapshot> kept = GetKeptSpectrumData())
    spectrum->SetSnapshot(std::move(kept));
  return spectrum;
}

void WQReceiver::KeepSpectrumData(const std::shared_ptr<IFSpectrum>& spectrum) {
  // A null reader passes on an empty snapshot pointer, as does a reader whose last reading ended
  // in data loss.
  KeepSpectrumData(spectrum ? spectrum->GetSnapshot() : std::shared_ptr<IFSpectrumSnapshot>());
}

}  // namespace WQRM
