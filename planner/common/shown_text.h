#pragma once

#include <QString>

class QPlainTextEdit;

// A stored text shown in a multi-line field. The field keeps line feeds only, so a field the
// user left alone hands back the stored text as it was, carriage returns and all; an edited
// field hands back what it holds.
class ShownText
{
public:
    void show(QPlainTextEdit *field, const QString &stored);
    [[nodiscard]] QString saved(const QPlainTextEdit *field) const;
    [[nodiscard]] bool edited(const QPlainTextEdit *field) const;
    // After `stored` was saved from the field: the field, as it stands, shows it.
    void keep(const QPlainTextEdit *field, const QString &stored);

private:
    QString m_stored;
    QString m_shown;
};
