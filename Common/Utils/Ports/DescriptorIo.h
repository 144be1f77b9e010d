#pragma once
// Time-limited reads and writes on a non-blocking file descriptor (tty or socket), with poll.

namespace Communication {

// Reads until `count` bytes arrived, until no byte followed the previous one within gapMs, or
// until totalMs have passed since the call began. A total of 0 takes only what is already
// there. Bytes read, 0 when nothing arrived in time, -1 on failure (errno set) before any byte.
// `broken` (optional) becomes true when the descriptor is of no further use: the far end closed
// (end of file), or a read or a wait failed, also after some bytes (which are still returned).
// A readable `cancelFd` (an event descriptor, optional) ends the read at once with the bytes so far
// (0: as at the time-out); the read takes the event, so it cancels one read.
int ReadWithGaps(int fd, void* buffer, int count, int totalMs, int gapMs, bool* broken = nullptr,
                 int cancelFd = -1);

// Writes until every byte is written, the time-out has passed (bytes so far; a negative time-out
// has no limit) or the write failed (-1 with errno when nothing was written, else the bytes so
// far). A socket is written with send
// so that a closed peer gives an error, not a signal.
int WriteWithDeadline(int fd, const void* buffer, int count, int timeoutMs, bool isSocket = false);

// Waits for readability (or writability) up to timeoutMs (negative: no limit): 1 ready, 0 time-out,
// -1 failure (errno set). Interrupted waits go on with the remaining time. A readable `cancelFd`
// ends the wait as a time-out and takes its event.
int WaitReadable(int fd, int timeoutMs, int cancelFd = -1);
int WaitWritable(int fd, int timeoutMs);

}  // namespace Communication
