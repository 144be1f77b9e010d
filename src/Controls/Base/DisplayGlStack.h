#pragma once
// The OpenGL state stack a control brackets its own drawing with: the program's, once the
// application registry has installed it; a process-wide spare otherwise (a tool or test that builds
// a screen without the registry). Either way it is sized to the display being drawn first: a stack
// never sized would set up an empty projection.

class OglStateStack;

OglStateStack& DisplayGlStack();
