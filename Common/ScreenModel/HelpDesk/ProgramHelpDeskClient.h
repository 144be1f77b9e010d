#pragma once
// The help-desk client the screens of the running program work with: the module manager's.

class HelpDeskServiceClient;

// The application registry's module manager makes it on first use. Only the help-desk models ask,
// on their first use, which comes after the registry made its manager; the registry resets the
// model storage before it closes the manager, so no model is made without one.
HelpDeskServiceClient* GetHelpDeskServiceClient();
