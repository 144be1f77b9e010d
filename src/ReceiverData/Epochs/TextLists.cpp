/*
 * Turns the text bodies of list messages into data link records or pooled satellites. Each parser
 * gives ReadList a function that takes one item from a TokenCursor; ReadList skips the leading
 * tokens, reads the count and calls that function once per item. Tokens carry no field names, so
 * the order of the reads is the format, and moving one read shifts the fields after it. A missing
 * token throws out of the item function and ReadList turns that into false.
 */
#include "ReceiverData/Epochs/TextLists.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

#include <boost/pool/pool_alloc.hpp>
#include <boost/tokenizer.hpp>

#include "ReceiverData/Epochs/EpochRecord.h"

namespace WQRM {
namespace {

using PooledText = std::basic_string<char, std::char_traits<char>, boost::pool_allocator<char>>;
using Separator = boost::char_separator<char, std::char_traits<char>>;
using Tokens = boost::tokenizer<Separator, PooledText::const_iterator, PooledText>;
using TokenIterator = Tokens::iterator;

constexpr int kMaxElevation = 90;
constexpr int kMaxAzimuth = 360;

// The tokens of a body and a cursor over them; reading past the end throws "GetNextItem".
class TokenCursor {
 public:
  // Neighbouring separators count as one, so "a,,{b}" gives just "a" and "b"; an empty field does
  // not hold its place.
  explicit TokenCursor(const std::vector<char>& body)
      : text_(body.begin(), body.end()),
        tokens_(text_, Separator(",@{}", "", boost::drop_empty_tokens)),
        it_(tokens_.begin()),
        end_(tokens_.end()) {}

  PooledText Next() {
    if (it_ == end_) throw std::runtime_error("GetNextItem");
    // The token is copied before the step, because advancing the iterator overwrites the token it
    // holds.
    PooledText token = *it_;
    ++it_;
    return token;
  }
  // Text with no leading number reads as 0 and the list goes on.
  int NextInt() { return std::atoi(Next().c_str()); }
  double NextReal() { return std::atof(Next().c_str()); }
  char NextChar() {
    const PooledText token = Next();
    return token.empty() ? '\0' : token[0];
  }
  void Skip() { Next(); }

 private:
  // tokens_ keeps iterators into text_, and it_ starts from tokens_, so this declaration order is
  // the construction order the cursor needs.
  PooledText text_;
  Tokens tokens_;
  TokenIterator it_;
  TokenIterator end_;
};

// Elevation and azimuth as the record stores them; valid when they lie in the sky.
bool StoreSkyPlace(SatelliteRecord& satellite, int elevation, int azimuth) {
  satellite.SetElevation(static_cast<std::int8_t>(elevation));
  satellite.SetAzimuth(static_cast<std::uint16_t>(azimuth));
  // The check reads back the stored values: an azimuth of -1 has become 65535 by now and fails.
  return satellite.GetElevation() <= kMaxElevation && satellite.GetAzimuth() <= kMaxAzimuth;
}

// Reads count items with the item reader; false when a token was missing.
template <class ReadItem>
bool ReadList(const std::vector<char>& body, ReadItem readItem) {
  try {
    TokenCursor cursor(body);
    cursor.Skip();
    cursor.Skip();
    const int count = cursor.NextInt();
    // A count of zero or less reads no item and still succeeds.
    for (int i = 0; i < count; ++i) readItem(cursor);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

bool ParseDataLinkList(const std::vector<char>& body, std::vector<DataLinkRecord>& list) {
  return ReadList(body, [&list](TokenCursor& cursor) {
    DataLinkRecord link;
    link.first = cursor.NextChar();
    link.second = cursor.NextChar();
    link.identifier = cursor.Next().c_str();
    link.value1 = cursor.NextInt();
    link.value2 = cursor.NextInt();
    link.value3 = cursor.NextInt();
    link.value = cursor.NextReal();
    // Pushed once all seven tokens are in, so an item cut short leaves no half-filled link in the
    // list.
    list.push_back(link);
  });
}

bool ParseSatelliteList(const std::vector<char>& body, EpochRecord& epoch) {
  return ReadList(body, [&epoch](TokenCursor& cursor) {
    SatellitePtr satellite = SatelliteRecord::Acquire();
    if (!satellite) throw std::bad_alloc();
    satellite->SetKind(0);
    satellite->SetSystem(kSystemGps);
    // The index decides the system here, over the GPS code set just before.
    satellite->SetIndex(cursor.NextInt());
    const int elevation = cursor.NextInt();
    const int azimuth = cursor.NextInt();
    const bool valid = StoreSkyPlace(*satellite, elevation, azimuth);
    // Read even for an item that will be dropped, so that the cursor stands at the start of the
    // next item.
    satellite->SetStatus(static_cast<std::uint8_t>(cursor.NextInt()));
    if (valid) epoch.AddSatellite(satellite);
  });
}

bool ParseExtraSatelliteList(const std::vector<char>& body, EpochRecord& epoch) {
  return ReadList(body, [&epoch](TokenCursor& cursor) {
    SatellitePtr satellite = SatelliteRecord::Acquire();
    if (!satellite) throw std::bad_alloc();
    satellite->SetKind(0);
    satellite->SetSystem(kSystemGlonass);
    satellite->SetSlotNumber(static_cast<std::uint8_t>(cursor.NextInt()));
    // Stores the index alone, where SetIndex would derive the system anew; the GLONASS code set
    // above stays.
    satellite->SetRawIndex(static_cast<std::int16_t>(cursor.NextInt()));
    const int elevation = cursor.NextInt();
    const int azimuth = cursor.NextInt();
    const bool valid = StoreSkyPlace(*satellite, elevation, azimuth);
    satellite->SetStatus(static_cast<std::uint8_t>(cursor.NextInt()));
    if (valid) epoch.AddSatellite(satellite);
  });
}

}  // namespace WQRM
