/*
 * Converts a GridLayout to "KEY=value" lines and parses it back. Tables of member pointers drive
 * both directions, so each setting's key, member and range are stated once. Reading first collects
 * the lines into SectionValues and then asks it for every key in writing order. Any missing or
 * out-of-range value makes the whole read give nothing. Column keys carry the column index, and
 * after the columns are read their positions must form 0..n-1. The file also holds the layout's
 * two queries on display order and marquee style.
 */
#include "config/grid_layout.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace {

// Settings kept as small numbers, with the range a stored value must lie in.
struct IntSetting {
    const char *key;
    // A pointer to member lets one loop both write layout.*member and assign it when reading.
    int GridLayout::*member;
    // Inclusive bounds that follow the enum counts in GridLayout; for example, MARQUEESTYLE 0..7
    // covers its eight marquee styles.
    int lowest;
    int highest;
};
// The table order is the order in which GridLayoutToLines writes these keys and
// GridLayoutFromLines reads them.
constexpr IntSetting IntSettings[] = {
    {"MULTIPLELINES", &GridLayout::multipleLines, 0, 2},
    {"ROWDIVIDERSTYLE", &GridLayout::rowDividerStyle, 0, 6},
    {"MARQUEESTYLE", &GridLayout::marqueeStyle, 0, 7},
    {"TABACTION", &GridLayout::tabAction, 0, 2},
    {"MULTISELECT", &GridLayout::multiSelect, 0, 2},
};

struct BoolSetting {
    const char *key;
    bool GridLayout::*member;
};
// Written as "1" or "0"; SectionValues::flag accepts only those two numbers when reading.
constexpr BoolSetting BoolSettings[] = {
    {"ALTERNATINGROWS", &GridLayout::alternatingRows},
    {"ALLOWCOLSIZING", &GridLayout::allowColumnSizing},
    {"ALLOWROWSIZING", &GridLayout::allowRowSizing},
    {"ALLOWCOLMOVE", &GridLayout::allowColumnMoving},
};

struct ColorSetting {
    const char *key;
    QColor GridLayout::*member;
};
// An invalid colour is written as an empty value and read back as an invalid colour, meaning "use
// the grid's own".
constexpr ColorSetting ColorSettings[] = {
    {"BACKCOLOR", &GridLayout::backColor},
    {"FORECOLOR", &GridLayout::foreColor},
    {"SELBACKCOLOR", &GridLayout::selectionBackColor},
    {"SELFORECOLOR", &GridLayout::selectionForeColor},
    {"EVENBACKCOLOR", &GridLayout::evenBackColor},
    {"EVENFORECOLOR", &GridLayout::evenForeColor},
    {"ODDBACKCOLOR", &GridLayout::oddBackColor},
    {"ODDFORECOLOR", &GridLayout::oddForeColor},
};

// Bounds the COLUMNS count to 0..256 and each column's POSITION to 0..255.
constexpr int MaxColumns = 256;
// Largest WIDTH accepted when reading; a width of 0 is allowed.
constexpr int MaxWidth = 100000;

[[nodiscard]] QString line(const QString &key, const QString &value)
{
    // The value is not escaped, but reading splits at the first '=', so a value may itself contain
    // '='.
    return key + QLatin1Char('=') + value;
}

[[nodiscard]] QString columnKey(int column, const char *name)
{
    // Column 3 with "CAPTION" gives "COL3.CAPTION". The key is already upper case, so it matches
    // the upper-cased keys that SectionValues stores.
    return QStringLiteral("COL%1.%2").arg(column).arg(QLatin1String(name));
}

[[nodiscard]] QString colorText(const QColor &color)
{
    // HexRgb gives "#rrggbb", so any alpha of the colour is not kept.
    return color.isValid() ? color.name(QColor::HexRgb) : QString();
}

