#pragma once
// Where the screens and their models find the program's event hub without knowing who owns it.
// The owner (the core registry) installs the way to reach it when it is made; without one, and
// once the hub has gone, the getter answers null.

class CoreEventHub;

using CoreEventHubSource = CoreEventHub* (*)();

// Any thread; a null source uninstalls.
void InstallCoreEventHub(CoreEventHubSource source);

CoreEventHub* GetCoreEventHub();
