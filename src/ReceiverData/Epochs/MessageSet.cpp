#include "ReceiverData/Epochs/MessageSet.h"

#include <cstring>

#include "ReceiverData/Nmea/NmeaParser.h"

namespace WQRM {
namespace {

constexpr const char* kReceiverFormat = "BWX";
constexpr const char* kNmeaFormat = "NMEA";

template <class Record>
int DecodeInto(int (*decoder)(const NmeaParser::Sentence&, Record&), const std::vector<char>& sentence,
               Record& record, int& present) {
  const int result = decoder(sentence, record);
  present = result != 0 ? 1 : 0;
  return result;
}

}  // namespace

void MessageSet::Reset() {
  ggaPresent_ = gllPresent_ = gsaPresent_ = rmcPresent_ = vtgPresent_ = zdaPresent_ = 0;
  satellitesInView_ = 0;
  gsvSatellites_.clear();
  messages_.clear();
}

int MessageSet::AddMessage(IGnssMessage* message) {
  if (!message) return 1;
  const char* format = message->GetFormat();
  if (std::strcmp(format, kReceiverFormat) == 0) return StoreMessage(message) == 0 ? 0 : 1;
  if (std::strcmp(format, kNmeaFormat) == 0) return AddNmeaSentence(message) == 0 ? 0 : 1;
  return 1;
}

int MessageSet::StoreMessage(IGnssMessage* message) {
  messages_.emplace(PooledText(message->GetId()), message);
  return 1;
}

int MessageSet::AddNmeaSentence(IGnssMessage* message) {
  sentence_.clear();
  message->GetData(sentence_);
  const char* type = message->GetId();
  if (std::strcmp(type, "GGA") == 0) return DecodeInto(&NmeaParser::ParseGga, sentence_, gga_, ggaPresent_);
  if (std::strcmp(type, "GLL") == 0) return DecodeInto(&NmeaParser::ParseGll, sentence_, gll_, gllPresent_);
  if (std::strcmp(type, "GSA") == 0) return DecodeInto(&NmeaParser::ParseGsa, sentence_, gsa_, gsaPresent_);
  if (std::strcmp(type, "RMC") == 0) return DecodeInto(&NmeaParser::ParseRmc, sentence_, rmc_, rmcPresent_);
  if (std::strcmp(type, "VTG") == 0) return DecodeInto(&NmeaParser::ParseVtg, sentence_, vtg_, vtgPresent_);
  if (std::strcmp(type, "ZDA") == 0) return DecodeInto(&NmeaParser::ParseZda, sentence_, zda_, zdaPresent_);
  if (std::strcmp(type, "GSV") == 0) {
    NmeaGsvData gsv;
    const int result = NmeaParser::ParseGsv(sentence_, gsv);
    if (result != 0) MergeGsv(gsv);
    return result;
  }
  return 0;
}

void MessageSet::MergeGsv(const NmeaGsvData& sentence) {
  // One group per talker: the first sentence of each further group adds its count.
  if (satellitesInView_ == 0) {
    satellitesInView_ = sentence.satellitesInView;
  } else if (sentence.sentenceNumber == 1) {
    satellitesInView_ += sentence.satellitesInView;
  }
  for (const GsvSatellite& satellite : sentence.satellites) gsvSatellites_[satellite.number] = satellite;
}

IGnssMessage* MessageSet::FindMessage(const char* id) {
  lookupKey_ = id ? id : "";
  const auto found = messages_.find(lookupKey_);
  return found == messages_.end() ? nullptr : found->second;
}

}  // namespace WQRM