[[nodiscard]] QString boolText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// A caption or format stays on its line.
[[nodiscard]] QString oneLine(QString text)
{
    // Without this, a caption holding a line break would split its entry over two lines. "\r\n"
    // becomes two spaces, and the text reads back with those spaces.
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// The section's values by upper-case key; the first of two equal keys counts.
class SectionValues
{
public:
    // For " backColor =#FF0000" the key is "BACKCOLOR" and the value "#FF0000". Only the key is
    // trimmed, so caption and format keep their leading and trailing spaces.
    explicit SectionValues(const QStringList &lines)
    {
        for (const QString &entry : lines) {
            const qsizetype equals = entry.indexOf(QLatin1Char('='));
            // indexOf gives -1 when there is no '=' and 0 when the key is empty; both kinds of
            // line are skipped.
            if (equals <= 0)
                continue;
            const QString key = entry.left(equals).trimmed().toUpper();
            // Keeping the first occurrence means a later duplicate line cannot override a value.
            if (!m_values.contains(key))
                m_values.insert(key, entry.mid(equals + 1));
        }
    }

    // An absent key gives nullopt, which the callers tell apart from a present but empty value.
    [[nodiscard]] std::optional<QString> text(const QString &key) const
    {
        const auto found = m_values.constFind(key);
        return found == m_values.cend() ? std::nullopt : std::optional<QString>(*found);
    }

    [[nodiscard]] std::optional<int> number(const QString &key, int lowest, int highest) const
    {
        const std::optional<QString> value = text(key);
        if (!value)
            return std::nullopt;
        bool ok = false;
        // toInt fails on anything but a whole base-10 number, such as "2x" or an empty value; such
        // text is treated like a missing key.
        const int number = value->trimmed().toInt(&ok);
        return ok && number >= lowest && number <= highest ? std::optional<int>(number)
                                                           : std::nullopt;
    }

    [[nodiscard]] std::optional<bool> flag(const QString &key) const
    {
        // Only "0" and "1" pass; "true" or "2" give nullopt.
        const std::optional<int> value = number(key, 0, 1);
        return value ? std::optional<bool>(*value == 1) : std::nullopt;
    }

    // An empty text is the invalid colour, "use the grid's own".
    [[nodiscard]] std::optional<QColor> color(const QString &key) const
    {
        const std::optional<QString> value = text(key);
        if (!value)
            return std::nullopt;
        // Reading empty as QColor() lets the empty values written by colorText come back as "the
        // grid's colour".
        if (value->trimmed().isEmpty())
            return QColor();
        const QColor color = QColor::fromString(value->trimmed());
        // Unparsable text gives nullopt rather than an invalid colour, so it fails the whole read
        // instead of quietly meaning "the grid's colour".
        return color.isValid() ? std::optional<QColor>(color) : std::nullopt;
    }

    // An empty text is no font of its own.
    [[nodiscard]] std::optional<std::optional<QFont>> font(const QString &key) const
    {
        // The outer optional is empty when the key is missing or its text is not a font. The inner
        // one is empty when the key holds empty text, meaning no font of its own.
        const std::optional<QString> value = text(key);
        if (!value)
            return std::nullopt;
        if (value->trimmed().isEmpty())
            return std::optional<QFont>();
        QFont font;
        // QFont::fromString returns false for text it cannot parse, and the font then counts as
        // damaged.
        if (!font.fromString(value->trimmed()))
            return std::nullopt;
        return std::optional<QFont>(font);
    }

private:
    QHash<QString, QString> m_values;
};

[[nodiscard]] std::optional<GridColumnLayout> readColumn(const SectionValues &values, int column)
{
    const auto caption = values.text(columnKey(column, "CAPTION"));
    const auto format = values.text(columnKey(column, "FORMAT"));
    const auto visible = values.flag(columnKey(column, "VISIBLE"));
    const auto position = values.number(columnKey(column, "POSITION"), 0, MaxColumns - 1);
    const auto width = values.number(columnKey(column, "WIDTH"), 0, MaxWidth);
    const auto font = values.font(columnKey(column, "FONT"));
    const auto back = values.color(columnKey(column, "BACKCOLOR"));
    const auto fore = values.color(columnKey(column, "FORECOLOR"));
    const auto merge = values.flag(columnKey(column, "MERGE"));
    // All nine keys of the column must be present and valid for the column to be read.
    if (!caption || !format || !visible || !position || !width || !font || !back || !fore
        || !merge)
        return std::nullopt;
    return GridColumnLayout{*caption, *format, *visible, *position, *width,
                            *font,    *back,   *fore,    *merge};
}

// Display positions must name every column exactly once.
[[nodiscard]] bool positionsArePermutation(const std::vector<GridColumnLayout> &columns)
{
    std::vector<int> positions;
    positions.reserve(columns.size());
    for (const GridColumnLayout &column : columns)
        positions.push_back(column.position);
    // Positions {2,0,1} sort to {0,1,2} and match the expected vector; {0,0,2} does not. With no
    // columns both vectors are empty and match.
    std::sort(positions.begin(), positions.end());
    std::vector<int> expected(columns.size());
    std::iota(expected.begin(), expected.end(), 0);
    return positions == expected;
}

} // namespace

