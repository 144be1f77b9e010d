#include "Utils/OpenGL/CheckGLError.h"

#include <GLES/gl.h>

#include <mutex>
#include <stdexcept>

#include "Utils/Logging/DebugOutput.h"

namespace Ogl {

namespace {

std::mutex& ReporterMutex() {
  static std::mutex mutex;
  return mutex;
}

FailureReporter& Reporter() {
  static FailureReporter reporter;
  return reporter;
}

}  // namespace

void SetFailureReporter(FailureReporter reporter) {
  std::lock_guard<std::mutex> lock(ReporterMutex());
  Reporter() = std::move(reporter);
}

void ReportFailure(const std::string& what) {
  FailureReporter reporter;
  {
    std::lock_guard<std::mutex> lock(ReporterMutex());
    reporter = Reporter();
  }
  if (reporter) {
    reporter(what);
  } else {
    // The developer's channel, not the program log: the device's users never read these.
    Util::OutputDebugText(L"OpenGL check failed: " + std::wstring(what.begin(), what.end()) + L"\n");
  }
}

unsigned ClearGLErrors() {
  const GLenum first = glGetError();
  // A context keeps a bounded set of error flags; a few reads clear them all.
  for (int i = 0; i < 8 && glGetError() != GL_NO_ERROR; ++i) {
  }
  return first;
}

}  // namespace Ogl

void CheckGLError() {
  const GLenum error = glGetError();
  if (error == GL_NO_ERROR) return;
#ifndef NDEBUG
  // The developer's note of a failed check belongs to debug builds; a release build only throws.
  Ogl::ReportFailure("GL error " + std::to_string(error));
#endif
  throw std::runtime_error("OpenGL error");
}
