#pragma once
// Byte queue of one parse buffer: appended at the end, consumed from the front in two phases.
// Reads move a read position that Rewind takes back to the committed position; only Commit
// consumes for good and frees the chunks that lie wholly before the read position. Keeping the
// bytes in chunks of bounded size means a commit never moves unconsumed bytes and a backlog never
// needs one large block. No lock of its own: the owner serialises every call.

#include <cstdint>
#include <list>
#include <vector>

struct ByteChunk {
  explicit ByteChunk(int capacity);

  std::vector<char> bytes;
  int committedOffset = 0;  // bytes at the front that are consumed and committed
  int readCursor = 0;       // bytes read after committedOffset, not yet committed or rewound

  int Unread() const { return static_cast<int>(bytes.size()) - committedOffset - readCursor; }
  const char* Next() const { return bytes.data() + committedOffset + readCursor; }
};

class ChunkedByteQueue {
 public:
  ChunkedByteQueue();
  virtual ~ChunkedByteQueue() = default;

  ChunkedByteQueue(const ChunkedByteQueue&) = delete;
  ChunkedByteQueue& operator=(const ChunkedByteQueue&) = delete;

  void Append(const char* data, int length);

  // The read position after the read, or -1 when no byte is available.
  std::int64_t ReadByte(char& out);
  // Appends up to count bytes to out; answers how many.
  int Read(std::vector<char>& out, int count);
  // The byte offset positions ahead of the read position (1 = next unread byte); nothing moves.
  bool Peek(char& out, int offset) const;
  int Skip(int count);

  bool HasPendingData() const;
  // Appends every byte read since the last commit; answers the committed position.
  std::int64_t CollectRead(std::vector<char>& out) const;

  void Rewind();
  void Commit();
  void Clear();

  // Deletes every chunk but the last keep; answers the bytes deleted. The counters stay.
  int DropOldChunks(int keep);

  int GetPendingBytes() const { return static_cast<int>(written_ - committed_); }
  std::int64_t GetWritten() const { return written_; }
  std::int64_t GetReadPosition() const { return readPosition_; }
  std::int64_t GetCommittedPosition() const { return committed_; }
  int GetChunkCount() const { return static_cast<int>(chunks_.size()); }

 private:
  using ChunkList = std::list<ByteChunk>;

  ChunkList::iterator WriteChunk() { return std::prev(chunks_.end()); }
  bool AdvanceReadChunk();
  void AddChunk();

  ChunkList chunks_;
  ChunkList::iterator read_;
  ChunkList::iterator mark_;  // chunks_.end() when the uncommitted region begins in read_
  std::int64_t written_ = 0;
  std::int64_t committed_ = 0;
  std::int64_t readPosition_ = 0;
};
