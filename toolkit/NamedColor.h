#pragma once

#include "ColorRef.h"

#include <string>

// A colour given as text: a name of the table (any case), a decimal triple
// "r,g,b", or "#RRGGBB". Anything else is black.
class NamedColor
{
public:
    NamedColor() = default;
    explicit NamedColor(const std::string& text);

    ColorRef color() const { return m_color; }

    struct Entry {
        int red;
        int green;
        int blue;
        const char* name;
    };
    static constexpr int kTableSize = 141;
    static const Entry* Table();

private:
    ColorRef m_color = 0;
};
