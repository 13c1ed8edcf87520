#pragma once
// Makes the user's locale the program's locale and captures its number and date formats in
// FormatSettings. Runs once at start-up, before the application object exists.
void ResetThreadLocale();
