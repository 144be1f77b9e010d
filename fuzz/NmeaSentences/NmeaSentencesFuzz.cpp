// The NMEA decoders over any sentence bytes: no decoder may overflow or read past the sentence.
#include "../FuzzCheck.h"

#include "ReceiverData/Nmea/NmeaParser.h"

namespace {

using WQRM::NmeaParser;

template <typename Record>
void Decode(int (*parse)(const NmeaParser::Sentence&, Record&), const NmeaParser::Sentence& sentence) {
  Record record;
  parse(sentence, record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const NmeaParser::Sentence sentence(reinterpret_cast<const char*>(data),
                                      reinterpret_cast<const char*>(data) + size);
  Decode(&NmeaParser::ParseGga, sentence);
  Decode(&NmeaParser::ParseGll, sentence);
  Decode(&NmeaParser::ParseGsa, sentence);
  Decode(&NmeaParser::ParseGsv, sentence);
  Decode(&NmeaParser::ParseRmc, sentence);
  Decode(&NmeaParser::ParseVtg, sentence);
  Decode(&NmeaParser::ParseZda, sentence);
  return 0;
}
