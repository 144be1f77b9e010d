#pragma once
// Where the GUI root, the widgets and the program find the style pool without knowing who owns it. The owner
// (the application registry) installs the way to reach it at start-up; without one, and once the
// pool has gone, the getter answers null.

namespace Styles {
class IStylePool;
}

using StylePoolSource = Styles::IStylePool* (*)();

// Any thread; a null source uninstalls.
void InstallStylePool(StylePoolSource source);

Styles::IStylePool* GetStylePool();
