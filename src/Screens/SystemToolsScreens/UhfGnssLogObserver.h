#pragma once
// The UHF-to-GNSS data logger: copies every byte the UHF modem delivers on its data stream into a
// new file "UhfOut_<random UUID>.log" of a directory, by hanging a file stream into the modem
// stream's route of the data-stream router. The router's worker writes each chunk and the file is
// flushed per chunk. One process-wide logger (GetUhfGnssLogObserver); Start, Stop and IsStarted
// on one thread (the GUI thread).

#include <functional>
#include <memory>
#include <string>

class DataStreamRouter;

namespace Util {
class IDataStream;
namespace FileSystem {
class Directory;
}
}  // namespace Util

namespace DataStreamObserver {

class IUhfGnssLogObserver {
 public:
  virtual ~IUhfGnssLogObserver() = default;
  // Ends a running log first. A folder with an empty root text (no card in the slot) is the
  // device's root. False, unreported, when there is no router or the file cannot be made: the
  // logger then stays stopped and routes nothing. The modem's stream is asked for last.
  virtual bool Start(const Util::FileSystem::Directory& directory) = 0;
  // Removes the route, then closes the file. While stopped it only asks for the modem's stream
  // (which opens the modem's port).
  virtual void Stop() = 0;
  virtual bool IsStarted() const = 0;
};

// Where the logger reaches the devices: by default the device manager's router and its current
// UHF modem's data stream (getting it opens the modem's port). Null when there is none. The
// stream's owner is kept alive through the pointer while the log runs, so the route never reads
// a modem that was let go meanwhile.
struct UhfLogLink {
  std::function<DataStreamRouter*()> router;
  std::function<std::shared_ptr<Util::IDataStream>()> modemStream;
};

IUhfGnssLogObserver& GetUhfGnssLogObserver();
// Stops the process-wide logger and gives it another link (tests, simulators); an empty member
// falls back to the device manager's.
void SetUhfGnssLogLink(UhfLogLink link);
// A logger of its own over the given link (tests, benchmarks).
std::unique_ptr<IUhfGnssLogObserver> MakeUhfGnssLogObserver(UhfLogLink link);
// "UhfOut_" + a new version-4 UUID in lower-case text + ".log".
std::wstring MakeUhfLogFileName();

}  // namespace DataStreamObserver
