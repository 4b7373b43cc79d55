/*
 * Splits one command's arguments into positionals and option values once, in the constructor.
 * Lookups, number checks and count checks then answer from the stored results, throwing
 * ToolFailure where an argument does not fit.
 */
#include "korvane-chart/tool_arguments.h"

#include "korvane-chart/command_table.h"

ToolArguments::ToolArguments(const QStringList &arguments, const QStringList &optionsWithValue)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // A lone "-" counts as positional. Every option takes the next argument as its value, even
        // one starting with "-". For example, {"in", "-o", "out"} gives positional ["in"] and -o =
        // "out".
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            m_positional << argument;
            continue;
        }
        if (!optionsWithValue.contains(argument))
            throw ToolFailure(argument, QStringLiteral("unknown option"));
        if (i + 1 >= arguments.size())
            throw ToolFailure(argument, QStringLiteral("the option needs a value"));
        // A repeated option keeps its last value.
        m_options.insert(argument, arguments[++i]);
    }
}

std::optional<QString> ToolArguments::option(const QString &name) const
{
    const auto it = m_options.constFind(name);
    if (it == m_options.constEnd())
        return std::nullopt;
    return *it;
}

long long ToolArguments::number(const QString &name, long long fallback, long long minimum,
                                long long maximum) const
{
    const std::optional<QString> text = option(name);
    if (!text)
        return fallback;
    bool ok = false;
    const long long value = text->toLongLong(&ok);
    // Both bounds are inclusive. Text that is not a whole number, such as "12abc", fails the same
    // way as an out-of-range value.
    if (!ok || value < minimum || value > maximum)
        throw ToolFailure(name, QStringLiteral("\"%1\" is not a whole number from %2 to %3")
                                    .arg(*text)
                                    .arg(minimum)
                                    .arg(maximum));
    return value;
}

void ToolArguments::expectPositional(int count, const QString &usage) const
{
    if (m_positional.size() != count)
        throw ToolFailure(QStringLiteral("arguments"), QStringLiteral("expected %1").arg(usage));
}

QString ToolArguments::required(const QString &name, const QString &usage) const
{
    const std::optional<QString> value = option(name);
    if (!value)
        throw ToolFailure(name, QStringLiteral("the option is required: %1").arg(usage));
    return *value;
}
