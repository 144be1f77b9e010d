#pragma once

namespace PelmorTool {

// Exit codes of the list tool, as the host program checks them.
enum ExitCode {
  kAnswerWritten = 0,
  kTooFewArguments = 1,
  kBadRequest = 2,        // the request file cannot be opened or read, lacks lines, or is not UTF-8
  kNoList = 3,            // the library built no list
  kAnswerNotWritten = 4,  // the answer file cannot be opened, or writing it failed
  kBadCatalogue = 5,      // the catalogue is missing, unreadable or not an SQLite database
  kCatalogueIncomplete = 6,  // the catalogue lacks the tables the list is built from
};

// One run: `Pelmor <request file> <answer file>` (further arguments are ignored). Reads the
// request, asks the catalogue for the list and writes it as UTF-8 (no byte-order mark) into the
// answer file. Any previous answer is removed first; a write cut short removes the new one too,
// so a failed run never leaves a truncated list that the host would take for an answer. A failure
// is told by the exit code alone: the tool writes no message.
int run(int argc, const char* const argv[]);

}  // namespace PelmorTool
