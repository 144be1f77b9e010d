#pragma once
// The receiver's command language, in one place: tagged command lines "%tag%text[@cs]\n", the line
// checksum, the process-wide tag counter, the "print", "set" and "get" forms, the splitting of a
// reply into tag and body, and the reply codes with their texts.

#include <cstdint>
#include <string>

namespace WQRM {

// Results of every command sender of the program.
namespace ReplyCode {
constexpr int False = 0;         // "ER", dropped while waiting, or the line was not written
constexpr int Done = 1;          // "RE"
constexpr int NoConnection = 2;  // the connection is not up
constexpr int Timeout = 3;       // no data for the command within the time-out
constexpr int WrongCommand = 4;  // an answer without the command's tag, or neither "RE" nor "ER"
constexpr int NotAccepting = 5;  // the connection does not accept commands now
}  // namespace ReplyCode

// "false", "", "no connection", "timeout", "wrong command", "" and "" for any other code.
const char* ReplyCodeText(int code);

extern const char* const kPrintWord;   // "print"
extern const char* const kSetWord;     // "set"
extern const char* const kSleepWord;   // "sleep"
// The message ids of the board's reply to a command and of its error reply. Each including
// source file holds its own copies.
const std::string KordaReplyId = "RE";
const std::string KordaErrorId = "ER";
extern const char* const kFileListPath;  // "/log:on"

constexpr int kLargestTag = 999999;

// The next generated tag as decimal text: 1 to 999999, then 1 again. The counter behind it is 64
// bits wide and only ever incremented, so threads crossing the wrap still get different tags.
std::string NextTag();

// A command that already begins "%tag%" keeps that tag and its text; otherwise the tag is a new
// one (generate) or the given one, put in front as "%tag%". Then "@" and the checksum when asked
// (the frame checksum over the line, "@" included, as two lower-case hexadecimal digits), and "\n".
void BuildCommandLine(const std::string& command, std::string& line, std::string& tag, bool generate,
                      bool checksum);

std::string BuildPrint(const std::string& path);
std::string BuildSet(const std::string& path, const std::string& value);
// "get," path ":{" first ["," blockSize] "}" ["," trailing]; the optional parts only when above 0.
std::string BuildGet(const std::string& path, int trailing, int blockSize, int first = 600);
inline std::string BuildPrintRequest(const std::string& path) { return BuildPrint(path); }
inline std::string BuildSetRequest(const std::string& path, const std::string& value) {
  return BuildSet(path, value);
}

// False for a text that could end a command line and start another one when placed into it: '"',
// ';', '%', '@', CR, LF or any other control character.
bool IsSafeInCommandLine(const std::string& text);

// Splits "RE"/"ER" + length + "%tag%" + body: the tag between the first two "%", the body after
// them cut at the first CR or LF. False (tag empty, body the whole reply) for anything else.
// Whether it was an "RE" is not told: a caller that needs it reads the reply's first two characters.
bool ParseKordaReply(const std::string& reply, std::string& tag, std::string& body);

}  // namespace WQRM
