#pragma once
// A reader of the NGS antenna calibration format "ant_info.003": a header up to the legend, then
// one record of seven lines per antenna (the antenna line, then per band L1 and L2 the offset
// north, east, up in millimetres and the phase variations at elevation 90 down to 0 in steps of
// 5 on two lines of ten and nine values).

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace AntennaDbBuilder {

struct NgsBand {
  std::array<double, 3> offset{};       // north, east, up (mm)
  std::array<double, 19> variations{};  // elevation 90, 85, ..., 0 (mm)
};

struct NgsAntenna {
  int line = 0;                  // of the antenna line, for messages
  std::string type;              // columns 1-15, blanks at the end removed
  std::string radome;            // columns 17-20, blanks removed; may be empty
  std::string description;       // the text between the radome and the source, trimmed
  std::string source;            // "NGS (  2)" part
  std::string date;              // "YY/MM/DD"
  std::array<NgsBand, 2> bands;  // L1, L2
};

// A fault of the input with the line (1-based) it was found on.
class NgsFormatError : public std::runtime_error {
 public:
  NgsFormatError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

struct NgsFile {
  std::string headerTag;  // the first line's tag at its end, e.g. "<BGK-07/03/20=228>"
  std::vector<NgsAntenna> antennas;
};

// Throws NgsFormatError for a missing legend, a truncated record, a value that is not a number
// or a count of values that does not fit.
NgsFile ParseNgsFile(std::istream& in);

// The id the antenna is kept under: the type, and the radome after one blank when it is given
// and not "NONE".
std::string AntennaIdOf(const NgsAntenna& antenna);

}  // namespace AntennaDbBuilder
