#pragma once
// Brackets the program's own GL drawing: Begin2D saves the client arrays, line width, blending,
// texture environment and colour and sets up pixel coordinates (origin top left, y down);
// End2D puts both back. Pairs may nest. GUI thread only.

#include <deque>

#include "Utils/OpenGL/OglStates.h"

class OglStateStack {
 public:
  static constexpr std::size_t kStatesPerLevel = 4;

  void SetScreenSize(unsigned width, unsigned height) {
    width_ = static_cast<float>(width);
    height_ = static_cast<float>(height);
  }
  float GetScreenWidth() const { return width_; }
  float GetScreenHeight() const { return height_; }
  // On a GL error midway, Begin2D undoes what it pushed (states and matrices) before the error
  // leaves it, so the stack and GL's matrix stacks stay balanced.
  void Begin2D();
  // Throws std::logic_error, changing nothing, when no Begin2D is open.
  void End2D();
  std::size_t Depth() const { return states_.size() / kStatesPerLevel; }

  // Begin2D for the scope; End2D at its end (an End2D failure there is logged, not thrown).
  class Scope {
   public:
    explicit Scope(OglStateStack* stack);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    OglStateStack* stack_;
  };

 private:
  template <class State>
  void Push();
  void Pop();

  float width_ = 0, height_ = 0;
  std::deque<OglStatePtr> states_;
};
