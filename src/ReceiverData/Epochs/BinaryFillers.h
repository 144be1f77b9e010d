#pragma once
// The steps of the record build that read the receiver's own binary messages: time, position and
// velocity, DOP, RMS, the "PV" error estimates, covariances, the data-link list and the pole
// correction. Each reads the first element of its message and changes nothing when the epoch
// lacks it (see RecordBuildStep.h).

#include "ReceiverData/Epochs/RecordBuildStep.h"

namespace WQRM {

// 1 with "GT", else 1 with "~~" or "RD", else 0 ("DO" alone counts as 0).
RecordBuildStep FillTimeFromBinary;
// 1 with any of "PV", "PG", "VG".
RecordBuildStep FillPositionFromBinary;
RecordBuildStep FillDopFromBinary;
RecordBuildStep FillRmsFromBinary;
// 1 with "PV".
RecordBuildStep FillErrorsFromPv;
// 1 with "SP" or "SV".
RecordBuildStep FillCovariances;
// 1 when a "DL" list was read (the GGA correction age is taken in any case).
RecordBuildStep FillDataLinks;
// Attitude from "MR", else the heading of the "VG" velocity (flag 0x2000 and 1 on success).
RecordBuildStep FillAttitude;
// The last step: moves the position to the pole tip; 0 when no correction was made.
RecordBuildStep ApplyPoleTilt;

}  // namespace WQRM
