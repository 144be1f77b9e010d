#pragma once
// One step of the record build: reads what it needs of the epoch's messages into the record and
// answers non-zero when it found (and filled) something; when the epoch lacks its messages it
// leaves the record as it is and answers 0. Every step of BinaryFillers.h, NmeaFillers.h and
// SatelliteExtraction.h has this one type; EpochRecordBuilder decides their order and fall-backs.

namespace WQRM {

class Epoch;
class EpochRecord;
class MessageSet;

using RecordBuildStep = int(Epoch& epoch, MessageSet& set, EpochRecord& record);

}  // namespace WQRM
