/*
 * Reads and takes apart scenario text, mirrors transcripts to a stream and holds a program until a
 * signal arrives. The parsers report failure by their result, with an error text where the caller
 * needs one to show.
 */
#include "SimDeviceText.h"

#include <chrono>
#include <csignal>
#include <iostream>
#include <sstream>
#include <thread>

#include <boost/algorithm/string/trim.hpp>

namespace GnssSim {

namespace {
// A signal handler may portably write only a lock-free atomic or this type, so the handler just
// sets the flag and the waiting loop polls it.
volatile std::sig_atomic_t stopRequested = 0;
void OnSignal(int) { stopRequested = 1; }
}  // namespace

bool ReadTextFile(const std::string& path, std::string& text, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read " + path;
    return false;
  }
  std::ostringstream bytes;
  bytes << file.rdbuf();
  text = bytes.str();
  return true;
}

bool ParseScenarioLines(const std::string& text, const std::function<bool(const std::string& line)>& parse, std::string& error) {
  std::istringstream lines(text);
  std::string raw;
  int number = 0;
  while (std::getline(lines, raw)) {
    ++number;
    // Without a '#' find gives npos and substr keeps the whole line. The raw line stays untouched
    // for the error text.
    std::string line = raw.substr(0, raw.find('#'));
    boost::trim(line);
    if (line.empty() || parse(line)) continue;
    error = "line " + std::to_string(number) + ": " + raw;
    return false;
  }
  return true;
}

std::string UnescapeLineEnds(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash before any other character, or at the very end, is copied as it stands.
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'r' || text[i + 1] == 'n')) {
      out += text[i + 1] == 'r' ? '\r' : '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

bool ParseBoundedInt(const std::string& text, int low, int high, int& value) {
  try {
    std::size_t used = 0;
    const long parsed = std::stol(text, &used);
    // "12x" uses 2 of 3 characters and is refused. The range is checked on the long, before
    // narrowing; empty or overflowing text makes stol throw. On failure value keeps what it had.
    if (used != text.size() || parsed < low || parsed > high) return false;
    value = static_cast<int>(parsed);
    return true;
  } catch (...) {
    return false;
  }
}

TranscriptMirror::TranscriptMirror(const std::string& path, const std::vector<Transcript*>& transcripts) {
  if (path.empty()) return;
  if (path != "-") file_.open(path);
  // The mirror callbacks keep this pointer, so this object has to outlive the logging when it
  // writes to a file.
  std::ostream* sink = path == "-" ? &std::cout : &file_;
  for (Transcript* transcript : transcripts)
    transcript->SetMirror([sink](const TranscriptEntry& entry) { *sink << FormatEntry(entry) << std::endl; });
}

void RunUntilInterrupted() {
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

}  // namespace GnssSim
