/*
 * Walks the arguments once from left to right, fills the caller's options and returns at the first
 * one that does not fit. Options with a separate value fetch it through one lambda that advances
 * the loop index, and small validators judge ports, names and numbers. Requirements that span
 * several options wait until after the loop, so the order of options does not matter for them.
 * After an error, what earlier arguments set stays in the options.
 */
#include "CliOptions.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace GnssSim {
namespace {

// "VALUE=PORT" -> VALUE and PORT.
void SplitPort(const std::string& text, std::string& value, std::string& port) {
  // Only the first "=" splits: "5000=/dev/ser/a" gives "5000" and "/dev/ser/a". "5000" and "5000="
  // both give an empty port.
  const std::size_t equals = text.find('=');
  value = text.substr(0, equals);
  port = equals == std::string::npos ? std::string() : text.substr(equals + 1);
}

// Digits only: strtoull would take "-5" as a huge number and " 7" or "7x" as 7.
bool ParseUnsigned(const std::string& text, unsigned long long max, unsigned long long& value) {
  // The largest 64-bit number, 18446744073709551615, has 20 digits. A 20-digit text can still be
  // too large, which the errno test below catches; leading zeros count towards the length.
  if (text.empty() || text.size() > 20) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  // strtoull reports overflow through errno but never clears it, so an older error would otherwise
  // refuse a good number.
  errno = 0;
  value = std::strtoull(text.c_str(), nullptr, 10);
  return errno == 0 && value <= max;
}

// Empty passes because the port part may be left out; options that must name a port test for
// emptiness themselves.
bool ValidPortName(const std::string& port) { return port.empty() || port[0] == '/'; }

bool ValidChannelName(const std::string& name) {
  // The name becomes a file name under the run directory, so "." and ".." are refused here, and
  // "/" fails the character test below.
  if (name.empty() || name.size() > 64 || name == "." || name == "..") return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
  return true;
}

CliResult Error(const std::string& text) { return {CliParse::Error, text}; }

}  // namespace

const char* CliUsage() {
  return "usage: gnss-board-sim [--scenario FILE] [--seed N] [--transcript FILE|-]\n"
         "                      [--serial[=PORT]] [--tcp NUMBER[=PORT]] [--sharedmem NAME[=PORT]] [--port PORT]\n"
         "  --serial[=PORT]         a serial channel on a pseudo-terminal\n"
         "  --tcp NUMBER[=PORT]     a TCP console on 127.0.0.1:NUMBER (1-65535, or 0 for a free one)\n"
         "  --sharedmem NAME[=PORT] a local socket <device root>/run/NAME (letters, digits, _ - .)\n"
         "  --port PORT             a board port without a channel, such as the serial port that the\n"
         "                          device's radios feed: its settings answer, nothing reads it\n"
         "  --seed N                0 to 18446744073709551615; overrides the scenario's seed\n"
         "  --transcript FILE|-     write what the board hears and says (- for standard output)\n"
         "  --make-firmware OUT.zip write a firmware zip that fits the simulated board and end\n"
         "  --xmodem-board[=KIND]   answer \"xmod image\" and receive by XMODEM: crc (default), sum,\n"
         "                          rx (lrzsz rx -c -X) or rx-sum (rx -X)\n"
         "  --xmodem-out FILE       where the XMODEM board writes what it received\n"
         "  --power-control NAME    a local socket <device root>/run/NAME taking \"power on\"/\"power off\"\n"
         "                          and \"attitude HEADING PITCH ROLL\" (held from the next epoch)\n"
         "PORT is a board port path such as /dev/ser/a; at least one channel is needed.\n";
}

