#pragma once
// The steps of the record build that read the receiver's own binary messages: time, position and
// velocity, DOP, RMS, the "PV" error estimates, covariances, the data-link list and the pole
// correction. Each reads the first element of its message and changes nothing when the epoch
// lacks it; the ones with a result answer non-zero when they found one of their messages.

namespace WQRM {

class Epoch;
class EpochRecord;
class MessageSet;

// 1 with "GT", else 1 with "~~" or "RD", else 0 ("DO" alone counts as 0).
int FillTimeFromBinary(Epoch& epoch, MessageSet& set, EpochRecord& record);
// 1 with any of "PV", "PG", "VG".
int FillPositionFromBinary(Epoch& epoch, MessageSet& set, EpochRecord& record);
int FillDopFromBinary(Epoch& epoch, MessageSet& set, EpochRecord& record);
int FillRmsFromBinary(Epoch& epoch, MessageSet& set, EpochRecord& record);
void FillErrorsFromPv(Epoch& epoch, MessageSet& set, EpochRecord& record);
void FillCovariances(Epoch& epoch, MessageSet& set, EpochRecord& record);
void FillDataLinks(Epoch& epoch, MessageSet& set, EpochRecord& record);
// Attitude from "MR", else the heading of the "VG" velocity (flag 0x2000 on success).
void FillAttitude(Epoch& epoch, MessageSet& set, EpochRecord& record);
// The last step: moves the position to the pole tip; 0 when no correction was made.
int ApplyPoleTilt(Epoch& epoch, MessageSet& set, EpochRecord& record);

}  // namespace WQRM
