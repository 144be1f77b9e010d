#pragma once
// How the Home screen tells the outside world that the program has started: the splash window is
// closed (a hook; nothing to close headless) and the start-up event is set. The event is a FIFO
// or file of the device root's run folder that the waiting launcher made; setting it writes one
// byte into it. When it cannot be opened the log says "Can not Open Event [ErrorCode:<n>]" with
// the program's error number (2 when it does not exist).

#include <functional>
#include <string>

constexpr const char* kStartupEventName = "7F9DA520-4D66-417b-BCA6-8734B13DE6B1";

// "<device root>/run/<event name>".
std::string GetStartupEventPath();
// The splash window's close; empty by default.
void SetSplashCloser(std::function<void()> closer);
void SignalStartupComplete();
