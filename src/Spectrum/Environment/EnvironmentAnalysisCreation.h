#pragma once
// The environment analysis of a receiver: `WQReceiver::CreateEnvironmentAnalysis` (an analysis
// over the receiver with the receiver's radio states) is defined in this library, which builds on
// the receiver, the GNSS analysis and the spectrum reading.

#include "Devices/GnssReceiver/WQReceiver.h"
#include "Spectrum/Environment/EnvironmentAnalysis.h"
