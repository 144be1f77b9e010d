// The NMEA decoders over any sentence bytes: no decoder may overflow or read past the sentence.
#include "../FuzzCheck.h"

#include "ReceiverData/Nmea/NmeaParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const WQRM::NmeaParser::Sentence sentence(reinterpret_cast<const char*>(data),
                                            reinterpret_cast<const char*>(data) + size);
  WQRM::NmeaGgaData gga;
  WQRM::NmeaParser::ParseGga(sentence, gga);
  WQRM::NmeaGllData gll;
  WQRM::NmeaParser::ParseGll(sentence, gll);
  WQRM::NmeaGsaData gsa;
  WQRM::NmeaParser::ParseGsa(sentence, gsa);
  WQRM::NmeaGsvData gsv;
  WQRM::NmeaParser::ParseGsv(sentence, gsv);
  WQRM::NmeaRmcData rmc;
  WQRM::NmeaParser::ParseRmc(sentence, rmc);
  WQRM::NmeaVtgData vtg;
  WQRM::NmeaParser::ParseVtg(sentence, vtg);
  WQRM::NmeaZdaData zda;
  WQRM::NmeaParser::ParseZda(sentence, zda);
  return 0;
}
