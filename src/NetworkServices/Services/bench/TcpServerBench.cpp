// Bytes per second from the board port to 1 and to 10 logged-in clients over loopback, and the latency
// the server adds to one small chunk reaching one client.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "../tests/FakeBoardPort.h"
#include "DeviceManager/DataStreamRouter.h"
#include "NetworkServices/Services/TcpServer.h"
#include "Sockets/LoopbackHelpers.h"

namespace {

struct Bench {
  explicit Bench(int clients) : server(&router, &board) {
    server.Start({"127.0.0.1", 0, "pw"});
    for (int i = 0; i < clients; ++i) {
      auto socket = std::make_unique<TCP::SocketHandle>();
      TestSupport::ConnectLoopback(*socket, server.GetPort());
      ReadUntil(*socket, "login: ");
      socket->SendAll("u\npw\n", 5, 1000);
      ReadUntil(*socket, "logged in");
      sockets.push_back(std::move(socket));
    }
    while (router.GetDestinationCount(&board) != static_cast<std::size_t>(clients)) {
    }
  }
  static void ReadUntil(TCP::SocketHandle& socket, const std::string& wanted) {
    std::string seen;
    char buffer[256];
    while (seen.find(wanted) == std::string::npos) {
      const int got = socket.Receive(buffer, sizeof buffer, nullptr, 2000);
      if (got <= 0) return;
      seen.append(buffer, static_cast<std::size_t>(got));
    }
  }
  static void Drain(TCP::SocketHandle& socket, std::size_t count) {
    std::vector<char> buffer(65536);
    std::size_t got = 0;
    while (got < count) {
      const int n = socket.Receive(buffer.data(), static_cast<int>(buffer.size()), nullptr, 2000);
      if (n <= 0) return;
      got += static_cast<std::size_t>(n);
    }
  }

  TestSupport::FakeBoardPort board;
  DataStreamRouter router;
  TCPServer::TcpServer server;
  std::vector<std::unique_ptr<TCP::SocketHandle>> sockets;
};

void BoardToClients(benchmark::State& state) {
  Bench bench(static_cast<int>(state.range(0)));
  const std::string chunk(16 * 1024, 'e');
  for (auto _ : state) {
    bench.board.Emit(chunk);
    for (auto& socket : bench.sockets) Bench::Drain(*socket, chunk.size());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(chunk.size()));
}
BENCHMARK(BoardToClients)->Arg(1)->Arg(10)->UseRealTime();

void OneChunkLatency(benchmark::State& state) {
  Bench bench(1);
  const std::string chunk(100, 'l');
  for (auto _ : state) {
    bench.board.Emit(chunk);
    Bench::Drain(*bench.sockets.front(), chunk.size());
  }
}
BENCHMARK(OneChunkLatency)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
