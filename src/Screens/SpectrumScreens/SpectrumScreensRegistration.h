#pragma once
// True once the spectrum screens are in the screen registry (tests check it to keep the
// registrations linked in).
bool SpectrumScreensRegistered();
