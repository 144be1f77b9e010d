#pragma once
// Building the record of a raw epoch: the messages into the message set, a record from the pool,
// the decoding steps in their fixed order (receiver messages first, NMEA as fall-backs), the pole
// correction, and the consumers' summary. Runs under the raw epoch's lock.

#include "ReceiverData/Epochs/EpochRecord.h"

namespace WQRM {

class Epoch;
class MessageSet;

// held receives the new record (releasing the one it held); null when the pool had none.
void BuildEpochRecord(Epoch& epoch, EpochRecordPtr& held);
void DecodeEpochRecord(Epoch& epoch, MessageSet& set, EpochRecord& record);

}  // namespace WQRM
