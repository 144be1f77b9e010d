#pragma once
// The messages of one epoch arranged for look-up: receiver frames by their two-character id (the
// first of an id wins), NMEA sentences decoded into one record per type (the last of a type wins,
// and a failed one clears its type) and the satellites of every GSV sentence merged by number.
// Emptied and refilled for every record build; no lock of its own (the raw epoch's lock covers
// it).

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <boost/pool/pool_alloc.hpp>

#include "ReceiverData/Messages/IGnssMessage.h"
#include "ReceiverData/Nmea/NmeaRecords.h"

namespace WQRM {

class MessageSet {
 public:
  using GsvSatellites = std::map<std::int32_t, GsvSatellite>;

  MessageSet() = default;
  MessageSet(const MessageSet&) = delete;
  MessageSet& operator=(const MessageSet&) = delete;

  // Present flags and the satellites-in-view count to 0, both maps emptied; the messages are not
  // released (the raw epoch holds them).
  void Reset();
  // "BWX" frames are stored, "NMEA" sentences decoded, any other format ignored (answering 1).
  int AddMessage(IGnssMessage* message);
  int StoreMessage(IGnssMessage* message);
  int AddNmeaSentence(IGnssMessage* message);
  // Exactly this id ("SC" and "sc" differ); null when absent.
  IGnssMessage* FindMessage(const char* id);

  const NmeaGgaData* GetGga() const { return ggaPresent_ ? &gga_ : nullptr; }
  const NmeaGllData* GetGll() const { return gllPresent_ ? &gll_ : nullptr; }
  const NmeaGsaData* GetGsa() const { return gsaPresent_ ? &gsa_ : nullptr; }
  const NmeaRmcData* GetRmc() const { return rmcPresent_ ? &rmc_ : nullptr; }
  const NmeaVtgData* GetVtg() const { return vtgPresent_ ? &vtg_ : nullptr; }
  const NmeaZdaData* GetZda() const { return zdaPresent_ ? &zda_ : nullptr; }
  int GetSatellitesInView() const { return satellitesInView_; }
  const GsvSatellites& GetGsvSatellites() const { return gsvSatellites_; }

 private:
  using PooledText = std::basic_string<char, std::char_traits<char>, boost::pool_allocator<char>>;
  using MessagesById = std::map<PooledText, IGnssMessage*, std::less<PooledText>,
                                boost::fast_pool_allocator<std::pair<const PooledText, IGnssMessage*>>>;

  void MergeGsv(const NmeaGsvData& sentence);

  NmeaGgaData gga_;
  int ggaPresent_ = 0;
  NmeaGllData gll_;
  int gllPresent_ = 0;
  NmeaGsaData gsa_;
  int gsaPresent_ = 0;
  NmeaRmcData rmc_;
  int rmcPresent_ = 0;
  NmeaVtgData vtg_;
  int vtgPresent_ = 0;
  NmeaZdaData zda_;
  int zdaPresent_ = 0;
  int satellitesInView_ = 0;
  GsvSatellites gsvSatellites_;
  PooledText lookupKey_;
  std::vector<char> sentence_;
  MessagesById messages_;
};

}  // namespace WQRM