// Repeated channel and port options add up, while a repeated single-value option keeps its last
// value.
CliResult ParseCliOptions(const std::vector<std::string>& arguments, CliOptions& options) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    // Takes the next argument as the value even if it looks like an option. Advancing the index
    // keeps the loop from reading it again; at the end of the list the target is left untouched.
    auto value = [&](std::string& out) {
      if (i + 1 >= arguments.size()) return false;
      out = arguments[++i];
      return true;
    };
    std::string text;
    // Help ends parsing at once, so later arguments are not checked, but an error before it is
    // reported first.
    if (arg == "--help" || arg == "-h") return {CliParse::Help, {}};
    if (arg == "--scenario") {
      if (!value(options.scenarioFile) || options.scenarioFile.empty()) return Error("--scenario needs a file");
    } else if (arg == "--transcript") {
      if (!value(options.transcriptFile) || options.transcriptFile.empty())
        return Error("--transcript needs a file or -");
    } else if (arg == "--seed") {
      if (!value(text)) return Error("--seed needs a number");
      if (!ParseUnsigned(text, ~0ULL, options.seed))
        return Error("--seed \"" + text + "\" is not a whole number from 0 to 18446744073709551615");
      // Tells an explicit seed of 0 from no seed at all.
      options.seedGiven = true;
    } else if (arg == "--serial" || arg.compare(0, 9, "--serial=") == 0) {
      // "--serial=" is 9 characters long. The bare option has 8 and yields an empty port, while
      // exactly 9 means "=" with nothing after it, which is refused.
      const std::string port = arg.size() > 9 ? arg.substr(9) : std::string();
      if (arg.size() == 9 || !ValidPortName(port)) return Error("--serial=\"" + port + "\" is not a board port path");
      options.serial.push_back(port);
    } else if (arg == "--tcp") {
      if (!value(text)) return Error("--tcp needs a port number");
      CliOptions::Tcp tcp;
      std::string number;
      SplitPort(text, number, tcp.port);
      unsigned long long parsed = 0;
      if (!ParseUnsigned(number, 65535, parsed))
        return Error("--tcp \"" + number + "\" is not a port number from 1 to 65535 (or 0 for a free one)");
      if (!ValidPortName(tcp.port)) return Error("--tcp port \"" + tcp.port + "\" is not a board port path");
      // The limit of 65535 above makes this conversion exact.
      tcp.number = static_cast<int>(parsed);
      options.tcp.push_back(tcp);
    } else if (arg == "--sharedmem") {
      if (!value(text)) return Error("--sharedmem needs a name");
      CliOptions::SharedMemory channel;
      SplitPort(text, channel.name, channel.port);
      if (!ValidChannelName(channel.name))
        return Error("--sharedmem \"" + channel.name + "\" is not a channel name (letters, digits, _ - .)");
      if (!ValidPortName(channel.port))
        return Error("--sharedmem port \"" + channel.port + "\" is not a board port path");
      options.sharedmem.push_back(channel);
    } else if (arg == "--port") {
      if (!value(text) || text.empty() || !ValidPortName(text))
        return Error("--port \"" + text + "\" is not a board port path");
      options.ports.push_back(text);
    } else if (arg == "--make-firmware") {
      if (!value(options.makeFirmware) || options.makeFirmware.empty()) return Error("--make-firmware needs a file");
    } else if (arg == "--xmodem-board" || arg.compare(0, 15, "--xmodem-board=") == 0) {
      // "--xmodem-board=" is 15 characters long; the bare option passes an empty kind on, while
      // "=" with nothing after it is refused.
      const std::string kind = arg.size() > 15 ? arg.substr(15) : std::string();
      if ((arg.size() == 15 && kind.empty()) || !ParseXmodemBoard(kind, options.xmodemBoard))
        return Error("--xmodem-board=\"" + kind + "\" is not crc, sum, rx or rx-sum");
    } else if (arg == "--xmodem-out") {
      if (!value(options.xmodemOut) || options.xmodemOut.empty()) return Error("--xmodem-out needs a file");
    } else if (arg == "--power-control") {
      if (!value(options.powerControl) || !ValidChannelName(options.powerControl))
        return Error("--power-control \"" + options.powerControl + "\" is not a channel name (letters, digits, _ - .)");
    } else {
      return Error("unknown option \"" + arg + "\"");
    }
  }
  // Writing the firmware zip needs no channel, so the checks below are skipped.
  if (!options.makeFirmware.empty()) return {};
  if ((options.xmodemBoard == XmodemBoard::Rx || options.xmodemBoard == XmodemBoard::RxSum) && options.xmodemOut.empty())
    return Error("--xmodem-board=rx needs --xmodem-out FILE");
  // Ports given with --port do not count, since they have no channel.
  if (options.serial.empty() && options.tcp.empty() && options.sharedmem.empty())
    return Error("at least one channel (--serial, --tcp or --sharedmem) is needed");
  return {};
}

}  // namespace GnssSim