std::vector<int> GridLayout::visibleColumnsInOrder() const
{
    std::vector<int> order;
    // For positions [2,0,1] with column 1 hidden, the loop collects [0,2]; sorting by position
    // then gives [2,0].
    for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
        if (columns[column].visible)
            order.push_back(column);
    }
    // stable_sort keeps index order among columns that share a position.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return columns[a].position < columns[b].position; });
    return order;
}

bool GridLayout::highlightsRows() const
{
    // These are the marquee values 3, 4 and 7.
    return marqueeStyle == HighlightRow || marqueeStyle == HighlightRowRaiseCell
           || marqueeStyle == DottedRowBorder;
}

QStringList GridLayoutToLines(const GridLayout &layout)
{
    QStringList lines;
    for (const IntSetting &setting : IntSettings)
        lines << line(QLatin1String(setting.key), QString::number(layout.*setting.member));
    for (const BoolSetting &setting : BoolSettings)
        lines << line(QLatin1String(setting.key), boolText(layout.*setting.member));
    // The grid font is written as its toString text; an empty FONT value read back stands for a
    // default QFont.
    lines << line(QStringLiteral("FONT"), layout.font.toString());
    for (const ColorSetting &setting : ColorSettings)
        lines << line(QLatin1String(setting.key), colorText(layout.*setting.member));
    // The count comes before the column blocks, and reading uses it to know how many COLn keys to
    // ask for.
    lines << line(QStringLiteral("COLUMNS"), QString::number(layout.columns.size()));
    for (int c = 0; c < static_cast<int>(layout.columns.size()); ++c) {
        const GridColumnLayout &column = layout.columns[c];
        lines << line(columnKey(c, "CAPTION"), oneLine(column.caption))
              << line(columnKey(c, "FORMAT"), oneLine(column.format))
              << line(columnKey(c, "VISIBLE"), boolText(column.visible))
              << line(columnKey(c, "POSITION"), QString::number(column.position))
              << line(columnKey(c, "WIDTH"), QString::number(column.width))
              << line(columnKey(c, "FONT"), column.font ? column.font->toString() : QString())
              << line(columnKey(c, "BACKCOLOR"), colorText(column.backColor))
              << line(columnKey(c, "FORECOLOR"), colorText(column.foreColor))
              << line(columnKey(c, "MERGE"), boolText(column.merge));
    }
    return lines;
}

std::optional<GridLayout> GridLayoutFromLines(const QStringList &lines)
{
    const SectionValues values(lines);
    // Every field of layout is assigned below before a successful return, so GridLayout's defaults
    // never show through a read.
    GridLayout layout;
    for (const IntSetting &setting : IntSettings) {
        // The first failed setting ends the read; the partly filled layout is discarded.
        const auto value = values.number(QLatin1String(setting.key), setting.lowest, setting.highest);
        if (!value)
            return std::nullopt;
        layout.*setting.member = *value;
    }
    for (const BoolSetting &setting : BoolSettings) {
        const auto value = values.flag(QLatin1String(setting.key));
        if (!value)
            return std::nullopt;
        layout.*setting.member = *value;
    }
    const auto font = values.font(QStringLiteral("FONT"));
    if (!font)
        return std::nullopt;
    // An empty FONT value (inner optional empty) becomes a default QFont.
    layout.font = font->value_or(QFont());
    for (const ColorSetting &setting : ColorSettings) {
        const auto value = values.color(QLatin1String(setting.key));
        if (!value)
            return std::nullopt;
        layout.*setting.member = *value;
    }
    // Keys of columns at or beyond the count, and keys no table names, are ignored.
    const auto count = values.number(QStringLiteral("COLUMNS"), 0, MaxColumns);
    if (!count)
        return std::nullopt;
    for (int c = 0; c < *count; ++c) {
        const auto column = readColumn(values, c);
        if (!column)
            return std::nullopt;
        layout.columns.push_back(*column);
    }
    // Rejects layouts whose positions are not 0..n-1 each once, so the display order read back is
    // unambiguous.
    if (!positionsArePermutation(layout.columns))
        return std::nullopt;
    return layout;
}
