#pragma once
// Where the map screens and the automation find the program's binding of the map renderer library
// without knowing who owns it. The owner (the application registry) installs the way to reach it
// at start-up; without one, and once the binding has gone, the getter answers null.

namespace MapControl {

class CartavelLibrary;

using MapRendererSource = CartavelLibrary* (*)();

// Any thread; a null source uninstalls.
void InstallMapRenderer(MapRendererSource source);

CartavelLibrary* GetMapRenderer();

}  // namespace MapControl
