#pragma once
// Base of the kit's behaviours and commands. Screens are built in code, never read from a stream,
// so ReadFromStream does nothing; it stays a virtual slot so that a derived behaviour or command
// may give itself a reading of its own.

class CGUIStreamableObject {
 public:
  virtual ~CGUIStreamableObject() = default;
  virtual void ReadFromStream() {}
};
