#include "NetworkServices/Ntrip/NtripReply.h"

#include "NetworkServices/Ntrip/NtripLimits.h"

#include <boost/algorithm/string.hpp>

namespace Ntrip {

std::optional<std::string> Reply::Header(const std::string& name) const {
  for (const auto& header : headers)
    if (boost::iequals(header.first, name)) return header.second;
  return std::nullopt;
}

bool Reply::IsChunked() const {
  const auto encoding = Header("Transfer-Encoding");
  return encoding && boost::icontains(*encoding, "chunked");
}

ReplyReader::Progress ReplyReader::Feed(const char* data, std::size_t size) {
  std::size_t i = 0;
  for (; i < size && progress_ == Progress::NeedMore; ++i) {
    const char c = data[i];
    ++headBytes_;
    if (headBytes_ > kMaxHeaderBlock) return progress_ = Progress::Overrun;
    if (c == '\n') {
      progress_ = EndLine();
      continue;
    }
    line_ += c;
    // The bound counts the line's text; the CR of its CR LF is allowed beyond it.
    const std::size_t bound = statusDone_ ? kMaxHeaderLine : kMaxStatusLine;
    if (line_.size() > bound && !(line_.size() == bound + 1 && c == '\r'))
      return progress_ = Progress::Overrun;
  }
  if (progress_ == Progress::Complete) body_.append(data + i, size - i);
  return progress_;
}

ReplyReader::Progress ReplyReader::EndLine() {
  if (!line_.empty() && line_.back() == '\r') line_.pop_back();
  std::string line;
  line.swap(line_);
  if (!statusDone_) {
    statusDone_ = true;
    reply_.statusLine = line;
    if (boost::starts_with(line, "HTTP/1.") && line.size() >= 12) {
      reply_.httpMinor = line[7] == '1' ? 1 : 0;
      try {
        reply_.httpCode = std::stoi(line.substr(9, 3));
      } catch (const std::exception&) {
        reply_.httpCode = 0;
      }
      return Progress::NeedMore;
    }
    // A source table's head has headers; the short 1.0 answers have none, and the stream
    // follows an "ICY 200 OK" at once.
    return boost::starts_with(line, "SOURCETABLE") ? Progress::NeedMore : Progress::Complete;
  }
  if (line.empty()) return Progress::Complete;
  if (reply_.headers.size() >= kMaxHeaderLines) return Progress::Overrun;
  const auto colon = line.find(':');
  if (colon == std::string::npos) {
    reply_.headers.emplace_back(boost::trim_copy(line), std::string());
  } else {
    reply_.headers.emplace_back(boost::trim_copy(line.substr(0, colon)),
                                boost::trim_copy(line.substr(colon + 1)));
  }
  return Progress::NeedMore;
}

std::string ReplyReader::TakeBody() {
  std::string body;
  body.swap(body_);
  return body;
}

ReplyOutcome ClassifyReply(const Reply& reply, bool sourceTableRequest) {
  const std::string& status = reply.statusLine;
  ReplyOutcome outcome;
  const auto table = [&](bool isTable) {
    if (isTable || sourceTableRequest) {
      if (sourceTableRequest) return ReplyOutcome{ReplyKind::SourceTable, NtripState::Connected, false};
      return ReplyOutcome{ReplyKind::Refused, NtripState::InvalidMountpoint, false};
    }
    return ReplyOutcome{ReplyKind::Stream, NtripState::Connected, false};
  };
  if (reply.httpMinor >= 0) {
    switch (reply.httpCode) {
      case 200: {
        const auto type = reply.Header("Content-Type");
        return table(type && boost::icontains(*type, "gnss/sourcetable"));
      }
      case 401:
        outcome.state = NtripState::InvalidLogin;
        break;
      case 404:
        outcome.state = NtripState::InvalidMountpoint;
        break;
      case 409:
        outcome.state = NtripState::MountpointInUse;
        break;
      case 503:
        outcome.state = NtripState::CasterOverload;
        break;
      default:
        outcome.state = NtripState::ErrorUnspecified;
        break;
    }
    outcome.askAgainIn2 = reply.httpMinor == 1 && reply.httpCode != 401 && reply.httpCode != 404;
    return outcome;
  }
  if (boost::starts_with(status, "ICY 200") || status == "OK") return table(false);
  if (boost::starts_with(status, "SOURCETABLE 200")) return table(true);
  if (boost::icontains(status, "Bad Password"))
    outcome.state = NtripState::InvalidLogin;
  else if (boost::icontains(status, "Bad Mountpoint"))
    outcome.state = NtripState::InvalidMountpoint;
  else if (boost::icontains(status, "Mount Point Taken"))
    outcome.state = NtripState::MountpointInUse;
  return outcome;
}

}  // namespace Ntrip
