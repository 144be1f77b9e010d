/*
 * Owns three receiver models with their loggers and maps a port number to the model that serves it
 * in the current mode. An asynchronous connection takes two calls: ConnectPort starts the
 * connector, and a later CompletePortConnection hands the finished port to the model. Data streams
 * are built on demand and cached separately for each mode, so changing the mode does not disturb
 * streams already handed out.
 */
#include "Devices/GnssReceiver/ReceiverPortSet.h"

#include <stdexcept>

#include "ReceiverConnection/PortConnectionHolder.h"
#include "ReceiverConnection/ReceiverModel.h"

namespace WQRM {
namespace {

// CreateReceiverModel takes no clock, so a model that must follow a given clock is constructed
// directly.
ReceiverModelPtr NewModel(const std::shared_ptr<Util::IWaitClock>& clock) {
  if (!clock) {
    ReceiverModelPtr model;
    CreateReceiverModel(model);
    return model;
  }
  return ReceiverModelPtr(new ReceiverModel(clock));
}

}  // namespace

ReceiverPortSet::ReceiverPortSet(std::shared_ptr<Util::IWaitClock> clock)
    : commandModel_(NewModel(clock)), rawDataModel_(NewModel(clock)), correctionsModel_(NewModel(clock)) {
  // Both arrays are indexed by the port value and must keep the order of ReceiverPortType: port 1,
  // RawData, gets "raw_" and rawDataModel_.
  static const char* const kPrefixes[] = {"cmd_", "raw_", "corr_"};
  const ReceiverModelPtr models[] = {commandModel_, rawDataModel_, correctionsModel_};
  for (int port = Command; port <= Corrections; ++port) {
    auto logger = std::make_unique<ReceiverModelLogger>();
    logger->SetModel(models[port]);
    logger->SetPrefix(kPrefixes[port]);
    streamLoggers_.emplace(port, std::move(logger));
  }
}

ReceiverPortSet::~ReceiverPortSet() {
  std::lock_guard<std::mutex> guard(mapsLock_);
  singlePortStreams_.clear();
  threePortStreams_.clear();
  streamLoggers_.clear();
}

ReceiverModelLogger* ReceiverPortSet::GetStreamLogger(int port) {
  std::lock_guard<std::mutex> guard(mapsLock_);
  // A new number inserts a null entry, filled just below. The range is not checked here, so port 7
  // gets a logger too, where GetReceiverModel would throw.
  auto& logger = streamLoggers_[port];
  if (!logger) logger = std::make_unique<ReceiverModelLogger>();
  return logger.get();
}

void ReceiverPortSet::CheckPort(int port) {
  if (port < Command || port > Corrections) throw std::out_of_range("wrong port type");
}

const char* ReceiverPortSet::StreamName(int port) {
  static const char* const kNames[] = {"cmdDS", "rawDS", "corrDS"};
  CheckPort(port);
  return kNames[port];
}

ReceiverModelPtr ReceiverPortSet::GetReceiverModel(int port) const {
  CheckPort(port);
  // In single-port mode port 2 yields the command model, yet a number outside the range has
  // already thrown above.
  if (threePortMode_.load() <= 0) return commandModel_;
  return port == Command ? commandModel_ : port == RawData ? rawDataModel_ : correctionsModel_;
}

void ReceiverPortSet::ConnectPort(const std::wstring& address, int port) {
  ReceiverModelPtr model = GetReceiverModel(port);
  PortConnector* connector = model->GetPortConnector();
  // State 1 is a connect still running; a second one is not started over it.
  if (connector->GetState() == 1) return;
  if (model->IsConnected()) return;
  connector->Connect(address, true);
}

void ReceiverPortSet::OpenPort(const std::wstring& address, int port) {
  GetReceiverModel(port)->GetPortConnector()->ConnectNow(address);
}

void ReceiverPortSet::CompletePortConnection(int port) {
  ReceiverModelPtr model = GetReceiverModel(port);
  if (model->IsConnected()) return;
  PortConnector* connector = model->GetPortConnector();
  // State 2 means the connector has a port ready. The model takes over ownership of it, and an
  // empty handle is not attached.
  if (connector->GetState() != 2) return;
  PortHandle ready = connector->TakePort();
  if (ready) model->AttachPort(std::move(ready));
}

void ReceiverPortSet::DisconnectPort(int port) {
  ReceiverModelPtr model = GetReceiverModel(port);
  // Stopping the connector deals with a connect under way, closing the model with a port already
  // attached; either may be the case here.
  model->GetPortConnector()->Stop();
  model->Close();
}

void ReceiverPortSet::DisconnectAll() {
  // In single-port mode the three numbers share the command model, so one disconnect covers them.
  if (IsThreePortMode()) {
    DisconnectPort(RawData);
    DisconnectPort(Corrections);
  }
  DisconnectPort(Command);
}

Util::CDataStream* ReceiverPortSet::GetPortDataStream(int port) {
  CheckPort(port);
  // One reading of the mode picks both the map and the model, so a switch in between cannot pair
  // a stream of one mode with the model of the other.
  const bool threePorts = IsThreePortMode();
  std::lock_guard<std::mutex> guard(mapsLock_);
  auto& streams = threePorts ? threePortStreams_ : singlePortStreams_;
  auto found = streams.find(port);
  if (found != streams.end()) return found->second.stream.get();
  ReceiverModelPtr model = !threePorts || port == Command ? commandModel_
                           : port == RawData                 ? rawDataModel_
                                                             : correctionsModel_;
  // The stream receives raw pointers to the two adapters, so the entry must own them as long as
  // the stream. Being declared last in PortStreamEntry, the stream is destroyed before them.
  // Moving the entry into the map moves only the shared pointers, and the adapters keep their
  // addresses.
  PortStreamEntry entry;
  entry.source = std::make_shared<Util::DataSource<ReceiverModelPtr>>(model);
  entry.destination = std::make_shared<Util::DataDestination<ReceiverModelPtr>>(model);
  entry.stream = std::make_shared<Util::CDataStream>(StreamName(port), entry.source.get(), entry.destination.get());
  // Map nodes do not move, and the stream lives on the heap, so the returned pointer survives
  // later insertions; it ends with the set.
  return streams.emplace(port, std::move(entry)).first->second.stream.get();
}

}  // namespace WQRM
