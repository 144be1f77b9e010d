#pragma once
// Setting ids whose mappers the program runs by name.

namespace Settings {

// Run (ExecuteMapper) when the debug port is reconnected.
constexpr const char* kDebugPortMapperId = "Stng/Common/DebugLogging/PortAddress";

}  // namespace Settings
