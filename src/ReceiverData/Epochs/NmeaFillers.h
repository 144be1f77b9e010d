#pragma once
// The steps of the record build that read NMEA sentences: the time always, the position and DOP
// as fall-backs when the receiver's own messages gave none, the fix quality, course, magnetic
// course and the satellites of GSV when no satellite index list exists. Each answers 1 when it
// filled something.

namespace WQRM {

class Epoch;
class EpochRecord;
class MessageSet;

int FillNmeaTime(Epoch& epoch, MessageSet& set, EpochRecord& record);
int FillNmeaPosition(Epoch& epoch, MessageSet& set, EpochRecord& record);
int FillNmeaFixQuality(Epoch& epoch, MessageSet& set, EpochRecord& record);
int FillNmeaDop(Epoch& epoch, MessageSet& set, EpochRecord& record);
int FillNmeaCourse(Epoch& epoch, MessageSet& set, EpochRecord& record);
int FillNmeaMagneticCourse(Epoch& epoch, MessageSet& set, EpochRecord& record);
int FillNmeaSatellites(Epoch& epoch, MessageSet& set, EpochRecord& record);

}  // namespace WQRM
