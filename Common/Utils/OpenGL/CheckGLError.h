#pragma once
// Every GL call of the program's own drawing is followed by CheckGLError: a pending GL error
// becomes a std::runtime_error "OpenGL error" (and a line for the developer), and is consumed.

#include <functional>
#include <string>

void CheckGLError();

namespace Ogl {
// Where failed checks are reported before the exception (the developer's debugger output on the
// device). Default: the debugger output (Util::OutputDebugText). Headless runs never block on it.
using FailureReporter = std::function<void(const std::string& what)>;
void SetFailureReporter(FailureReporter reporter);
void ReportFailure(const std::string& what);
// Reads and drops every pending GL error; answers the first one (0 for none). For the places
// that must not throw (destructors).
unsigned ClearGLErrors();
}  // namespace Ogl
