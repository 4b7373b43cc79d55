#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

// Short texts that repeat from row to row (row keys, style and layer references) are converted
// from UTF-8 once per column and shared by the rows that hold them. A column whose texts hardly
// repeat (captions, keys) stops being looked up.
class RepeatedTexts
{
public:
    [[nodiscard]] QString text(int column, const char *data, qsizetype size);

private:
    struct Pool {
        QHash<QByteArray, QString> texts;
        qsizetype hits = 0;
        bool closed = false;
    };
    std::vector<Pool> m_pools;
};
