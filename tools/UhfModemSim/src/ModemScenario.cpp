/*
 * Turns scenario text into a ModemScenario and stops at the first line it cannot take. Loading a
 * file hands its bytes to the same parser that takes a string. Directives write into the caller's
 * scenario as they are read, so a field without a directive keeps the value it had, a later line
 * overrides an earlier one on the same setting, and after an error the lines above the bad one
 * have already taken effect.
 */
#include "ModemScenario.h"

#include <fstream>
#include <sstream>

#include <boost/algorithm/string.hpp>

namespace UhfSim {

namespace {

// An unknown escape and a lone backslash at the end stay as written. A doubled backslash is
// consumed as a pair, so \\r gives a backslash and the letter r, not a carriage return.
std::string Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'r' || text[i + 1] == 'n' || text[i + 1] == '\\')) {
      out += text[i + 1] == 'r' ? '\r' : text[i + 1] == 'n' ? '\n' : '\\';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// stol stops at the first character that is not a digit, so comparing the used count rejects
// "300ms"; it throws on text without a number. ms is written only on success.
bool ParseMs(const std::string& text, int& ms) {
  try {
    std::size_t used = 0;
    const long value = std::stol(text, &used);
    if (used != text.size() || value < 0 || value > 600000) return false;
    ms = static_cast<int>(value);
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

const char* DialectName(Dialect dialect) {
  switch (dialect) {
    case Dialect::Fq915: return "fq915";
    case Dialect::LBand: return "lband";
    default: return "plain";
  }
}

bool ParseDialect(const std::string& text, Dialect& dialect) {
  if (text == "plain") dialect = Dialect::Plain;
  else if (text == "fq915") dialect = Dialect::Fq915;
  else if (text == "lband") dialect = Dialect::LBand;
  else return false;
  return true;
}

bool ParseModemScenario(const std::string& text, ModemScenario& scenario, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    // Cut before the directive is looked at, so a "#" cannot be part of a value or a payload
    // either.
    const std::size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    boost::algorithm::trim(line);
    if (line.empty()) continue;
    std::vector<std::string> words;
    boost::algorithm::split(words, line, boost::is_any_of(" \t"), boost::token_compress_on);
    const std::string& word = words[0];
    const auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why;
      return false;
    };
    if (word == "dialect") {
      if (words.size() != 2 || !ParseDialect(words[1], scenario.dialect)) return fail("dialect plain, fq915 or lband");
    } else if (word == "value") {
      // The first " = " splits, so the text may hold another. In "value LINK PWRB = 5" it is found
      // at 15, and the query is the 9 characters from 6. As the line is trimmed, an empty text
      // leaves no separator and fails.
      const std::size_t equals = line.find(" = ");
      if (equals == std::string::npos || equals <= 6) return fail("value QUERY = TEXT");
      // Unescaped after the trimming, so a value can still end in \r\n.
      scenario.values[boost::algorithm::trim_copy(line.substr(6, equals - 6))] = Unescape(line.substr(equals + 3));
    } else if (word == "fault" && words.size() >= 2) {
      const std::string& kind = words[1];
      if (kind == "silence" && words.size() == 2) scenario.silent = true;
      else if (kind == "late" && words.size() == 3 && ParseMs(words[2], scenario.lateMs)) {}
      else if (kind == "info-sw-unknown" && words.size() == 2) scenario.infoSwUnknown = true;
      else if (kind == "refuse-escape" && words.size() == 2) scenario.refuseEscape = true;
      else if (kind == "garbage" && words.size() == 2) scenario.garbage = true;
      else if (kind == "status-payload" && words.size() >= 3) scenario.statusPayload = Unescape(line.substr(line.find(words[2], 6 + kind.size())));
      else return fail("unknown or incomplete fault");
    } else if (word == "welcome") {
      if (words.size() < 2 || words.size() > 3 || (words[1] != "whole" && words[1] != "split")) return fail("welcome whole|split [GAP_MS]");
      scenario.welcomeSplit = words[1] == "split";
      if (words.size() == 3 && !ParseMs(words[2], scenario.welcomeGapMs)) return fail("welcome gap in milliseconds");
    } else if (word == "reboot") {
      if (words.size() != 2 || !ParseMs(words[1], scenario.rebootMs)) return fail("reboot MS");
    } else if (word == "receiver") {
      if (words.size() != 2 || (words[1] != "own" && words[1] != "lrzsz")) return fail("receiver own|lrzsz");
      scenario.useLrzsz = words[1] == "lrzsz";
    } else {
      return fail("unknown directive \"" + word + "\"");
    }
  }
  return true;
}

// An empty file counts as read and gives empty bytes; bytes is untouched when the file cannot be
// opened.
bool ReadFileBytes(const std::string& path, std::string& bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::ostringstream text;
  text << file.rdbuf();
  bytes = text.str();
  return true;
}

bool LoadModemScenarioFile(const std::string& path, ModemScenario& scenario, std::string& error) {
  std::string text;
  if (!ReadFileBytes(path, text)) {
    error = "cannot read " + path;
    return false;
  }
  return ParseModemScenario(text, scenario, error);
}

}  // namespace UhfSim
