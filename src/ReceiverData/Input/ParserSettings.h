#pragma once
// Process-wide tuning values shared by every data-stream parser, its parse buffer and its byte
// queue. Each value is one 32-bit integer read at every use, so a change applies from the next
// read on in every parser of the process.

namespace ParserSettings {

// Thread priority on the device's scale (0 highest ... 7 idle, 3 normal) given to each parser
// worker when it starts or is asked to apply it. Default 3.
int GetPriority();
void SetPriority(int priority);

// Size of the pieces that writes are cut into and the capacity of every queue chunk, in bytes.
// Default 1 MiB. Values below 1 are stored as 1.
int GetChunkSize();
void SetChunkSize(int bytes);

// How long one short read of a parse buffer waits for more bytes, in milliseconds. Default 50.
int GetReadWait();
void SetReadWait(int ms);

// Extra waits a short read, skip or waiting peek may make. Default 3.
int GetRetries();
void SetRetries(int retries);

// Time-out of a parser's WaitIdle in milliseconds; -1 waits without limit. Default -1.
int GetIdleWait();
void SetIdleWait(int ms);

// A parser refuses to clone itself when its owner has made more than this many parsers plus one.
// Default 0.
int GetCloneLimit();
void SetCloneLimit(int limit);

// Puts every value back to its default (used by tests).
void RestoreDefaults();

}  // namespace ParserSettings
