#pragma once

#include <QFont>

#include <string>

// What the markup changes of a font: the height in pixels (negative for the
// character height, positive for the cell height, as the platform counts it),
// the face and the styles. Weight and styles are overridden by the markup's
// counters when a piece is drawn.
struct FontDescription {
    int height = -11;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::string face;

    static FontDescription FromQFont(const QFont& font);
    QFont ToQFont() const;

    // A height of this size or more is drawn at this size; markup can ask for
    // any number, the font engine cannot take any.
    static constexpr int kMaxPixelSize = 2000;
    static constexpr int kDefaultPixelSize = 12;

    // The longest face name kept, in characters.
    static constexpr int kMaxFaceLength = 31;
    void SetFace(const std::string& utf8);
};
