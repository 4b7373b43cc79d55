#pragma once

#include <QString>
#include <QStringList>

// The template files (".art", any letter case) in a folder and its subfolders, sorted by path.
[[nodiscard]] QStringList FindTemplates(const QString &folder);

// How the template list shows a template: its file name without folder and extension.
[[nodiscard]] QString TemplateCaption(const QString &path);
