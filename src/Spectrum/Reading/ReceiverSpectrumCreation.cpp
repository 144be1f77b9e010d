#include "Spectrum/Reading/ReceiverSpectrumCreation.h"

#include "Devices/GnssReceiver/WQReceiver.h"
#include "Spectrum/Reading/IFSpectrum.h"
#include "SpectrumModel/IFSpectrumSnapshot.h"

namespace WQRM {

std::shared_ptr<IFSpectrum> CreateIFSpectrum(WQReceiver& receiver) {
  auto spectrum =
      std::make_shared<IFSpectrum>(receiver.GetReceiverModel(Command), receiver.GetHost().spectrumRadios);
  if (std::shared_ptr<IFSpectrumSnapshot> kept = receiver.GetKeptSpectrumData())
    spectrum->SetSnapshot(std::move(kept));
  return spectrum;
}

void KeepSpectrumData(WQReceiver& receiver, const std::shared_ptr<IFSpectrum>& spectrum) {
  receiver.KeepSpectrumData(spectrum ? spectrum->GetSnapshot() : nullptr);
}

}  // namespace WQRM
