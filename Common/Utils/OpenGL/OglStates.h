#pragma once
// Saved pieces of GL state, each taken from a pool of its own class and returned to it when the
// last owner lets go, so that a frame allocates nothing once the pools have grown.

#include <GLES/gl.h>

#include <boost/pool/object_pool.hpp>
#include <memory>

class AbstractOglState {
 public:
  virtual ~AbstractOglState() = default;
  // Gives the object back to where it came from.
  virtual void Release() {}
  virtual void Save() = 0;
  virtual void Restore() = 0;
};

// The pooled variant: Create takes memory from the class's pool (first block 32 objects, each
// later block twice the one before), Release destroys the object and returns the memory.
template <class T, class Base>
class PoolFactory : public Base {
 public:
  static T* Create() { return Pool().construct(); }
  void Release() override { Pool().destroy(static_cast<T*>(this)); }
  // How many objects the pool can hold without growing (tests watch its growth).
  static std::size_t PoolCapacity() { return Pool().get_next_size(); }

 private:
  static boost::object_pool<T>& Pool() {
    static boost::object_pool<T> pool(32);
    return pool;
  }
};

// Shared owner whose deleter returns the state to its pool.
using OglStatePtr = std::shared_ptr<AbstractOglState>;
OglStatePtr MakeOglStatePtr(AbstractOglState* state);

// Vertex array pointer, size, type and stride; saving also disables the vertex array.
class VertexArrayOglState : public PoolFactory<VertexArrayOglState, AbstractOglState> {
 public:
  void Save() override;
  void Restore() override;

 private:
  void* pointer_ = nullptr;
  GLint size_ = 0, type_ = 0, stride_ = 0;
};

// Colour array pointer, size, type and stride; restoring leaves the colour array disabled.
class ColorArrayOglState : public PoolFactory<ColorArrayOglState, AbstractOglState> {
 public:
  void Save() override;
  void Restore() override;

 private:
  void* pointer_ = nullptr;
  GLint size_ = 0, type_ = 0, stride_ = 0;
};

// The line width (the current colour belongs to BlendOglState).
class ColorOglState : public PoolFactory<ColorOglState, AbstractOglState> {
 public:
  void Save() override;
  void Restore() override;

 private:
  GLfloat lineWidth_ = 1.0f;
};

// Blending on or off, its factors, the texture environment mode and the current colour.
class BlendOglState : public PoolFactory<BlendOglState, AbstractOglState> {
 public:
  void Save() override;
  void Restore() override;

 private:
  GLboolean enabled_ = GL_FALSE;
  GLint source_ = GL_ONE, destination_ = GL_ZERO, envMode_ = GL_MODULATE;
  GLfloat colour_[4] = {1, 1, 1, 1};
};
