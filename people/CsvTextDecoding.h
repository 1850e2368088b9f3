#pragma once

#include <cstddef>
#include <string>

// The bytes of a staff file as UTF-8, whatever the program that wrote them:
// a UTF-8 byte-order mark is dropped, UTF-16 with a byte-order mark is
// converted, valid UTF-8 stays as it is and anything else is read as
// Windows-1252, the code page spreadsheets on Windows save in.
struct DecodedCsvText {
    std::string text;
    const char* encoding = "UTF-8"; // "UTF-8", "UTF-16" or "Windows-1252"
};

DecodedCsvText DecodeCsvBytes(const std::string& bytes);

bool IsValidUtf8(const char* data, std::size_t size);

// Windows-1252 to UTF-8. The five bytes the code page leaves undefined become
// the C1 control characters of the same number, as Windows itself reads them.
std::string Windows1252ToUtf8(const char* data, std::size_t size);
