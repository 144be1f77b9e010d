#pragma once
// Decoders of the NMEA sentences an epoch reads: GGA, GLL, GSA, GSV, RMC, VTG and ZDA. Each takes
// the whole sentence as the NMEA stream parser delivered it ("$" to the checksum, which is not
// examined again), checks the field count of its type and converts the fields in order. 1 when
// every required field was present and well-formed; 0 otherwise, with the fields converted before
// the failure left in the record. A sentence of another NMEA version (another field count) is
// refused whole. No state is kept, so the decoders may run on several threads at once.

#include <vector>

#include "ReceiverData/Nmea/NmeaRecords.h"

namespace WQRM {

class NmeaParser {
 public:
  using Sentence = std::vector<char>;

  static int ParseGga(const Sentence& sentence, NmeaGgaData& out);
  static int ParseGll(const Sentence& sentence, NmeaGllData& out);
  // Empties the satellite list first: it holds the twelve numbers of the last sentence.
  static int ParseGsa(const Sentence& sentence, NmeaGsaData& out);
  // Appends to the satellite list it is given.
  static int ParseGsv(const Sentence& sentence, NmeaGsvData& out);
  static int ParseRmc(const Sentence& sentence, NmeaRmcData& out);
  static int ParseVtg(const Sentence& sentence, NmeaVtgData& out);
  static int ParseZda(const Sentence& sentence, NmeaZdaData& out);
};

}  // namespace WQRM
