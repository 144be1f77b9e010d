#pragma once
// libcurl's process-wide start. libcurl takes its memory functions only at the first start in
// the process, so every user of libcurl in the program starts it here, before its first handle.

namespace YQService {

class CurlLibrary {
 public:
  // Starts libcurl once per process; safe from any thread, and cheap after the first call.
  static void Initialise();
};

}  // namespace YQService
