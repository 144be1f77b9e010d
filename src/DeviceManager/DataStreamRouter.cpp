#include "DeviceManager/DataStreamRouter.h"

#include <vector>

#include "Utils/Buffers/DataProcessor.h"
#include "Utils/Buffers/ReaderThread.h"
#include "Utils/Streams/IDataStream.h"

class DataStreamRouter::SimpleDataProcessor {
 public:
  class DataProcessorOutputter;
};

// Writes each chunk to one destination: 0 when the destination took it, 2 when not.
class DataStreamRouter::SimpleDataProcessor::DataProcessorOutputter : public Util::DataProcessor {
 public:
  explicit DataProcessorOutputter(Util::IDataStream* destination)
      : Util::DataProcessor("dpo:" + destination->GetName(), true), destination_(destination) {}
  ~DataProcessorOutputter() override { Stop(); }

  int OnData(const std::vector<unsigned char>& data) override { return destination_->Write(data) == 1 ? 0 : 2; }

 private:
  Util::IDataStream* const destination_;
};

class DataStreamRouter::Route {
  using DataProcessorOutputter = SimpleDataProcessor::DataProcessorOutputter;

 public:
  explicit Route(Util::IDataStream* source) : reader_(source, source->GetName()) {}
  ~Route() {
    reader_.RemoveAllListeners();
    reader_.Stop();
  }

  bool Add(Util::IDataStream* destination) {
    if (outputs_.count(destination)) return false;
    auto output = std::make_unique<DataProcessorOutputter>(destination);
    reader_.AddListener(output->GetListener());
    outputs_.emplace(destination, std::move(output));
    reader_.Start();
    return true;
  }

  bool Remove(Util::IDataStream* destination) {
    auto found = outputs_.find(destination);
    if (found == outputs_.end()) return false;
    // Once RemoveListener returns the reader no longer hands chunks to the processor.
    reader_.RemoveListener(found->second->GetListener());
    outputs_.erase(found);
    return true;
  }

  std::size_t Size() const { return outputs_.size(); }

 private:
  Util::ReaderThread reader_;
  std::map<Util::IDataStream*, std::unique_ptr<DataProcessorOutputter>> outputs_;
};

DataStreamRouter::DataStreamRouter() = default;

DataStreamRouter::~DataStreamRouter() { RemoveAll(); }

bool DataStreamRouter::AddRoute(Util::IDataStream* source, Util::IDataStream* destination) {
  if (!source || !destination || source == destination) return false;
  std::lock_guard<std::mutex> guard(lock_);
  auto& route = routes_[source];
  if (!route) route = std::make_unique<Route>(source);
  return route->Add(destination);
}

bool DataStreamRouter::RemoveRoute(Util::IDataStream* source, Util::IDataStream* destination) {
  std::unique_ptr<Route> emptied;
  {
    std::lock_guard<std::mutex> guard(lock_);
    auto found = routes_.find(source);
    if (found == routes_.end() || !found->second->Remove(destination)) return false;
    if (found->second->Size() == 0) {
      emptied = std::move(found->second);
      routes_.erase(found);
    }
  }
  // The reader thread is joined outside the lock, so other routes are not held up by a slow read.
  emptied.reset();
  return true;
}

void DataStreamRouter::RemoveAll() {
  std::map<Util::IDataStream*, std::unique_ptr<Route>> routes;
  {
    std::lock_guard<std::mutex> guard(lock_);
    routes.swap(routes_);
  }
  routes.clear();
}

std::size_t DataStreamRouter::GetRouteCount() {
  std::lock_guard<std::mutex> guard(lock_);
  return routes_.size();
}

std::size_t DataStreamRouter::GetDestinationCount(Util::IDataStream* source) {
  std::lock_guard<std::mutex> guard(lock_);
  auto found = routes_.find(source);
  return found == routes_.end() ? 0 : found->second->Size();
}
