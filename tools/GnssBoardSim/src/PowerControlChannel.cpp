/*
 * Lets outside clients steer the simulated board through text lines on a local socket. Service
 * does all the work on each pass: it accepts waiting clients, collects their bytes into lines, has
 * Apply carry out each finished line and answers it. Each client has its own line buffer, so
 * commands arriving in pieces or from several clients do not mix.
 */
#include "PowerControlChannel.h"

#include "Utils/Text/TextConversion.h"

#include <unistd.h>

#include <sstream>

namespace GnssSim {

PowerControlChannel::PowerControlChannel(Board& board, const std::wstring& name)
    : Channel("power", board), listener_(name), name_(Util::WideToUtf8(name)) {}

PowerControlChannel::~PowerControlChannel() {
  for (const Client& client : clients_) ::close(client.fd);
}

// Lists the clients but not the listener, so a new connection is picked up whenever Service runs
// next.
void PowerControlChannel::AddPollFds(std::vector<pollfd>& fds) const {
  for (const Client& client : clients_) fds.push_back(pollfd{client.fd, POLLIN, 0});
}

std::string PowerControlChannel::Describe() const { return "power control sharedmem " + name_ + " (" + listener_.GetPath() + ")"; }

// Fixed commands are compared as whole lines, so "power  on" with two spaces is unknown. The
// others are split into words, and reading into `extra` has to fail, which refuses trailing words.
bool PowerControlChannel::Apply(const std::string& line, std::int64_t nowMs) {
  if (line == "walk") return board_.ReleaseTrack(nowMs);
  if (line == "power on" || line == "power off") {
    board_.SetPower(line == "power on", nowMs);
    return true;
  }
  std::istringstream words(line);
  std::string word, extra;
  if (!(words >> word)) return false;
  if (word == "clock") {
    std::string text;
    CalendarTime utc;
    if (!(words >> text) || (words >> extra) || !ParseDateTime(text, utc)) return false;
    board_.SetClock(utc, nowMs);
    return true;
  }
  if (word == "param") {
    std::string path, value;
    if (!(words >> path >> value) || (words >> extra) || path.rfind("/par/", 0) != 0) return false;
    board_.SetParameter(path, value);
    Note("parameter " + path + " is " + value + " from outside", nowMs);
    return true;
  }
  double heading = 0, pitch = 0, roll = 0;
  if (word != "attitude" || !(words >> heading >> pitch >> roll) || (words >> extra)) return false;
  return board_.SetAttitude(heading, pitch, roll, nowMs);
}

void PowerControlChannel::Service(std::int64_t nowMs) {
  for (int fd = listener_.Accept(0); fd != -1; fd = listener_.Accept(0)) clients_.push_back(Client{fd, {}});
  for (auto it = clients_.begin(); it != clients_.end();) {
    std::string bytes;
    const bool open = ReadAvailable(it->fd, bytes);
    for (char c : bytes) {
      if (c != '\n' && c != '\r') {
        // Bytes past 64 are dropped, which bounds the buffer; the shortened line is still judged
        // when its end arrives.
        if (it->line.size() < 64) it->line.push_back(c);
        continue;
      }
      // CR LF ends a line twice; the second end finds it empty and is skipped, so the client gets
      // one answer.
      if (it->line.empty()) continue;
      const bool known = Apply(it->line, nowMs);
      if (!known) Note("power control: unknown line \"" + it->line + "\"", nowMs);
      WriteWithin(it->fd, known ? "ok\n" : "unknown\n", 100, true);
      it->line.clear();
    }
    // Checked after the bytes are handled, so full lines sent just before hanging up still take
    // effect.
    if (open) {
      ++it;
      continue;
    }
    ::close(it->fd);
    it = clients_.erase(it);
  }
}

}  // namespace GnssSim
