#include "MessageBoxResources.h"

#include <QtGlobal>

// Outside any namespace, as the resource system requires.
static void InitResourcesOnce()
{
    Q_INIT_RESOURCE(MessageBoxResources);
}

void InitMessageBoxResources()
{
    static const bool done = (InitResourcesOnce(), true);
    (void)done;
}
