#pragma once
// The help-desk client the screens of the running program work with: the module manager's.

class HelpDeskServiceClient;

// Made on first use; null without the application registry or its module manager, or once the
// manager has been closed without one.
HelpDeskServiceClient* GetHelpDeskServiceClient();
