/*
 * Saves GL state in groups of four objects per 2D level and restores them in reverse order.
 * Begin2D pushes the states first and the two matrices after them; End2D pops the matrices and
 * then the states. Both rely on kStatesPerLevel matching the number of pushes.
 */
#include "Utils/OpenGL/OglStateStack.h"

#include <exception>
#include <new>
#include <stdexcept>

#include "Utils/OpenGL/CheckGLError.h"

// The state joins the stack only after Save has succeeded, so a throwing Save releases it and
// leaves the stack as it was.
template <class State>
void OglStateStack::Push() {
  State* state = State::Create();
  if (state == nullptr) throw std::bad_alloc();
  OglStatePtr held = MakeOglStatePtr(state);
  held->Save();
  states_.push_back(std::move(held));
}

void OglStateStack::Pop() {
  // A Restore that throws leaves its entry on the stack.
  states_.back()->Restore();
  states_.pop_back();
}

void OglStateStack::Begin2D() {
  // Drops an error left by earlier drawing, which the first check would otherwise report as its
  // own.
  glGetError();
  const std::size_t before = states_.size();
  // Raised only after a push has passed its check, so the handler pops just what was pushed.
  int matricesPushed = 0;
  try {
    Push<VertexArrayOglState>();
    Push<ColorArrayOglState>();
    Push<ColorOglState>();
    Push<BlendOglState>();
    glMatrixMode(GL_PROJECTION);
    CheckGLError();
    glPushMatrix();
    CheckGLError();
    matricesPushed = 1;
    glLoadIdentity();
    CheckGLError();
    glMatrixMode(GL_MODELVIEW);
    CheckGLError();
    glPushMatrix();
    CheckGLError();
    matricesPushed = 2;
    glLoadIdentity();
    CheckGLError();
    glOrthof(0, width_, height_, 0, -1, 1);
    CheckGLError();
  } catch (...) {
    Ogl::ClearGLErrors();
    if (matricesPushed == 2) {
      glMatrixMode(GL_MODELVIEW);
      glPopMatrix();
    }
    if (matricesPushed >= 1) {
      glMatrixMode(GL_PROJECTION);
      glPopMatrix();
    }
    glMatrixMode(GL_MODELVIEW);
    // Pop would keep an entry whose Restore throws; here each one is dropped regardless, so the
    // loop ends.
    while (states_.size() > before) {
      try {
        states_.back()->Restore();
      } catch (...) {
        Ogl::ClearGLErrors();
      }
      states_.pop_back();
    }
    throw;
  }
}

void OglStateStack::End2D() {
  if (states_.size() < kStatesPerLevel) throw std::logic_error("OglStateStack::End2D without Begin2D");
  glMatrixMode(GL_MODELVIEW);
  CheckGLError();
  glPopMatrix();
  CheckGLError();
  glMatrixMode(GL_PROJECTION);
  CheckGLError();
  glPopMatrix();
  CheckGLError();
  glMatrixMode(GL_MODELVIEW);
  CheckGLError();
  for (std::size_t i = 0; i < kStatesPerLevel; ++i) Pop();
  // No state object covers the texture coordinate array, so it ends disabled.
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  CheckGLError();
}

OglStateStack::Scope::Scope(OglStateStack* stack) : stack_(stack) { stack_->Begin2D(); }

OglStateStack::Scope::~Scope() {
  try {
    stack_->End2D();
  } catch (const std::exception& error) {
    Ogl::ReportFailure(std::string("End2D at the end of a scope: ") + error.what());
  }
}
