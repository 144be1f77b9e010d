#pragma once
// Every length and wait that comes from the network is bounded; over-runs end the connection.
#include <cstddef>
#include <cstdint>

namespace Ntrip {

constexpr std::size_t kMaxStatusLine = 256;
constexpr std::size_t kMaxHeaderLine = 1024;
constexpr std::size_t kMaxHeaderBlock = 16 * 1024;
constexpr std::size_t kMaxHeaderLines = 64;
constexpr std::size_t kMaxSourceTable = 1024 * 1024;
constexpr std::size_t kMaxChunkSize = 1024 * 1024;

constexpr std::int64_t kConnectDeadlineMs = 10000;
constexpr std::int64_t kReplyDeadlineMs = 10000;
constexpr std::int64_t kSilenceLimitMs = 30000;

}  // namespace Ntrip
