#include "Screens/SystemToolsScreens/UhfGnssLogObserver.h"

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include "DeviceManager/DataStreamRouter.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "Utils/Buffers/BufferDataAdapters.h"
#include "Utils/Buffers/BufferFactory.h"
#include "Utils/FileSystem/Directory.h"
#include "Utils/FileSystem/File.h"
#include "Utils/FileSystem/StreamIO.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Streams/CDataStream.h"
#include "Utils/Streams/FileDataDestination.h"
#include "Utils/Text/TextConversion.h"

namespace DataStreamObserver {

namespace {

UhfLogLink ProgramLink() {
  UhfLogLink link;
  link.router = []() -> DataStreamRouter* {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    return devices ? &devices->GetDataStreamRouter() : nullptr;
  };
  link.modemStream = []() -> std::shared_ptr<Util::IDataStream> {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    const std::shared_ptr<WQUhfModem> modem = devices ? devices->GetUhfModem() : nullptr;
    Util::IDataStream* stream = modem ? modem->GetDataStream() : nullptr;
    return stream ? std::shared_ptr<Util::IDataStream>(modem, stream) : nullptr;
  };
  return link;
}

// The host path of the log file. A folder without a root text (the card's root while no card is
// in) stands at the device's own root, as a device path with nothing before its first "\" does;
// joined as a host path it would name this machine's root instead.
std::wstring LogFilePath(const Util::FileSystem::Directory& directory, const std::wstring& name) {
  const bool rootless = !directory.GetRoot() || directory.GetRoot()->GetRootPath().empty();
  if (!rootless) return Util::ToHostPath(Util::FileSystem::File(directory, name).GetFullPath());
  std::wstring device = L"\\";
  for (const std::wstring& component : directory.GetComponents()) device += component + L"\\";
  return Util::ToHostPath(device + name);
}

class UhfGnssLogObserver final : public IUhfGnssLogObserver {
 public:
  explicit UhfGnssLogObserver(UhfLogLink link) : link_(std::move(link)), buffer_(Util::CreateSynchBuffer()) {}
  // At the program's exit the logger goes after the device manager, whose close has taken every
  // route away and joined the router's threads: the end only lets the parts go.
  ~UhfGnssLogObserver() override = default;

  bool Start(const Util::FileSystem::Directory& directory) override {
    if (stream_) Stop();
    DataStreamRouter* router = link_.router ? link_.router() : nullptr;
    // Refused without a word, as every failure of the logger goes unreported.
    if (!router) return false;
    const std::wstring path = LogFilePath(directory, MakeUhfLogFileName());
    // The stream flushes after every write, so each chunk is in the file at once.
    auto file = boost::make_shared<Util::FileSystem::StreamIO>();
    // A file that does not open is refused too: a log counted as running would show "ENABLED"
    // (and a checked box) while nothing could ever reach a file.
    if (file->Open(path, L"wb") != 0) return false;
    file_ = std::move(file);
    destination_ = std::make_unique<Util::DataDestination<Util::FileSystem::StreamIO>>(file_);
    reader_ = Util::CreateDataSource(buffer_.get());
    stream_ = std::make_unique<Util::CDataStream>("tmpFile", reader_.get(), destination_.get());
    // The modem's stream comes last: getting it opens the modem's port.
    source_ = link_.modemStream ? link_.modemStream() : nullptr;
    router_ = router;
    router->AddRoute(source_.get(), stream_.get());
    return true;
  }

  void Stop() override {
    if (!stream_) {
      // Asking for the modem's stream opens its port, as a stop always has; there is no route
      // of ours to remove.
      if (link_.modemStream) link_.modemStream();
      return;
    }
    // The route goes first, so no chunk reaches the stream or the file after this. A router that
    // is gone (the device manager closed first, as at the program's exit) took its routes along.
    DataStreamRouter* current = link_.router ? link_.router() : nullptr;
    if (router_ && current == router_) router_->RemoveRoute(source_.get(), stream_.get());
    Release();
  }

  void SetLink(UhfLogLink link) {
    Stop();
    UhfLogLink program = ProgramLink();
    if (!link.router) link.router = std::move(program.router);
    if (!link.modemStream) link.modemStream = std::move(program.modemStream);
    link_ = std::move(link);
  }

  bool IsStarted() const override { return static_cast<bool>(stream_); }

 private:
  void Release() {
    stream_.reset();
    reader_.reset();
    destination_.reset();
    file_.reset();
    source_ = nullptr;
    router_ = nullptr;
  }

  UhfLogLink link_;
  DataStreamRouter* router_ = nullptr;
  std::shared_ptr<Util::IDataStream> source_;
  // The log stream's readable end: a buffer nothing fills, so the route only ever writes the file.
  boost::shared_ptr<Util::IBuffer> buffer_;
  boost::shared_ptr<Util::IDataSource> reader_;
  boost::shared_ptr<Util::FileSystem::StreamIO> file_;
  std::unique_ptr<Util::DataDestination<Util::FileSystem::StreamIO>> destination_;
  std::unique_ptr<Util::CDataStream> stream_;
};

}  // namespace

std::wstring MakeUhfLogFileName() {
  // A generator per name: seeded from the system's entropy each time, names never repeat.
  boost::uuids::random_generator generate;
  return L"UhfOut_" + Util::Utf8ToWide(boost::uuids::to_string(generate())) + L".log";
}

namespace {

UhfGnssLogObserver& ProgramLogger() {
  static UhfGnssLogObserver logger(ProgramLink());
  return logger;
}

}  // namespace

IUhfGnssLogObserver& GetUhfGnssLogObserver() { return ProgramLogger(); }

void SetUhfGnssLogLink(UhfLogLink link) { ProgramLogger().SetLink(std::move(link)); }

std::unique_ptr<IUhfGnssLogObserver> MakeUhfGnssLogObserver(UhfLogLink link) {
  return std::make_unique<UhfGnssLogObserver>(std::move(link));
}

}  // namespace DataStreamObserver
