#pragma once
// Turns the device's port names ("COM0", "COM6:", a Bluetooth or USB device name) into the paths of
// this machine's devices. Entries come from the program (a setting applies them with
// SetPortMapping) and from the environment variable YQ_PORT_MAP, a list of NAME=PATH entries
// separated by ";" (for instance "COM0=/dev/ttyUSB0;COM1=/dev/pts/4"). Program entries win over
// environment entries. Names compare without regard to case and without a trailing ":".
// "sharedmem" channels are UNIX-domain sockets in the device root's run folder.

#include <string>
#include <utility>
#include <vector>

namespace Communication {

// Adds or replaces one program entry; an empty path removes it.
void SetPortMapping(const std::wstring& name, const std::wstring& path);
void ClearPortMappings();

// The host path for a port name: the program entry, else the environment entry, else the name
// itself when it is already an absolute host path ("/dev/ttyS0"). False when the name maps to
// nothing.
bool ResolvePortPath(const std::wstring& name, std::string& path);

// Every entry (program entries over environment entries), sorted by name as written.
std::vector<std::pair<std::wstring, std::wstring>> GetPortMappings();

// The folder of the shared-memory channel sockets: "<device root>/run".
std::wstring GetPortRunFolder();
// The socket path of one shared-memory channel (the name without a trailing ":").
std::string GetSharedMemorySocketPath(const std::wstring& channel);

}  // namespace Communication
