#pragma once
// Finding a program the way a shell would, without a shell: a name without '/' is looked up in
// the folders of PATH.

#include <string>

namespace Host {
namespace Process {

// The program itself when it holds a '/', else the first executable of that name on PATH; empty
// when there is none.
std::string FindProgram(const std::string& program);

}  // namespace Process
}  // namespace Host
