#include "config/window_places.h"

#include "common/leading_number.h"
#include "config/ini_file.h"
#include "config/settings_keys.h"

#include <QWidget>

namespace {

constexpr QChar Separator = QLatin1Char('|');

[[nodiscard]] std::optional<WindowPlace> storedPlace(const clsIniFile &file, const QString &key)
{
    return WindowPlace::fromText(file.ReadProfileString(WindowKeys::Section, key, QString()));
}

[[nodiscard]] Qt::WindowStates windowStates(int state)
{
    switch (state) {
    case WindowPlace::Minimised:
        return Qt::WindowMinimized;
    case WindowPlace::Maximised:
        return Qt::WindowMaximized;
    default:
        return Qt::WindowNoState;
    }
}

} // namespace

QString WindowPlace::toText() const
{
    return QStringList{QString::number(state), QString::number(left), QString::number(top),
                       QString::number(width), QString::number(height)}
        .join(Separator);
}

std::optional<WindowPlace> WindowPlace::fromText(const QString &text)
{
    const QStringList parts = text.split(Separator);
    if (parts.size() < 5)
        return std::nullopt;
    const auto number = [&](int i) { return static_cast<int>(LeadingInteger(parts.at(i))); };
    return WindowPlace{number(0), number(1), number(2), number(3), number(4)};
}

void StoreWindowPlace(clsIniFile &file, const QWidget &window, const QString &key)
{
    if (window.isMinimized())
        return;
    // A maximised window keeps its normal place, so it comes back there when restored down.
    const bool maximised = window.isMaximized();
    const QRect place = maximised ? window.normalGeometry() : window.geometry();
    const WindowPlace stored{maximised ? WindowPlace::Maximised : WindowPlace::Normal, place.x(),
                             place.y(), place.width(), place.height()};
    file.WriteProfileString(WindowKeys::Section, key, stored.toText());
}

void RestoreWindowPlace(const clsIniFile &file, QWidget &window, const QString &key)
{
    const std::optional<WindowPlace> place = storedPlace(file, key);
    if (!place)
        return;
    window.setGeometry(place->left, place->top, place->width, place->height);
    window.setWindowState(windowStates(place->state));
}

void RestoreWindowPosition(const clsIniFile &file, QWidget &window, const QString &key)
{
    const std::optional<WindowPlace> place = storedPlace(file, key);
    if (!place)
        return;
    window.setGeometry(QRect(QPoint(place->left, place->top), window.size()));
}
