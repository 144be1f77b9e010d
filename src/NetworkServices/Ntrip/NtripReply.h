#pragma once
// The head of a caster's reply, read incrementally from whatever arrives: "ICY 200 OK", "OK",
// "ERROR - ...", "SOURCETABLE 200 OK" and "HTTP/1.x NNN" status lines, the last two with headers.
// Lines end in LF with an optional CR before it.
#include "NetworkServices/Ntrip/NtripState.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Ntrip {

struct Reply {
  std::string statusLine;
  std::vector<std::pair<std::string, std::string>> headers;
  int httpMinor = -1;  // 0 or 1 for an HTTP status line
  int httpCode = 0;

  // First header of that name (case-insensitive), value trimmed.
  std::optional<std::string> Header(const std::string& name) const;
  bool IsChunked() const;
};

class ReplyReader {
 public:
  enum class Progress { NeedMore, Complete, Overrun };

  // Takes the next bytes; after Complete the bytes behind the head are in TakeBody.
  Progress Feed(const char* data, std::size_t size);
  const Reply& GetReply() const { return reply_; }
  // The whole status line has come (some 1.0 casters close right after it).
  bool HasStatusLine() const { return statusDone_; }
  std::string TakeBody();

 private:
  Progress EndLine();

  Reply reply_;
  std::string line_;
  std::string body_;
  std::size_t headBytes_ = 0;
  bool statusDone_ = false;
  Progress progress_ = Progress::NeedMore;
};

enum class ReplyKind { Stream, SourceTable, Refused };

struct ReplyOutcome {
  ReplyKind kind = ReplyKind::Refused;
  NtripState state = NtripState::ErrorUnspecified;
  // An HTTP/1.1 caster that refused a 1.0 request for a reason other than login or mount point.
  bool askAgainIn2 = false;
};

ReplyOutcome ClassifyReply(const Reply& reply, bool sourceTableRequest);

}  // namespace Ntrip
