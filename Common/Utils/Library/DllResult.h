#pragma once
// The status records that carry failures across library borders instead of exceptions, and the
// function that turns a failed record back into an exception on the receiving side.

#include "Utils/Library/AutoReleasePool.h"

#include <cstring>
#include <exception>
#include <stdexcept>

namespace Dll {

namespace ResultCode {
constexpr int Success = 0;
constexpr int Failure = 1;  // described by the message
constexpr int Generic = 2;
constexpr int Graphics = 3;
}  // namespace ResultCode

struct Result {
  static constexpr std::size_t kMessageSize = 128;

  // A text of 128 characters or more is cut to its first 124 and "...".
  Result(int code, const char* text);

  static Result Success() { return Result(ResultCode::Success, "No errors"); }
  static Result UnknownError() { return Result(ResultCode::Generic, "Unknown error"); }
  static Result NotImplemented() { return Result(ResultCode::Generic, "Not implemented"); }
  static Result GraphicsError() { return Result(ResultCode::Graphics, "OpenGL Error"); }

  int code;
  char message[kMessageSize];
};

// The light twin: the message is a static text, or a copy made in the caller's pool.
struct StaticResult {
  StaticResult(int code, const char* message) : code(code), message(message) {}
  // Code 1 with the exception's text copied into a buffer of the pool.
  StaticResult(const std::exception& error, IAutoReleasePool& pool);

  static StaticResult Success() { return StaticResult(ResultCode::Success, "No errors"); }
  static StaticResult UnknownError() { return StaticResult(ResultCode::Generic, "Unknown error"); }
  static StaticResult NotImplemented() { return StaticResult(ResultCode::Generic, "Not implemented"); }
  static StaticResult GraphicsError() { return StaticResult(ResultCode::Graphics, "OpenGL Error"); }

  int code;
  const char* message;
};

// Copies a text with its terminator into a new buffer of the pool.
const char* CopyToPool(const char* text, IAutoReleasePool& pool);

// Throws std::domain_error with the record's message when its code is not 0.
void ThrowIfFailed(const Result& result);
void ThrowIfFailed(const StaticResult& result);

inline Result::Result(int code, const char* text) : code(code), message{} {
  const char* source = text ? text : "";
  const std::size_t length = std::strlen(source);
  if (length < kMessageSize) {
    std::memcpy(message, source, length + 1);
    return;
  }
  constexpr std::size_t kept = kMessageSize - 4;
  std::memcpy(message, source, kept);
  std::memcpy(message + kept, "...", 4);
}

inline const char* CopyToPool(const char* text, IAutoReleasePool& pool) {
  const char* source = text ? text : "";
  const std::size_t length = std::strlen(source);
  char* buffer = static_cast<char*>(pool.Allocate(static_cast<int>(length + 1)));
  std::memcpy(buffer, source, length + 1);
  return buffer;
}

inline StaticResult::StaticResult(const std::exception& error, IAutoReleasePool& pool)
    : code(ResultCode::Failure), message(CopyToPool(error.what(), pool)) {}

inline void ThrowIfFailed(const Result& result) {
  if (result.code != ResultCode::Success) throw std::domain_error(result.message);
}

inline void ThrowIfFailed(const StaticResult& result) {
  if (result.code != ResultCode::Success) throw std::domain_error(result.message ? result.message : "");
}

}  // namespace Dll
