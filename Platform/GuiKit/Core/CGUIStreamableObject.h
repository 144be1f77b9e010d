#pragma once
// Base of objects that the original kit could read from a stream. Nothing here reads streams;
// the slot stays so that derived classes keep their overrides.

class CGUIStreamableObject {
 public:
  virtual ~CGUIStreamableObject() = default;
  virtual void ReadFromStream() {}
};
