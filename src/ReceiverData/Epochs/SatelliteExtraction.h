#pragma once
// The satellites of an epoch from the receiver's per-satellite messages: the satellite index list
// ("SI", or the list the receiver's last "SI" left), then one value per listed satellite from each
// message, the "PS" counts and the "gs"/"ns" sky lists.

#include "ReceiverData/Epochs/RecordBuildStep.h"

namespace WQRM {

// 0, with the record untouched, when there is no satellite index list.
RecordBuildStep ExtractSatellites;

}  // namespace WQRM
