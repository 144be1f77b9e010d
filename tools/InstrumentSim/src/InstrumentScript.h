#pragma once
// The script an instrument simulator plays: one step per line, "#" starts a comment.
//
//   send TEXT          bytes with C escapes (\r \n \t \\ \" \0 \xHH \uHHHH as UTF-8)
//   chunk N            later sends go out in writes of N bytes (0: whole)
//   chunk random A B S later sends in writes of A..B bytes, sizes from seed S
//   gap MS             pause between the writes of one send
//   pause MS           pause
//   points N SEED      N generated point lines "name,X,Y,Z,code" CR LF
//   end                the end-of-transmission marker U+001A
//   flood BYTES        that many "x" bytes without a line end, in 64 KiB writes
//   reading VALUE      one 16-character laser-meter reading of VALUE mm
//   every MS           pause after each reading
//   wait-input MS      waits until the program has sent something (at most MS)
//   wait-file PATH MS  waits until the file exists (at most MS): a test's go-ahead once the
//                      program is ready for the bytes

#include <cstdint>
#include <string>
#include <vector>

namespace InstrumentSim {

struct ScriptStep {
  enum Kind { Send, Chunk, ChunkRandom, Gap, Pause, Points, End, Flood, Reading, Every, WaitInput, WaitFile };
  Kind kind = Send;
  std::string bytes;       // Send; PATH of WaitFile
  std::int64_t first = 0;  // N, MS, BYTES, VALUE, A
  std::int64_t second = 0; // SEED, B
  std::int64_t third = 0;  // S
};

struct Script {
  std::vector<ScriptStep> steps;
};

// False, with the line number and reason in `error`, for an unknown step or a bad argument.
bool ParseScript(const std::string& text, Script& script, std::string& error);
// C escapes of a send line; false for a malformed escape.
bool Unescape(const std::string& text, std::string& bytes);

// The point lines `points N SEED` sends, each ended by CR LF.
std::vector<std::string> GeneratePointLines(std::int64_t count, std::int64_t seed);
// "31..00" + sign + eight digits + " "; values beyond eight digits are clamped.
std::string FormatMeterReading(std::int64_t millimetres);

}  // namespace InstrumentSim
