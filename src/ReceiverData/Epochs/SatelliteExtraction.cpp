#include "ReceiverData/Epochs/SatelliteExtraction.h"

#include <stdexcept>

#include "ReceiverData/Epochs/Epoch.h"
#include "ReceiverData/Epochs/EpochMessageViews.h"
#include "ReceiverData/Epochs/EpochRecord.h"
#include "ReceiverData/Epochs/EpochSource.h"
#include "ReceiverData/Epochs/TextLists.h"
#include "ReceiverData/Views/LittleEndian.h"
#include "ReceiverData/Views/NoDataConversion.h"

namespace WQRM {
namespace {

constexpr double kDopplerScale = 0.0001;  // Hz per unit
constexpr int kPsCountsLength = 8;

// The satellite index list of this epoch: its own "SI", else what the receiver's last "SI" left.
// An epoch bound to no receiver remembers nothing.
std::vector<std::uint8_t> SatelliteIndexList(Epoch& epoch, MessageSet& set) {
  EpochSource* source = epoch.GetSource();
  if (set.FindMessage(MessageIdTraits::SI::kId)) {
    const auto si = GetView<MessageIdTraits::SI>(set);
    const auto* bytes = reinterpret_cast<const unsigned char*>(si.data());
    if (source) source->RememberSatelliteIndices(bytes, si.size());
    return std::vector<std::uint8_t>(bytes, bytes + si.size());
  }
  return source ? source->GetSatelliteIndices() : std::vector<std::uint8_t>{};
}

// Element i of the view to the satellite at position i, until either runs out.
template <class Id, class Store>
void ApplyPerSatellite(MessageSet& set, EpochRecord& record, Store store) {
  const auto view = GetView<Id>(set);
  try {
    for (std::int32_t i = 0; i < view.size(); ++i) store(*record.SatelliteAt(i), view.at(i)->bytes);
  } catch (const std::out_of_range&) {
    // More elements than satellites: the rest of this message is ignored.
  }
}

template <class Id>
void ApplyDoppler(MessageSet& set, EpochRecord& record, int slot) {
  ApplyPerSatellite<Id>(set, record, [slot](SatelliteRecord& s, const unsigned char* e) {
    double hz = 0.0;
    ConvertWithNoData(ReadI4(e, 0), hz, kDopplerScale);
    s.SetDoppler(slot, hz);
  });
}

template <class Id>
void ApplyCn0(MessageSet& set, EpochRecord& record, int slot) {
  ApplyPerSatellite<Id>(set, record,
                        [slot](SatelliteRecord& s, const unsigned char* e) { s.SetCn0(slot, e[0]); });
}

template <class Id>
void ApplySignalWord(MessageSet& set, EpochRecord& record, int slot) {
  ApplyPerSatellite<Id>(set, record, [slot](SatelliteRecord& s, const unsigned char* e) {
    s.SetSignalWord(slot, ReadI4(e, 0));
  });
}

// The k-th byte to the k-th GLONASS satellite; other satellites are passed over.
void ApplySlotNumbers(MessageSet& set, EpochRecord& record) {
  const auto nn = GetView<MessageIdTraits::NN>(set);
  std::int32_t next = 0;
  for (int position = 0; position < record.GetSatelliteCount(); ++position) {
    SatellitePtr satellite = record.SatelliteAt(position);
    if (satellite->GetSystem() != kSystemGlonass) continue;
    if (next >= nn.size()) return;
    satellite->SetSlotNumber(nn.at(next++)->bytes[0]);
  }
}

void ApplyStatus(MessageSet& set, EpochRecord& record) {
  const StatusArray ss = GetStatusView(set);
  try {
    for (std::int32_t i = 0; i < ss.size(); ++i) {
      SatellitePtr satellite = record.SatelliteAt(i);
      satellite->SetStatus(ss.at(i)->bytes[0]);
      satellite->SetSolutionType(ss.GetTrailingByte());
      if (satellite->IsUsed()) record.CountUsed(satellite->GetSystem());
    }
  } catch (const std::out_of_range&) {
  }
}

void ApplyPositionStatistics(MessageSet& set, EpochRecord& record) {
  const auto ps = GetView<MessageIdTraits::PS>(set);
  if (ps.empty()) return;
  const auto* b = reinterpret_cast<const unsigned char*>(ps.data());
  record.PositionRecord().solutionType = b[0];
  if (ps.size() < kPsCountsLength) return;
  record.PositionRecord().psByte7 = b[7];
  record.Counts() = {b[3], b[1], b[5], b[4], b[2], b[6]};
}

template <class Parse>
void ApplySkyList(Epoch& epoch, MessageSet& set, EpochRecord& record, const char* id, Parse parse) {
  IGnssMessage* message = set.FindMessage(id);
  if (!message) return;
  std::vector<char>& buffer = epoch.GetByteBuffer();
  buffer.clear();
  message->GetData(buffer);
  if (!buffer.empty()) parse(buffer, record);
}

}  // namespace

int ExtractSatellites(Epoch& epoch, MessageSet& set, EpochRecord& record) {
  const std::vector<std::uint8_t> indices = SatelliteIndexList(epoch, set);
  if (indices.empty()) return 0;
  for (std::uint8_t index : indices) {
    SatellitePtr satellite = SatelliteRecord::Acquire();
    if (!satellite) break;
    satellite->SetIndex(index);
    record.CountTracked(satellite->GetSystem());
    record.AddSatellite(satellite);
  }

  ApplySlotNumbers(set, record);
  ApplyPerSatellite<MessageIdTraits::EL>(set, record, [](SatelliteRecord& s, const unsigned char* e) {
    s.SetElevation(static_cast<std::int8_t>(e[0]));
  });
  ApplyPerSatellite<MessageIdTraits::AZ>(set, record, [](SatelliteRecord& s, const unsigned char* e) {
    std::uint16_t degrees = 0;
    ConvertWithNoData(e[0], degrees, 2.0);
    s.SetAzimuth(degrees);
  });
  ApplyDoppler<MessageIdTraits::DC>(set, record, 0);
  ApplyDoppler<MessageIdTraits::D1>(set, record, 1);
  ApplyDoppler<MessageIdTraits::D2>(set, record, 3);
  ApplyDoppler<MessageIdTraits::D3>(set, record, 2);
  ApplyDoppler<MessageIdTraits::D5>(set, record, 4);
  ApplyCn0<MessageIdTraits::EC>(set, record, 0);
  ApplyCn0<MessageIdTraits::E1>(set, record, 1);
  ApplyCn0<MessageIdTraits::E2>(set, record, 3);
  ApplyCn0<MessageIdTraits::E3>(set, record, 2);
  ApplyCn0<MessageIdTraits::E5>(set, record, 4);
  ApplyPerSatellite<MessageIdTraits::SC>(
      set, record, [](SatelliteRecord& s, const unsigned char* e) { s.SetCycleSlipsL1(ReadU2(e, 0)); });
  ApplyPerSatellite<MessageIdTraits::S2>(
      set, record, [](SatelliteRecord& s, const unsigned char* e) { s.SetCycleSlipsL2(ReadU2(e, 0)); });
  ApplySignalWord<MessageIdTraits::SignalC>(set, record, 0);
  ApplySignalWord<MessageIdTraits::Signal2>(set, record, 3);
  ApplySignalWord<MessageIdTraits::Signal3>(set, record, 2);
  ApplyStatus(set, record);
  ApplyPositionStatistics(set, record);
  ApplySkyList(epoch, set, record, "gs", &ParseSatelliteList);
  ApplySkyList(epoch, set, record, "ns", &ParseExtraSatelliteList);
  record.SetFlags(kFlagSatellites);
  return 1;
}

}  // namespace WQRM
