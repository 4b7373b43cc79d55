/*
 * Finds the template files below a folder, in a stable path order, and gives the caption shown for
 * each.
 */
#include "document/templates.h"

#include <QDirIterator>
#include <QFileInfo>

namespace {

const QString TemplateSuffix = QStringLiteral("art");

} // namespace

QStringList FindTemplates(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        // suffix() is the text after the last dot, so "plan.v2.ART" matches and a file named just
        // "art" does not.
        if (file.suffix().compare(TemplateSuffix, Qt::CaseInsensitive) == 0)
            found << file.filePath();
    }
    found.sort();
    return found;
}

QString TemplateCaption(const QString &path)
{
    return QFileInfo(path).completeBaseName();
}
