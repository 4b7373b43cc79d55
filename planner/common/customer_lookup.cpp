/*
 * Holds the one factory for the companion lookup and splits its result text; without an installed
 * factory, MakeCustomerLookup answers null.
 */
#include "common/customer_lookup.h"

#include <QStringList>

namespace {

CustomerLookupFactory &installedFactory()
{
    static CustomerLookupFactory factory;
    return factory;
}

} // namespace

void setCustomerLookupFactory(CustomerLookupFactory factory)
{
    installedFactory() = std::move(factory);
}

std::unique_ptr<iCustomerLookup> MakeCustomerLookup()
{
    const CustomerLookupFactory &factory = installedFactory();
    return factory ? factory() : nullptr;
}

CustomerText SplitCustomerText(const QString &result)
{
    // CRLF becomes LF first; e.g. "Smith\r\n\r\nVan 12" gives the caption "Smith" and the text
    // "Van 12", with the blank line dropped.
    const QStringList lines = QString(result).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                  .split(QLatin1Char('\n'));
    QStringList rest;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!lines[i].trimmed().isEmpty())
            rest << lines[i];
    }
    return {lines.value(0), rest.join(QLatin1Char('\n'))};
}
