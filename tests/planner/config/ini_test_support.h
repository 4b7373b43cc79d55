#pragma once

#include "config/ini_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace korvane::test {

// A settings file in a fresh temporary folder, tried without waiting when it is busy.
class IniFileTest : public ::testing::Test
{
protected:
    IniFileTest() : path(dir.filePath(QStringLiteral("VIREVI.INI"))), ini(path)
    {
        ini.setRetryPolicy({3, std::chrono::milliseconds(0)});
    }

    void writeFile(const QByteArray &content) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    [[nodiscard]] QByteArray fileContent() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QString path;
    clsIniFile ini;
};

} // namespace korvane::test
