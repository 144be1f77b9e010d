#pragma once
// Reference counting of the objects handed between the stream parsers and their users: the
// object goes when the last reference is released.

class ITUnknown {
 public:
  // Both answer the count after the change.
  virtual int AddRef() = 0;
  virtual int Release() = 0;

 protected:
  virtual ~ITUnknown() = default;
};
