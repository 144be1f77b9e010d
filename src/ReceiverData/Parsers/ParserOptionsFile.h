#pragma once
// The stream detectors' message length options from an INI file: one section per detector name
// ("[NMEA]", "[BWX]"), one key per message id, the value "MAX", "MAX,FIXED" (a fixed length below
// 0 means any) or "MAX,FIXED,CHECK". CHECK is how a receiver frame is checked: "sum8", "crc16" or
// "sumhex"; a frame without it is a text reply ("RE", "ER", "BW"), which has no check. A detector
// keeps its built-in table unless the file has its section; a section replaces the table, so a
// "[BWX]" section lists the replies too. A missing or unreadable file leaves every detector as it is.

#include <string>

#include "ReceiverData/Parsers/IParserOptions.h"

class ParserOptionsFile : public ParserOptions {
 public:
  static constexpr const char* kFileName = "ParserOptions.ini";

  // Reads the file; one that is missing or not INI (a key twice in a section, say) gives an
  // unusable source. Values that are no number are skipped.
  explicit ParserOptionsFile(const std::string& path);
  // The file in the program folder.
  static ParserOptionsFile FromProgramFolder();

};
