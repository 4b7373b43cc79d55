#include "render/colors.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

struct SystemColor {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The window system's colour numbers, in order, mapped onto the palette's roles.
constexpr std::array<std::optional<SystemColor>, 31> systemColors{{
    SystemColor{QPalette::Active, QPalette::Button},          // 0 scroll bar
    SystemColor{QPalette::Active, QPalette::Window},          // 1 desktop
    SystemColor{QPalette::Active, QPalette::Highlight},       // 2 active caption
    SystemColor{QPalette::Inactive, QPalette::Highlight},     // 3 inactive caption
    SystemColor{QPalette::Active, QPalette::Window},          // 4 menu
    SystemColor{QPalette::Active, QPalette::Base},            // 5 window
    SystemColor{QPalette::Active, QPalette::Shadow},          // 6 window frame
    SystemColor{QPalette::Active, QPalette::WindowText},      // 7 menu text
    SystemColor{QPalette::Active, QPalette::Text},            // 8 window text
    SystemColor{QPalette::Active, QPalette::HighlightedText}, // 9 caption text
    SystemColor{QPalette::Active, QPalette::Button},          // 10 active border
    SystemColor{QPalette::Inactive, QPalette::Button},        // 11 inactive border
    SystemColor{QPalette::Active, QPalette::Dark},            // 12 application workspace
    SystemColor{QPalette::Active, QPalette::Highlight},       // 13 highlight
    SystemColor{QPalette::Active, QPalette::HighlightedText}, // 14 highlight text
    SystemColor{QPalette::Active, QPalette::Button},          // 15 button face
    SystemColor{QPalette::Active, QPalette::Mid},             // 16 button shadow
    SystemColor{QPalette::Disabled, QPalette::Text},          // 17 grey text
    SystemColor{QPalette::Active, QPalette::ButtonText},      // 18 button text
    SystemColor{QPalette::Inactive, QPalette::HighlightedText}, // 19 inactive caption text
    SystemColor{QPalette::Active, QPalette::Light},           // 20 button highlight
    SystemColor{QPalette::Active, QPalette::Shadow},          // 21 3D dark shadow
    SystemColor{QPalette::Active, QPalette::Midlight},        // 22 3D light
    SystemColor{QPalette::Active, QPalette::ToolTipText},     // 23 info text
    SystemColor{QPalette::Active, QPalette::ToolTipBase},     // 24 info background
    std::nullopt,                                             // 25 unused
    SystemColor{QPalette::Active, QPalette::Link},            // 26 hot light
    SystemColor{QPalette::Active, QPalette::Highlight},       // 27 active caption gradient
    SystemColor{QPalette::Inactive, QPalette::Highlight},     // 28 inactive caption gradient
    SystemColor{QPalette::Active, QPalette::Highlight},       // 29 menu highlight
    SystemColor{QPalette::Active, QPalette::Window},          // 30 menu bar
}};

} // namespace

QColor ConvertColor(OLE_COLOR color)
{
    if (color & SystemColorFlag) {
        const OLE_COLOR index = color & ~SystemColorFlag;
        if (index >= systemColors.size() || !systemColors[index])
            return QColor(Qt::black);
        const SystemColor &sc = *systemColors[index];
        return QApplication::palette().color(sc.group, sc.role);
    }
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

OLE_COLOR toOleColor(const QColor &color)
{
    return OLE_COLOR(color.red()) | (OLE_COLOR(color.green()) << 8) | (OLE_COLOR(color.blue()) << 16);
}
