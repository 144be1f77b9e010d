#pragma once
// Byte queue of one parse buffer: appended at the end, consumed from the front in two phases.
// Reads move a read position that Rewind takes back to the committed position; only Commit
// consumes for good and frees the chunks that lie wholly before the read position. Keeping the
// bytes in chunks of bounded size means a commit never moves unconsumed bytes and a backlog never
// needs one large block. No lock of its own: the owner serialises every call.
//
// A chunk's bytes never move while it is in the queue: an append that would not fit in the
// write chunk's capacity starts a new chunk, so a pointer to bytes already appended stays valid
// until a commit, a drop or a clear frees their chunk. Freed chunks are kept (a few) and handed out
// again, so a steady stream touches no fresh memory.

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
  // The unread bytes that follow the read position in one piece (moving to the next chunk when the
  // current one is read to its end); nothing moves. 0 when no byte is unread.
  int ContiguousUnread(const char*& data);
  // The same without moving to the next chunk.
  int UnreadInReadChunk(const char*& data) const {
    data = read_->Next();
    return read_->Unread() > 0 ? read_->Unread() : 0;
  }

  bool HasPendingData() const;
  // Appends every byte read since the last commit; answers the committed position.
  std::int64_t CollectRead(std::vector<char>& out) const;
  // The bytes read since the last commit when they lie in one chunk (their count, data pointing
  // at them); -1 when they span chunks.
  int ReadInOnePiece(const char*& data) const;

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
  // Capacity of the chunks in use and kept for reuse, now and at its highest since construction.
  std::int64_t GetHeldBytes() const { return heldBytes_; }
  std::int64_t GetPeakHeldBytes() const { return peakHeldBytes_; }

  // Freed chunks kept for reuse.
  static constexpr int kSpareChunks = 2;

 private:
  using ChunkList = std::list<ByteChunk>;

  ChunkList::iterator WriteChunk() { return std::prev(chunks_.end()); }
  bool AdvanceReadChunk();
  void AddChunk(int atLeast);
  // Moves the chunks [first, last) to the spares, freeing what exceeds the spare limit.
  void Recycle(ChunkList::iterator first, ChunkList::iterator last);

  ChunkList chunks_;
  ChunkList spares_;
  ChunkList::iterator read_;
  ChunkList::iterator mark_;  // chunks_.end() when the uncommitted region begins in read_
  std::int64_t written_ = 0;
  std::int64_t committed_ = 0;
  std::int64_t readPosition_ = 0;
  std::int64_t heldBytes_ = 0;
  std::int64_t peakHeldBytes_ = 0;
};
