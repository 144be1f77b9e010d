#pragma once
// The spectrum reader of a receiver: `WQReceiver::CreateIFSpectrum` (a reader on the command
// port with the receiver's radio states, starting with the snapshot the receiver kept) and
// `WQReceiver::KeepSpectrumData` are defined in this library, which builds on the receiver; the
// receiver keeps only the last snapshot, and the reader belongs to whoever asked for it.

#include "Devices/GnssReceiver/WQReceiver.h"
#include "Spectrum/Reading/IFSpectrum.h"
