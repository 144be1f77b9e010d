#pragma once
// Where the screens and their models find the program's coordinate-systems manager (the favourites
// and the systems of the current map) without knowing who owns it. The owner (the application
// registry) installs the way to reach it at start-up; without one, and once the manager has gone,
// the getter answers null.

class CoordinateSystemsManager;

using CoordinateSystemsManagerSource = CoordinateSystemsManager* (*)();

// Any thread; a null source uninstalls.
void InstallCoordinateSystemsManager(CoordinateSystemsManagerSource source);

CoordinateSystemsManager* GetCoordinateSystemsManager();
