#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include <functional>

// Where a headless command writes its result. The target must be a regular file or nothing: a
// symbolic link, a device, a folder or one of the command's inputs (by any name, hard links
// included) is refused before anything is written, so an output never writes through a link into
// another file, never replaces a device and never overwrites what the command reads. The result
// is built in a new file beside the target and renamed over it once it is complete and on the
// disk; until then the target keeps what it held. Failures throw CommandFailure naming the target.
class OutputFile
{
public:
    explicit OutputFile(QString target, const QStringList &inputs = {});
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    // The new file, for writers that open a file by its name (a printer, the database engine).
    [[nodiscard]] QString buildingPath() const { return m_building.fileName(); }
    // Writes all of `content` into the new file.
    void write(const QByteArray &content);
    // Lets `produce` write the new file's content piece by piece, so that the whole of it need
    // never be held at once.
    void write(const std::function<void(QIODevice &)> &produce);
    // Puts the new file on the disk and gives it the target's name. A target that existed keeps
    // its permissions; a new one gets the usual ones of a new file.
    void commit();

private:
    QString m_target;
    QTemporaryFile m_building;
    bool m_replacing = false;
    unsigned m_mode = 0;
};

// The whole output at once: `content` into `target`, checked and replaced as OutputFile does.
void writeOutputFile(const QString &target, const QByteArray &content, const QStringList &inputs = {});
