#pragma once
// The type of a screen id: the number a screen is registered under in the screen registry
// (Home is 168, 0 no screen). The ids themselves are the screens' own constants.

enum ScreenId_t : int {};
