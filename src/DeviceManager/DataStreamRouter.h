#pragma once
// Copies what data streams yield into other streams. A route has one source, read by its own
// reader thread (named after the source), and one data processor per destination ("dpo:" and the
// destination's name) that writes each chunk there; a slow destination thus delays neither the
// source nor the other destinations. Streams are not owned: a caller removes its routes before
// its streams go.

#include <map>
#include <memory>
#include <mutex>

namespace Util {
class IDataStream;
}

class DataStreamRouter {
 public:
  DataStreamRouter();
  // Removes every route (every thread joined).
  ~DataStreamRouter();
  DataStreamRouter(const DataStreamRouter&) = delete;
  DataStreamRouter& operator=(const DataStreamRouter&) = delete;

  // Adds the destination to the source's route, creating the route on first use; a pair that
  // is routed already, and a stream routed to itself, are left as they are (false).
  bool AddRoute(Util::IDataStream* source, Util::IDataStream* destination);
  // Removes the pair (false when it is not routed); the route goes with its last destination.
  bool RemoveRoute(Util::IDataStream* source, Util::IDataStream* destination);
  void RemoveAll();
  std::size_t GetRouteCount();
  std::size_t GetDestinationCount(Util::IDataStream* source);

  class Route;
  // Holds the processor that writes a route's chunks to one destination (DataProcessorOutputter).
  class SimpleDataProcessor;

 private:
  std::mutex lock_;
  std::map<Util::IDataStream*, std::unique_ptr<Route>> routes_;
};
