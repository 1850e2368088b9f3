#pragma once

#include <QString>

class QImage;
class QLibrary;

// The outside image library "TLResource" of the program folder and its two
// exports:
//   extern "C" void LoadImages();
//   extern "C" int GetImages(const char* name, const QImage** normal,
//                            const QImage** pressed, const QImage** disabled);
// The pictures belong to the library. A loaded library is never unloaded.

// The library of the program folder (its file name matched without regard to
// case), loaded on first use; null when it is missing or does not load.
QLibrary* OpenImageLibrary();

// Calls "LoadImages" once per library; false when the module or the export is missing.
bool CallLoadImages(QLibrary* module);

// Whether the module has a "GetImages" export.
bool HasGetImages(QLibrary* module);

// Asks "GetImages" for the three pictures of a name ("WIZRES\help.png"). False
// when the module or the export is missing; otherwise true, with null
// pictures for a name the library does not know.
bool GetLibraryImages(QLibrary* module, const QString& name, const QImage*& normal, const QImage*& pressed,
                      const QImage*& disabled);
