#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// The arguments of one command: positional ones in order, and options that take a value
// ("-o OUT", "--rows 20"). An unknown option or one without its value is a ToolFailure.
class ToolArguments
{
public:
    ToolArguments(const QStringList &arguments, const QStringList &optionsWithValue);

    [[nodiscard]] const QStringList &positional() const { return m_positional; }
    [[nodiscard]] std::optional<QString> option(const QString &name) const;
    // The option's value as a whole number from `minimum` to `maximum`; `fallback` when it is
    // not given.
    [[nodiscard]] long long number(const QString &name, long long fallback, long long minimum,
                                   long long maximum) const;
    // Exactly `count` positional arguments, or a ToolFailure naming what is expected.
    void expectPositional(int count, const QString &usage) const;
    // The option's value, or a ToolFailure when it is missing.
    [[nodiscard]] QString required(const QString &name, const QString &usage) const;

private:
    QStringList m_positional;
    QHash<QString, QString> m_options;
};
