#pragma once

// Makes the Tahoma of Debian's fonts-wine known to the application's font
// database, once per process, so that the controls' fixed pixel layouts get
// the metrics they were made for. The files lie outside fontconfig's path;
// where they are missing, fontconfig's substitute for "Tahoma" is used.
//
// Every control that asks for Tahoma calls this before it measures text, so
// no program has to remember it; host and module each carry their own copy
// of the toolkit, and the mark on the application object keeps the second
// copy from adding the files again. Needs the application object; without
// one it does nothing and a later call tries again.
void RegisterToolkitFonts();

// The font files tried, in order.
inline const char* const kToolkitFontFiles[] = {"/usr/share/wine/fonts/tahoma.ttf",
                                                "/usr/share/wine/fonts/tahomabd.ttf"};
