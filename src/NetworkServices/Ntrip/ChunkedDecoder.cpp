/*
 * Strips the chunk framing from a byte stream that may be cut anywhere. Feed keeps its step, the
 * unfinished line and the bytes still due between calls: "5\r\nhe" gives "he", and
 * "llo\r\n0\r\n\r\n" then gives "llo" and End. End and Error are final, and bytes decoded before
 * an error stay in the output.
 */
#include "NetworkServices/Ntrip/ChunkedDecoder.h"

#include "NetworkServices/Ntrip/NtripLimits.h"

#include <algorithm>
#include <cctype>

namespace Ntrip {

ChunkedDecoder::Result ChunkedDecoder::Feed(const char* data, std::size_t size, std::string& out) {
  std::size_t i = 0;
  while (i < size) {
    switch (step_) {
      case Step::Done:
        return Result::End;
      case Step::Failed:
        return Result::Error;
      case Step::Data: {
        const std::size_t take = std::min(remaining_, size - i);
        out.append(data + i, take);
        i += take;
        remaining_ -= take;
        if (remaining_ == 0) step_ = Step::DataEnd;
        break;
      }
      case Step::SizeLine:
      case Step::DataEnd:
      case Step::Trailer: {
        const char c = data[i++];
        if (c != '\n') {
          line_ += c;
          // Bounds size lines, extensions and trailer lines, so a peer that sends no line end
          // cannot grow the buffer without limit.
          if (line_.size() > kMaxHeaderLine) {
            step_ = Step::Failed;
            return Result::Error;
          }
          break;
        }
        // A bare line feed is accepted as well.
        if (!line_.empty() && line_.back() == '\r') line_.pop_back();
        if (step_ == Step::DataEnd) {
          // Anything between the data and its line end means the chunk was longer than announced.
          if (!line_.empty()) {
            step_ = Step::Failed;
            return Result::Error;
          }
          step_ = Step::SizeLine;
        } else if (step_ == Step::Trailer) {
          if (line_.empty()) step_ = Step::Done;
        } else if (SizeLineDone() == Result::Error) {
          return Result::Error;
        }
        line_.clear();
        break;
      }
    }
  }
  if (step_ == Step::Done) return Result::End;
  return step_ == Step::Failed ? Result::Error : Result::Ok;
}

ChunkedDecoder::Result ChunkedDecoder::SizeLineDone() {
  std::size_t size = 0;
  std::size_t digits = 0;
  for (const char c : line_) {
    // Stops at the first other character, so "1a;x=y" gives 26.
    if (!std::isxdigit(static_cast<unsigned char>(c))) break;
    size = size * 16 + static_cast<std::size_t>(std::isdigit(static_cast<unsigned char>(c))
                                                    ? c - '0'
                                                    : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
    // Checked at each digit, before a long number could overflow.
    if (size > kMaxChunkSize) {
      step_ = Step::Failed;
      return Result::Error;
    }
    ++digits;
  }
  if (digits == 0) {
    step_ = Step::Failed;
    return Result::Error;
  }
  remaining_ = size;
  // Size zero is the last chunk, so only trailer lines up to an empty one follow.
  step_ = size == 0 ? Step::Trailer : Step::Data;
  return Result::Ok;
}

}  // namespace Ntrip
