#pragma once
// The spectrum reader of a receiver. The reader builds on the receiver's command port, so it is
// made here rather than by the receiver: the receiver keeps only the last snapshot, and the
// reader belongs to whoever asked for it.

#include <memory>

namespace WQRM {

class IFSpectrum;
class WQReceiver;

// A reader on the receiver's command port with the receiver's radio states; it starts with the
// snapshot the receiver kept, if any.
std::shared_ptr<IFSpectrum> CreateIFSpectrum(WQReceiver& receiver);
// Keeps the reader's last snapshot in the receiver (none when the reader is empty).
void KeepSpectrumData(WQReceiver& receiver, const std::shared_ptr<IFSpectrum>& spectrum);

}  // namespace WQRM
