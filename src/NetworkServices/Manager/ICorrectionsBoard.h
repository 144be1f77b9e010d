#pragma once
// What the network services need of the GNSS board: the stream of the port that takes and gives
// correction data, that port's output set, and parameters of the board's own correction client.
// The program's form goes through the receiver (ReceiverCorrectionsBoard); tests give their own.

#include <string>

namespace Util {
class IDataStream;
}

namespace NetworkServices {

class ICorrectionsBoard {
 public:
  virtual ~ICorrectionsBoard() = default;
  // Null while the board has no such port.
  virtual Util::IDataStream* GetCorrectionsStream() = 0;
  // An output set as the transmit formats number them (1: none); false when refused.
  virtual bool ConfigureCorrectionsOutput(int outputSet) = 0;
  // A board parameter ("/par/...") or command; false when not answered or refused. Each waits
  // for the board's answer for a bounded time.
  virtual bool SetBoardParameter(const std::string& path, const std::string& value) = 0;
  virtual bool ExecuteBoardCommand(const std::string& command) = 0;
  virtual bool ReadBoardParameter(const std::string& path, std::string& value) = 0;
};

}  // namespace NetworkServices
