#pragma once
// The steps of the record build that read NMEA sentences: the time always, the position and DOP
// as fall-backs when the receiver's own messages gave none, the fix quality, course, magnetic
// course and the satellites of GSV when no satellite index list exists. Each answers 1 when it
// filled something (see RecordBuildStep.h).

#include "ReceiverData/Epochs/RecordBuildStep.h"

namespace WQRM {

RecordBuildStep FillNmeaTime;
RecordBuildStep FillNmeaPosition;
RecordBuildStep FillNmeaFixQuality;
RecordBuildStep FillNmeaDop;
RecordBuildStep FillNmeaCourse;
RecordBuildStep FillNmeaMagneticCourse;
RecordBuildStep FillNmeaSatellites;

}  // namespace WQRM
