#pragma once
// Small helpers over paths of this machine (already mapped from device paths) and raw file
// descriptors, for the file operations that write through POSIX calls.

#include <cstddef>
#include <string>

namespace Util {

// The folder part before the last "/": "." when there is none, "/" for a name in the root.
std::string HostParentFolder(const std::string& hostPath);

// The running program's file, from /proc/self/exe; empty when that cannot be read.
std::string RunningExecutableHostPath();

// Writes every byte, going on after interrupted and partial writes. False when a write failed
// (errno set) or wrote nothing.
bool WriteAllBytes(int fd, const char* data, std::size_t length);

}  // namespace Util
