#pragma once
// A board port reached over a stream socket: the TCP console on loopback (with its login) and
// the local "sharedmem" channels of the internal board. One client at a time; a second one is
// turned away. The board's output is lost while nobody is connected.

#include "Channel.h"
#include "ConsoleLogin.h"

#include "Utils/Ports/LocalChannelListener.h"
#include "Utils/Sockets/SocketHandle.h"

#include <memory>

namespace GnssSim {

class SocketChannel : public Channel {
 public:
  ~SocketChannel() override;

  void AddPollFds(std::vector<pollfd>& fds) const override;
  void Service(std::int64_t nowMs) override;
  void Send(const std::string& bytes) override;
  void Close() override;
  bool HasClient() const { return client_ != -1; }

 protected:
  SocketChannel(std::string portKey, Board& board, bool withLogin, const Scenario& scenario);
  // A newly connected client (non-blocking), or -1.
  virtual int AcceptClient() = 0;
  virtual int ListeningHandle() const = 0;

 private:
  void Drop(const std::string& why);
  // Reads what the client sent, hands it to the login or the board, and drops a closed client
  // or, once a write to it has failed, one that still does not read.
  void ServiceClient(std::int64_t nowMs);
  void HandleInput(const std::string& bytes, std::int64_t nowMs);
  void SendRaw(const std::string& bytes);

  int client_ = -1;
  bool writeFailed_ = false;  // nothing more is sent; the next read drops the client
  bool withLogin_;
  const Scenario& scenario_;
  std::unique_ptr<ConsoleLogin> login_;
  std::int64_t nowMs_ = 0;
};

class TcpChannel : public SocketChannel {
 public:
  // Listens on 127.0.0.1 at `port` (0: the system picks one).
  TcpChannel(std::string portKey, Board& board, const Scenario& scenario, int port);
  bool IsListening() const { return listener_.IsValid(); }
  int Port() const { return port_; }
  std::string Describe() const override;

 protected:
  int AcceptClient() override;
  int ListeningHandle() const override { return listener_.GetHandle(); }

 private:
  TCP::SocketHandle listener_;
  int port_ = 0;
};

class LocalChannel : public SocketChannel {
 public:
  LocalChannel(std::string portKey, Board& board, const Scenario& scenario, const std::wstring& name);
  bool IsListening() const { return listener_.IsListening(); }
  const std::string& Path() const { return listener_.GetPath(); }
  std::string Describe() const override;

 protected:
  int AcceptClient() override { return listener_.Accept(0); }
  int ListeningHandle() const override { return -1; }  // polled through Accept

 private:
  Communication::LocalChannelListener listener_;
  std::string name_;
};

}  // namespace GnssSim
