#pragma once
// Single-ended adapters that give one object the readable or writable end of a data stream.
// Each transport type has its own specialisation beside its type (ports: Utils/Ports/
// PortDataAdapters.h; file streams: Utils/Streams/FileDataDestination.h).

namespace Util {

template <class T>
class DataSource;

template <class T>
class DataDestination;

}  // namespace Util
