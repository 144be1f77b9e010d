#pragma once
// The GNSS analysis of a receiver: `WQReceiver::CreateGnssAnalysis` (an analysis over the
// receiver, starting with the snapshot the receiver kept) and `WQReceiver::KeepAnalysisData` are
// defined in this library, which builds on the receiver; the receiver keeps only the last
// snapshot, and the analysis belongs to whoever asked for it.

#include "Devices/GnssReceiver/WQReceiver.h"
#include "ReceiverServices/Analysis/GnssAnalysis.h"
