#pragma once
// Small pieces the simulated serial devices' scenario files and programs share: the whole file
// as text, its numbered lines, "\r" / "\n" escapes, bounded decimal numbers, and a program's run until SIGINT or
// SIGTERM with its transcript mirrored to a file or standard output.

#include "Transcript.h"

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GnssSim {

bool ReadTextFile(const std::string& path, std::string& text, std::string& error);
// Hands `parse` each line of a scenario text without its "#" comment and surrounding blanks,
// blank lines skipped. The first line it refuses ends the walk with "line N: <line as written>"
// in `error`.
bool ParseScenarioLines(const std::string& text, const std::function<bool(const std::string& line)>& parse, std::string& error);
std::string UnescapeLineEnds(const std::string& text);
bool ParseBoundedInt(const std::string& text, int low, int high, int& value);

// Mirrors every entry of the transcripts to `path` ("-": standard output); empty: none.
class TranscriptMirror {
 public:
  TranscriptMirror(const std::string& path, const std::vector<Transcript*>& transcripts);

 private:
  std::ofstream file_;
};

// Blocks until the process is asked to end.
void RunUntilInterrupted();

}  // namespace GnssSim
