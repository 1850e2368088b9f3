#pragma once

#include <QImage>
#include <QString>

// A picture compiled into the deliverable that shows it, by its resource name
// ("res\x.png" or "WIZRES\x.png"; either slash will do). A null image when
// there is none.
QImage LoadPicture(const QString& name);
