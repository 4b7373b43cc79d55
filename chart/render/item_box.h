#pragma once

#include <QString>

// The arguments of one styled box: where it lies, in which style, with which caption and picture,
// and the horizontal part of it that is visible. Trims of 0 and 0 mean the caller has none.
struct ItemBox {
    long left = 0;
    long right = 0;
    long top = 0;
    long bottom = 0;
    QString styleKey = QStringLiteral("0");
    QString caption;
    bool selected = false;
    long pictureIndex = 0;
    QString picture;
    long leftTrim = 0;
    long rightTrim = 0;

    [[nodiscard]] bool hasTrims() const { return leftTrim != 0 || rightTrim != 0; }
};
