#include "ReceiverData/Epochs/EpochRecordBuilder.h"

#include "ReceiverData/Epochs/BinaryFillers.h"
#include "ReceiverData/Epochs/Epoch.h"
#include "ReceiverData/Epochs/NmeaFillers.h"
#include "ReceiverData/Epochs/SatelliteExtraction.h"
#include "Utils/Logging/Log.h"

namespace WQRM {

void BuildEpochRecord(Epoch& epoch, EpochRecordPtr& held) {
  MessageSet& set = epoch.GetMessageSet();
  set.Reset();
  const int count = epoch.GetMessageCount();
  for (int i = 0; i < count; ++i) {
    boost::intrusive_ptr<IGnssMessage> message;
    epoch.GetMessage(message, i);
    set.AddMessage(message.get());
  }
  held = EpochRecord::Acquire();
  if (!held) {
    Util::Log("BuildEpochRecord: no epoch record available", true, Util::LogGnssReceiver);
    return;
  }
  DecodeEpochRecord(epoch, set, *held);
  ApplyPoleTilt(epoch, set, *held);
  held->Solution().Summarise();
}

void DecodeEpochRecord(Epoch& epoch, MessageSet& set, EpochRecord& record) {
  FillTimeFromBinary(epoch, set, record);
  FillNmeaTime(epoch, set, record);
  if (FillPositionFromBinary(epoch, set, record) == 0) FillNmeaPosition(epoch, set, record);
  FillNmeaFixQuality(epoch, set, record);
  if (FillDopFromBinary(epoch, set, record) == 0) FillNmeaDop(epoch, set, record);
  FillRmsFromBinary(epoch, set, record);
  FillErrorsFromPv(epoch, set, record);
  FillNmeaCourse(epoch, set, record);
  FillAttitude(epoch, set, record);
  FillNmeaMagneticCourse(epoch, set, record);
  if (ExtractSatellites(epoch, set, record) == 0) FillNmeaSatellites(epoch, set, record);
  FillDataLinks(epoch, set, record);
  FillCovariances(epoch, set, record);
}

}  // namespace WQRM
