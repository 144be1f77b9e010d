#pragma once
// An SDP service record (Bluetooth SDP data elements) written as the XML text BlueZ takes for a
// profile's own record, so a peer reads the record the program built and not one BlueZ makes.

#include <cstdint>
#include <string>
#include <vector>

namespace Bluetooth {

// Empty when the bytes are not one sequence of attribute id / value pairs of the element kinds
// a service record uses (unsigned and signed integers, UUIDs, texts, booleans, sequences,
// alternatives, URLs).
std::string SdpRecordXml(const std::vector<std::uint8_t>& record);

}  // namespace Bluetooth
