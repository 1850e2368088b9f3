#include "HostPictures.h"

#include <QtGlobal>

// Q_INIT_RESOURCE may not be used inside a namespace: this function stays in
// the global one.
void InitHostPictures()
{
    Q_INIT_RESOURCE(HostPictures);
}
