#pragma once
// The two handlers of the string resource provider's language events: what a change of the
// display language does to the kit's fonts and pictures and to the screen cache. They reach only
// process-wide services (the provider, the kit's resource manager, the screen manager when one
// exists), never the GUI root, so they stay installed for the whole process: a language set
// before the first root or after the last one runs them as safely as one set while a root lives.

// Before the change, with the language being left still current: frees the fonts when a language
// is left, and puts back the default pictures that language had replaced.
void OnLanguageChanging();
// After the change: registers the new language's pictures and fonts, claims the fonts again and
// empties the screen cache, so every screen is built anew in the new language.
void OnLanguageChanged();

// Makes the two the provider holder's handlers (every provider it makes is subscribed to them).
// The program does this once, when it is loaded.
void InstallLanguageHandlers();
