#pragma once
// Point lines received from a total station, "name,X,Y,Z,code" ended by CR LF, into records, and
// the records into a layer of the current map with their codes resolved through the code model
// (which gains the codes it lacks).

#include <string>

#include <boost/uuid/uuid.hpp>

#include "ScreenModel/Instruments/TotalStationReceivedData.h"

namespace SCREEN_MODEL {

class CodeModel;

// The longest code, in characters of the wide text.
constexpr std::size_t kMaxReceivedCodeLength = 50;

// The whole UTF-8 form of the text must read as a double; false, `value` untouched, otherwise.
bool ParseNumberToken(const std::wstring& token, double& value);
// One line without its CR LF: name, X, Y, Z each ended by a comma, the rest the code (which may
// hold commas). False for fewer than four commas, a coordinate that is no finite number ("nan" and
// "inf" are refused) or a code over 50 characters; `refusal`, when given, then says which.
bool ParsePointLine(const std::wstring& line, ReceivedPoint& point, std::string* refusal = nullptr);
// Moves every complete line of the received bytes into the records; a line that is not UTF-8
// or does not parse is dropped silently. Takes the data's lock.
void ParseReceivedLines(TotalStationReceivedData& data);
// True when all that is left of the received bytes is the end marker. Takes the lock.
bool IsEndOfTransmission(TotalStationReceivedData& data);

// One point per record in the layer (storage byte order), in the layer's coordinate system.
// Records the map took leave the data; records whose write failed stay (with a log line). Takes
// the lock. The number stored.
std::size_t StoreReceivedPoints(TotalStationReceivedData& data, const boost::uuids::uuid& layerId, CodeModel& codes);

}  // namespace SCREEN_MODEL
