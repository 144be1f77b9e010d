#pragma once
// The byte-input side of a data-stream parser: what the port's reading side writes into.

class IStreamInput {
 public:
  virtual ~IStreamInput() = default;

  // Appends the bytes in pieces of at most the parser chunk size; answers the count taken.
  virtual int Write(const char* data, int length) = 0;
  // Appends the bytes in one piece. The last two arguments are taken for the writers that pass
  // them and have no effect.
  virtual int WriteBlock(const char* data, int length, int reserved1, int reserved2) = 0;
  virtual int WriteByte(char value) = 0;
  virtual void Reset() = 0;
};
