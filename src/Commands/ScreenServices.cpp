/*
 * Holds the one installed services pointer behind a setter and getter, and refreshes the current
 * screen only when both exist.
 */
#include "Commands/ScreenServices.h"

#include "Controls/Base/IRefreshable.h"

namespace Commands {

namespace {
IScreenServices* g_services = nullptr;
}  // namespace

void SetScreenServices(IScreenServices* services) { g_services = services; }

IScreenServices* GetScreenServices() { return g_services; }

void RefreshCurrentScreen() {
  if (!g_services) return;
  if (IRefreshable* screen = g_services->GetCurrentScreen()) screen->Refresh();
}

}  // namespace Commands
