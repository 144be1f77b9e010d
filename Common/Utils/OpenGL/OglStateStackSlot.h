#pragma once
// Where the screens and the map control find the program's OpenGL state stack without knowing who
// owns it. The owner (the application registry) installs the way to reach it at start-up; without
// one, and once the stack has gone, the getter answers null.

class OglStateStack;

using OglStateStackSource = OglStateStack* (*)();

// Any thread; a null source uninstalls.
void InstallOglStateStack(OglStateStackSource source);

OglStateStack* GetOglStateStack();
