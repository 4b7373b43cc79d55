#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace korvane::screenshots {

// One window to draw: `make` builds it with the content it should show (it may keep what the
// window needs alive in the returned widget's children or in statics of its own file).
struct Shot {
    QString name;
    QSize size;
    std::function<std::unique_ptr<QWidget>()> make;
};

[[nodiscard]] std::vector<Shot> &shots();

// Registers a shot; a file of its own per window holds one static Registration:
//   const Registration frmSettings{"settings", {640, 480}, [] { ... return window; }};
struct Registration {
    Registration(QString name, QSize size, std::function<std::unique_ptr<QWidget>()> make)
    {
        shots().push_back({std::move(name), size, std::move(make)});
    }
};

// A folder that lives as long as the program: the settings file and the timetables of the
// shots go there, never into the user's folders.
[[nodiscard]] QString scratchFolder();

} // namespace korvane::screenshots
