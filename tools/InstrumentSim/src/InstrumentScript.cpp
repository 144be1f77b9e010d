/*
 * Turns script text into the steps an instrument plays, and builds the bytes of the generated
 * ones. ParseScript takes the text line by line, reads numbers with ReadNumber, decodes send text
 * with Unescape and stops at the first bad line. Counts, sizes and waits are range-checked here,
 * because the player uses them as they are. GeneratePointLines and FormatMeterReading run later,
 * when the player reaches a points or reading step. None of the functions keeps state between
 * calls.
 */
#include "InstrumentScript.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>

namespace InstrumentSim {
namespace {

// The whole word has to be a decimal number: "12x" stops strtoll at the x and fails, as does a
// missing word.
bool ReadNumber(std::istringstream& in, std::int64_t& value) {
  std::string word;
  if (!(in >> word)) return false;
  char* end = nullptr;
  value = std::strtoll(word.c_str(), &end, 10);
  return end && *end == '\0';
}

// Each byte after the first carries six bits. U+00E9 lies below 0x800, so 0xE9 >> 6 = 3 gives the
// byte C3 and the low six bits, 0x29, give A9.
void AppendUtf8(std::string& out, unsigned long code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

// Fails when the text ends before `digits` characters or one of them is not a hex digit, so "\x4"
// at the end of a line is malformed.
bool HexValue(const std::string& text, std::size_t at, std::size_t digits, unsigned long& value) {
  if (at + digits > text.size()) return false;
  value = 0;
  for (std::size_t i = at; i < at + digits; ++i) {
    const char c = text[i];
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return false;
    value = value * 16 + static_cast<unsigned long>(digit);
  }
  return true;
}

}  // namespace

bool Unescape(const std::string& text, std::string& bytes) {
  bytes.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      bytes.push_back(text[i]);
      continue;
    }
    // A lone backslash at the end of the text has nothing to escape.
    if (++i >= text.size()) return false;
    unsigned long value = 0;
    switch (text[i]) {
      case 'r': bytes.push_back('\r'); break;
      case 'n': bytes.push_back('\n'); break;
      case 't': bytes.push_back('\t'); break;
      case '0': bytes.push_back('\0'); break;
      case '\\': bytes.push_back('\\'); break;
      case '"': bytes.push_back('"'); break;
      // Takes exactly two digits, so \x41B is the byte 41 followed by the letter B; in C the
      // escape would run on. The loop's own ++i then steps past the last digit.
      case 'x':
        if (!HexValue(text, i + 1, 2, value)) return false;
        bytes.push_back(static_cast<char>(value));
        i += 2;
        break;
      case 'u':
        if (!HexValue(text, i + 1, 4, value)) return false;
        AppendUtf8(bytes, value);
        i += 4;
        break;
      default:
        return false;
    }
  }
  return true;
}

bool ParseScript(const std::string& text, Script& script, std::string& error) {
  script.steps.clear();
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    // getline leaves the CR of a CR LF script, which would otherwise be sent as part of the text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t start = line.find_first_not_of(" \t");
    // Only a "#" that is the first non-blank character starts a comment; later in a send line it
    // is data.
    if (start == std::string::npos || line[start] == '#') continue;
    std::istringstream in(line.substr(start));
    std::string word;
    in >> word;
    ScriptStep step;
    bool ok = true;
    if (word == "send") {
      step.kind = ScriptStep::Send;
      const std::size_t at = line.find("send", start) + 4;
      // One separator character is dropped and the rest is kept, trailing blanks included: "send
      // A" with two blanks sends " A". A bare "send" is valid and sends nothing.
      std::string argument = at < line.size() ? line.substr(at + 1) : std::string();
      ok = Unescape(argument, step.bytes);
    } else if (word == "chunk") {
      std::string mode;
      in >> mode;
      if (mode == "random") {
        step.kind = ScriptStep::ChunkRandom;
        // A must be positive, since a write of 0 bytes would never advance WriteChunked, and B
        // must not be below A, which the uniform distribution requires.
        ok = ReadNumber(in, step.first) && ReadNumber(in, step.second) && ReadNumber(in, step.third) &&
             step.first > 0 && step.second >= step.first;
      } else {
        step.kind = ScriptStep::Chunk;
        // The size was already taken from the line as `mode`, so it is read from there. A bare
        // "chunk" leaves it empty and fails.
        std::istringstream size(mode);
        ok = ReadNumber(size, step.first) && step.first >= 0;
      }
    } else if (word == "gap" || word == "pause" || word == "every" || word == "wait-input" || word == "flood") {
      step.kind = word == "gap"     ? ScriptStep::Gap
                  : word == "pause" ? ScriptStep::Pause
                  : word == "every" ? ScriptStep::Every
                  : word == "flood" ? ScriptStep::Flood
                                    : ScriptStep::WaitInput;
      ok = ReadNumber(in, step.first) && step.first >= 0;
    } else if (word == "points") {
      step.kind = ScriptStep::Points;
      // The count must not be negative because it sizes a reserve; the seed may be.
      ok = ReadNumber(in, step.first) && ReadNumber(in, step.second) && step.first >= 0;
    } else if (word == "wait-file") {
      step.kind = ScriptStep::WaitFile;
      // The path is read as one word, so it cannot contain blanks.
      ok = static_cast<bool>(in >> step.bytes) && ReadNumber(in, step.first) && step.first >= 0;
    } else if (word == "end") {
      step.kind = ScriptStep::End;
    } else if (word == "reading") {
      step.kind = ScriptStep::Reading;
      ok = ReadNumber(in, step.first);
    } else {
      error = "line " + std::to_string(number) + ": unknown step \"" + word + "\"";
      return false;
    }
    if (!ok) {
      // The steps before the bad line stay in the script, so the caller has to go by the return
      // value.
      error = "line " + std::to_string(number) + ": bad argument of \"" + word + "\"";
      return false;
    }
    script.steps.push_back(step);
  }
  return true;
}

std::vector<std::string> GeneratePointLines(std::int64_t count, std::int64_t seed) {
  static const char* const codes[] = {"TREE", "WALL", "POLE", "KERB", "B\xC3\x84UME", ""};
  std::mt19937_64 random(static_cast<std::uint64_t>(seed));
  std::uniform_real_distribution<double> plane(-5000.0, 5000.0);
  std::uniform_real_distribution<double> height(0.0, 800.0);
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(count));
  char buffer[256];
  for (std::int64_t i = 0; i < count; ++i) {
    // Separate statements fix the order of the draws. As arguments of one call they could be
    // evaluated in any order, and a seed would no longer stand for one set of lines.
    const double x = plane(random);
    const double y = plane(random);
    const double z = height(random);
    // The last code is empty, which gives lines that end in a comma before CR LF.
    const char* code = codes[random() % (sizeof codes / sizeof codes[0])];
    std::snprintf(buffer, sizeof buffer, "S%lld-%lld,%.3f,%.3f,%.3f,%s\r\n", static_cast<long long>(seed),
                  static_cast<long long>(i + 1), x, y, z, code);
    lines.emplace_back(buffer);
  }
  return lines;
}

std::string FormatMeterReading(std::int64_t millimetres) {
  const std::int64_t limit = 99999999;
  std::int64_t magnitude = millimetres < 0 ? -millimetres : millimetres;
  // Keeps the reading at 16 characters: 1000000000 would need ten digits and becomes 99999999.
  if (magnitude > limit) magnitude = limit;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "31..00%c%08lld ", millimetres < 0 ? '-' : '+',
                static_cast<long long>(magnitude));
  return buffer;
}

}  // namespace InstrumentSim
