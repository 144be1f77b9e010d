#pragma once
// Objects handed across the border of a shared library. An object made inside a library is
// destroyed inside it: the other side calls Release, never delete.

namespace Dll {

class IObject {
 public:
  virtual void Release() = 0;

 protected:
  virtual ~IObject() = default;
};

// Implementation base of border objects: Release destroys through the virtual destructor, so the
// destructor and the memory release of the module that made the object run.
class Object : public virtual IObject {
 public:
  void Release() override { delete this; }

 protected:
  ~Object() override = default;
};

// The deleter of shared pointers that hold border objects.
inline void ReleaseObject(IObject* object) {
  if (object) object->Release();
}

}  // namespace Dll
