#pragma once
// The corrections side of the GNSS board through the program's receiver: the corrections port's
// stream (port 2 in three-port mode), its output set through the stream manager, and the board's parameters through
// the command port's model. Each board call waits at most kTimeoutMs for its answer.

#include "NetworkServices/Manager/ICorrectionsBoard.h"

namespace WQRM {
class WQReceiver;
}

namespace NetworkServices {

class ReceiverCorrectionsBoard : public ICorrectionsBoard {
 public:
  static constexpr int kTimeoutMs = 3000;
  // The receiver's corrections port in three-port mode; a one-port board carries them on port 0.
  static constexpr int kCorrectionsPort = 2;

  explicit ReceiverCorrectionsBoard(WQRM::WQReceiver* receiver, int port = kCorrectionsPort)
      : receiver_(receiver), port_(port) {}

  Util::IDataStream* GetCorrectionsStream() override;
  bool ConfigureCorrectionsOutput(int outputSet) override;
  bool SetBoardParameter(const std::string& path, const std::string& value) override;
  bool ExecuteBoardCommand(const std::string& command) override;
  bool ReadBoardParameter(const std::string& path, std::string& value) override;

 private:
  WQRM::WQReceiver* receiver_;
  int port_;
};

}  // namespace NetworkServices
