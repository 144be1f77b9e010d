#include "ReceiverData/Parsers/ParserOptionsFile.h"

#include <cstdlib>
#include <fstream>
#include <set>

#include <boost/property_tree/ini_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include "ReceiverData/Parsers/BwxParser.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace {

bool ReadInt(const std::string& text, int& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  const long number = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || number < -2147483647L - 1 || number > 2147483647L) return false;
  value = static_cast<int>(number);
  return true;
}

// The receiver frame parser files an id by the type of its last field named "cs".
bool AddCheck(const std::string& word, ParserOptionItem& entry) {
  static const std::pair<const char*, int> kinds[] = {
      {"sum8", BwxParser::kChecksum8Type}, {"crc16", BwxParser::kCrc16Type}, {"sumhex", BwxParser::kChecksumHexType}};
  for (const auto& kind : kinds) {
    if (word == kind.first) {
      entry.fields.push_back(MessageFieldDescription{"cs", kind.second});
      return true;
    }
  }
  return false;
}

}  // namespace

ParserOptionsFile::ParserOptionsFile(const std::string& path) {
  SetLoaded(false);
  std::ifstream in(path);
  if (!in) return;
  boost::property_tree::ptree tree;
  try {
    boost::property_tree::read_ini(in, tree);
  } catch (const boost::property_tree::ini_parser_error&) {
    return;
  }
  for (const auto& section : tree) {
    AddSection(section.first);
    std::set<std::string> seen;
    for (const auto& item : section.second) {
      const std::string value = item.second.get_value<std::string>();
      const std::size_t comma = value.find(',');
      ParserOptionItem entry;
      entry.key = item.first;
      if (!ReadInt(value.substr(0, comma), entry.maxLength)) continue;
      const std::size_t second = comma == std::string::npos ? comma : value.find(',', comma + 1);
      if (comma != std::string::npos && !ReadInt(value.substr(comma + 1, second - comma - 1), entry.fixedLength))
        continue;
      if (second != std::string::npos && !AddCheck(value.substr(second + 1), entry)) continue;
      if (seen.insert(entry.key).second) AddMessage(section.first, entry);
    }
  }
  SetLoaded(true);
}

ParserOptionsFile ParserOptionsFile::FromProgramFolder() {
  return ParserOptionsFile(Util::WideToUtf8(Util::GetProgramDirectory()) + "/" + kFileName);
}
