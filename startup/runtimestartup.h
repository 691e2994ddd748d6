// SPDX-License-Identifier: MIT
#pragma once

// Registers the "local" scheme and starts the embedded runtime with the program's settings.
// Answers false in a runtime sub-process, which has then run to its end.
bool StartRuntime(int &argc, char **&argv);

// Serves the "local" scheme in the browser process; needs the application object.
void RegisterLocalSchemeHandler();

// Ends the program with the "Application Error" report when the engine's calls into its
// certificate library would not reach the program's own functions: the engine would then write
// into the home folder. Call it once the application object exists, before the first browser.
void VerifyCertificateLibraryTakeover();
