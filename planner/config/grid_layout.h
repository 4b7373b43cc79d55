#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Everything a grid keeps of one column in a named layout.
struct GridColumnLayout {
    QString caption;
    // A date format ("Short Date", "hh:nn") applied to numeric values; empty shows them as text.
    QString format;
    bool visible = true;
    int position = 0; // display position among all columns, 0 = leftmost
    int width = 100;
    std::optional<QFont> font;  // none: the grid's font
    QColor backColor;           // invalid: the grid's colour
    QColor foreColor;
    bool merge = false; // adjacent equal values show as one cell

    friend bool operator==(const GridColumnLayout &, const GridColumnLayout &) = default;
};

// A grid's whole look under one layout name.
struct GridLayout {
    enum MultipleLines { SingleLine = 0, VariableLines = 1, FixedLines = 2 };
    enum RowDivider {
        NoDividers = 0,
        BlackLine,
        DarkGrayLine,
        Raised,
        Inset,
        ForecolorLine,
        LightGrayLine
    };
    enum Marquee {
        DottedCellBorder = 0,
        SolidCellBorder,
        HighlightCell,
        HighlightRow,
        HighlightRowRaiseCell,
        NoMarquee,
        FloatingEditor,
        DottedRowBorder
    };
    enum TabAction { ControlNavigation = 0, ColumnNavigation, GridNavigation };
    enum MultiSelect { SelectNone = 0, SelectSimple, SelectExtended };

    int multipleLines = SingleLine;
    bool alternatingRows = false;
    bool allowColumnSizing = true;
    bool allowRowSizing = false;
    bool allowColumnMoving = true;
    int rowDividerStyle = DarkGrayLine;
    int marqueeStyle = HighlightRow;
    QFont font;
    QColor backColor;
    QColor foreColor;
    QColor selectionBackColor;
    QColor selectionForeColor;
    QColor evenBackColor;
    QColor evenForeColor;
    QColor oddBackColor;
    QColor oddForeColor;
    int tabAction = ControlNavigation;
    int multiSelect = SelectExtended;
    std::vector<GridColumnLayout> columns;

    friend bool operator==(const GridLayout &, const GridLayout &) = default;

    // The visible columns' indices in display order.
    [[nodiscard]] std::vector<int> visibleColumnsInOrder() const;
    // Does the marquee highlight whole lines rather than single cells?
    [[nodiscard]] bool highlightsRows() const;
};

// A layout as the lines of its section in the layout file ("KEY=value", no header), and back.
// Reading gives nothing for a section that lacks a setting or holds a value out of range, so a
// damaged layout is never half applied.
[[nodiscard]] QStringList GridLayoutToLines(const GridLayout &layout);
[[nodiscard]] std::optional<GridLayout> GridLayoutFromLines(const QStringList &lines);
