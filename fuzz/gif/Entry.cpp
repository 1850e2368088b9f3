#include "FuzzGif.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

// The picture loaders are plug-ins, found through the application object.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzGif(data, size);
}
