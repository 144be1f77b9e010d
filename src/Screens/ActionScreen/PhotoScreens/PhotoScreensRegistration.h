#pragma once
// Registration of the take-photos screen 404.

namespace ActionScreen {

bool PhotoScreensRegistered();

}  // namespace ActionScreen
