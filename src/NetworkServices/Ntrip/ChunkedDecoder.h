#pragma once
// Chunked transfer decoding of an NTRIP 2.0 stream, fed with whatever arrives. Chunk sizes over
// the bound and malformed framing are errors; extensions and trailers are skipped.
#include <cstddef>
#include <string>

namespace Ntrip {

class ChunkedDecoder {
 public:
  enum class Result { Ok, End, Error };

  // Appends the decoded bytes to `out`.
  Result Feed(const char* data, std::size_t size, std::string& out);

 private:
  enum class Step { SizeLine, Data, DataEnd, Trailer, Done, Failed };
  Result SizeLineDone();

  Step step_ = Step::SizeLine;
  std::string line_;
  std::size_t remaining_ = 0;
};

}  // namespace Ntrip
