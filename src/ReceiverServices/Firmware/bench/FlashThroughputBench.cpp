// Flash block transfer over a pty pair at the loader's two block lengths: a board thread on the
// other end takes every frame whole and acknowledges it, so the figure is what the framing, the
// CRC and the one-reply-per-block exchange cost on a local line.

#include "ReceiverServices/Firmware/FlashBlockSender.h"

#include "PtyLine.h"

#include <benchmark/benchmark.h>

#include <pty.h>
#include <termios.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

void BM_FlashOverPty(benchmark::State& state) {
  const int length = static_cast<int>(state.range(0));
  const std::vector<std::uint8_t> image(256 * 1024, 0x5A);
  for (auto _ : state) {
    int master = -1, slave = -1;
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) {
      state.SkipWithError("no pty");
      return;
    }
    termios raw{};
    ::tcgetattr(slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave, TCSANOW, &raw);
    ::tcsetattr(master, TCSANOW, &raw);
    std::thread board([&] {
      FirmwareTest::PtyLine line(slave);
      const std::uint8_t ready = 0x15, ack = 0x06;
      line.Write(&ready, 1, 0);
      std::vector<std::uint8_t> frame(static_cast<std::size_t>(length) + 6);
      for (;;) {
        std::size_t got = 0;
        while (got < frame.size()) {
          const int n = line.Read(frame.data() + got, static_cast<int>(frame.size() - got), 1000);
          if (n <= 0) return;
          got += static_cast<std::size_t>(n);
        }
        line.Write(&ack, 1, 0);
        if (frame[0] == 0x04) return;
      }
    });
    FirmwareTest::PtyLine line(master);
    Firmware::FlashBlockSender sender(line, Firmware::SystemFirmwareClock(), length, 50);
    for (std::size_t at = 0; at < image.size(); at += static_cast<std::size_t>(length)) {
      sender.Write(image.data() + at, length);
    }
    benchmark::DoNotOptimize(sender.Finish());
    board.join();
    ::close(master);
    ::close(slave);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(image.size()));
}
BENCHMARK(BM_FlashOverPty)->Arg(512)->Arg(2048)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
