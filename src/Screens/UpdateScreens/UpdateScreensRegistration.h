#pragma once
// True once the five update screens are registered (a reference that keeps the registrations
// linked into a test).
bool UpdateScreensRegistered();
