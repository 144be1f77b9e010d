#pragma once
// Where the screen models find the program's module manager (the software, update and help-desk
// modules) without knowing who owns it. The owner (the application registry) installs the way to
// reach it at start-up; without one, and once the manager has gone, the getter answers null.

class WQModuleManager;

using ModuleManagerSource = WQModuleManager* (*)();

// Any thread; a null source uninstalls.
void InstallModuleManager(ModuleManagerSource source);

WQModuleManager* GetModuleManager();
