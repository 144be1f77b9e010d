#include "NgsCalibrationFile.h"

#include <istream>
#include <locale>
#include <sstream>

namespace AntennaDbBuilder {
namespace {

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::string Columns(const std::string& line, std::size_t from, std::size_t count) {
  return from >= line.size() ? std::string() : line.substr(from, count);
}

bool IsBlank(const std::string& line) { return Trim(line).empty(); }

// Whole tokens only: "1.2x" or "abc" is refused, not read as a prefix.
std::vector<double> Numbers(const std::string& line, std::size_t expected, int lineNumber) {
  std::istringstream tokens(line);
  std::vector<double> values;
  std::string token;
  while (tokens >> token) {
    std::istringstream number(token);
    number.imbue(std::locale::classic());
    double value = 0;
    if (!(number >> value) || number.peek() != std::char_traits<char>::eof())
      throw NgsFormatError(lineNumber, "not a number: \"" + token + "\"");
    values.push_back(value);
  }
  if (values.size() != expected)
    throw NgsFormatError(lineNumber, "expected " + std::to_string(expected) + " values, found " +
                                         std::to_string(values.size()));
  return values;
}

class Lines {
 public:
  explicit Lines(std::istream& in) : in_(in) {}
  bool Next(std::string& line) {
    if (!std::getline(in_, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ++number_;
    return true;
  }
  int Number() const { return number_; }

 private:
  std::istream& in_;
  int number_ = 0;
};

NgsBand ReadBand(Lines& lines, const NgsAntenna& antenna) {
  NgsBand band;
  std::string line;
  const std::size_t counts[] = {3, 10, 9};
  std::size_t variation = 0;
  for (int part = 0; part < 3; ++part) {
    if (!lines.Next(line))
      throw NgsFormatError(lines.Number(), "record of " + antenna.type + " (line " +
                                               std::to_string(antenna.line) + ") ends early");
    const std::vector<double> values = Numbers(line, counts[part], lines.Number());
    for (std::size_t k = 0; k < values.size(); ++k) {
      if (part == 0)
        band.offset[k] = values[k];
      else
        band.variations[variation++] = values[k];
    }
  }
  return band;
}

}  // namespace

NgsFile ParseNgsFile(std::istream& in) {
  Lines lines(in);
  NgsFile file;
  std::string line;
  bool legend = false;
  // The header: everything up to the blank line after the legend's "ANTENNA ID" line.
  while (lines.Next(line)) {
    if (lines.Number() == 1) {
      const auto tag = line.rfind('<');
      if (tag != std::string::npos && tag > 0) file.headerTag = Trim(line.substr(tag));
    }
    if (line.find("ANTENNA ID") != std::string::npos) legend = true;
    if (legend && IsBlank(line)) break;
  }
  if (!legend) throw NgsFormatError(lines.Number(), "no \"ANTENNA ID\" legend: not an ant_info file");
  while (lines.Next(line)) {
    if (IsBlank(line)) continue;
    NgsAntenna antenna;
    antenna.line = lines.Number();
    antenna.type = Trim(Columns(line, 0, 15));
    if (antenna.type.empty()) throw NgsFormatError(lines.Number(), "antenna line without a type");
    // The radome stands in columns 17-20 followed by a blank; a line that runs on there has no
    // radome field and its text belongs to the description.
    const bool radomeField = Columns(line, 20, 1) == " ";
    antenna.radome = radomeField ? Trim(Columns(line, 16, 4)) : std::string();
    // The source is the word before the last "(" with its test count, "NGS (  2)" or
    // "Geo++( 10)"; the description may run up to it.
    const std::size_t open = line.rfind('('), close = line.rfind(')');
    const std::size_t textStart = radomeField ? 20 : 16;
    if (open == std::string::npos || close == std::string::npos || close < open || open <= textStart)
      throw NgsFormatError(lines.Number(), "antenna line without its source \"NAME (n)\"");
    std::size_t start = open;
    while (start > textStart && line[start - 1] == ' ') --start;
    const std::size_t wordEnd = start;
    while (start > textStart && line[start - 1] != ' ' && line[start - 1] != ')') --start;
    // A description that runs into the agency's column ("compassNGS (  2)") leaves the agency as
    // the word's end.
    if (wordEnd - start > 3 && line.compare(wordEnd - 3, 3, "NGS") == 0) start = wordEnd - 3;
    antenna.description = Trim(line.substr(textStart, start - textStart));
    antenna.source = Trim(line.substr(start, close + 1 - start));
    antenna.date = Trim(line.substr(close + 1));
    for (NgsBand& band : antenna.bands) band = ReadBand(lines, antenna);
    file.antennas.push_back(antenna);
  }
  return file;
}

std::string AntennaIdOf(const NgsAntenna& antenna) {
  if (antenna.radome.empty() || antenna.radome == "NONE") return antenna.type;
  return antenna.type + " " + antenna.radome;
}

}  // namespace AntennaDbBuilder
