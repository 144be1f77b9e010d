#pragma once
// Runs one parse attempt of a stream parser over bytes in a closed buffer (so nothing waits) and
// reports what it claimed.

#include <string>
#include <vector>

#include "ReceiverData/Input/ParseBuffer.h"
#include "ReceiverData/Messages/ParsedMessageInfo.h"
#include "ReceiverData/Parsers/IParserData.h"

struct ParseOutcome {
  int result = 0;
  std::string id;
  std::string talker;
  std::string format;
  std::vector<int> errors;
  std::string claimed;  // the bytes handed to the message
  int prefix = 0;
  int consumed = 0;  // bytes read by the attempt, separators included
};

ParseOutcome ParseOnce(IParserData* parser, const std::string& bytes);
