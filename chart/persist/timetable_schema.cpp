/*
 * Builds the SQL text for every table of the timetable file from each table's name, CREATE
 * statement and column list, so a table's select, delete by id, update and insert all come from
 * one place. Small helpers turn a column list into bracketed names and numbered ?n placeholders,
 * and table() assembles them into a TableStatements. The object tables are built once into a
 * function-local static array indexed by ObjectTable. The control and core-times tables get fixed
 * statements of their own plus a TableStatements in the same form, and each placeholder number
 * follows its column's position in the list.
 */
#include "persist/timetable_schema.h"

#include <array>

namespace TimetableSchema {

namespace {

// Yields the 14 core-time column names, a start and an end for each of the CoreTimeIntervals,
// interleaved as Start0, End0, Start1, End1 ... Start6, End6; this order fixes the placeholder
// numbers of the core-time update and insert.
QStringList coreTimeColumns()
{
    QStringList columns;
    for (int n = 0; n < CoreTimeIntervals; ++n)
        columns << QStringLiteral("Start%1").arg(n) << QStringLiteral("End%1").arg(n);
    return columns;
}

// Wraps each name in square brackets and joins them with comma and space in list order, so {"ID",
// "Caption"} gives "[ID], [Caption]" and an empty list gives an empty string.
QString bracketed(const QStringList &columns)
{
    QStringList out;
    for (const QString &column : columns)
        out << QLatin1Char('[') + column + QLatin1Char(']');
    return out.join(QStringLiteral(", "));
}

// Numbers from 1, so count 3 gives "?1, ?2, ?3" and count 0 an empty string; numbering from 1
// matches the column positions that updateText uses.
QString placeholders(qsizetype count)
{
    QStringList out;
    for (qsizetype i = 1; i <= count; ++i)
        out << QStringLiteral("?%1").arg(i);
    return out.join(QStringLiteral(", "));
}

// "UPDATE [T] SET [A] = ?2, [B] = ?3 WHERE [ID] = ?1" over every column after the first.
QString updateText(const QString &table, const QStringList &columns)
{
    QStringList sets;
    // Starts at index 1 so [ID] stays out of the SET list yet keeps ?1, and each later column's
    // placeholder is its index plus one: for {"ID", "Text", "Duration"} this gives "[Text] = ?2,
    // [Duration] = ?3"; the chained arg calls fill %1 with the name, then %2 with the number.
    for (qsizetype i = 1; i < columns.size(); ++i)
        sets << QStringLiteral("[%1] = ?%2").arg(columns[i]).arg(i + 1);
    return QStringLiteral("UPDATE [%1] SET %2 WHERE [ID] = ?1").arg(table, sets.join(QStringLiteral(", ")));
}

// Lists every column, [ID] included, with placeholders in the same order, e.g. "INSERT INTO
// [Tasks] ([ID], [Text], [Duration]) VALUES (?1, ?2, ?3)".
QString insertText(const QString &table, const QStringList &columns)
{
    return QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
        .arg(table, bracketed(columns), placeholders(columns.size()));
}

// Derives all statements of one object table from its name and column list, with only the CREATE
// text given verbatim. The delete binds its one id through an unnumbered placeholder, while update
// and insert number theirs by column position, so a caller binding values must follow the order of
// `columns`, not the order the CREATE text declares them.
TableStatements table(const char *name, const char *create, const QStringList &columns)
{
    const QString table = QString::fromLatin1(name);
    return {table,
            QString::fromLatin1(create),
            columns,
            QStringLiteral("SELECT * FROM [%1]").arg(table),
            QStringLiteral("DELETE FROM [%1] WHERE ID=?").arg(table),
            updateText(table, columns),
            insertText(table, columns)};
}

// Built once, on the first call, as a function-local static, so references and pointers into it
// stay valid for the rest of the program. The entries must stay in ObjectTable order because
// statements() indexes the array by the enum's value: ObjectTable::Styles is 3 and picks the
// fourth entry.
const std::array<TableStatements, ObjectTableCount> &objectTables()
{
    static const std::array<TableStatements, ObjectTableCount> tables{
        table("RowHeadings",
              "CREATE TABLE [RowHeadings] ( [ID] INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
              "[Caption] VARCHAR(255), [PictureIndex] INTEGER, [Picture] VARCHAR(255), "
              "[StyleIndex] VARCHAR(10), [Width] INTEGER)",
              {"ID", "Caption", "PictureIndex", "Picture", "StyleIndex", "Width"}),
        table("Resources",
              "CREATE TABLE [Resources] ( [ID] INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
              "[Caption] VARCHAR(255), [GanttItemContainer] BOOL, [Key] VARCHAR(64), "
              "[MergeRowValues] BOOL, [PictureIndex] INTEGER, [StyleIndex] VARCHAR(10), "
              "[Tag] TEXT, [Picture] VARCHAR(256), [Height] INTEGER)",
              {"ID", "Caption", "GanttItemContainer", "Key", "MergeRowValues", "PictureIndex",
               "StyleIndex", "Tag", "Picture", "Height"}),
        table("Layers",
              "CREATE TABLE [Layers] ( [ID] INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
              "[Visible] BOOL, [Key] VARCHAR(64), [Tag] TEXT )",
              {"ID", "Visible", "Key", "Tag"}),
        table("Styles",
              "CREATE TABLE [Styles] ( [ID] INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
              "[FontName] VARCHAR(128), [FontSize] FLOAT, [FontBold] BOOL, [FontItalic] BOOL, "
              "[FontUnderline] BOOL, [CaptionsFlag] INTEGER, [BackColor] INTEGER, "
              "[ForeColor] INTEGER, [BorderColor] INTEGER, [StartFillColor] INTEGER, "
              "[StartBorderColor] INTEGER, [EndFillColor] INTEGER, [EndBorderColor] INTEGER, "
              "[StartGradientColor] INTEGER, [EndGradientColor] INTEGER, [Appearance] INTEGER, "
              "[BorderStyle] INTEGER, [CaptionAlignmentHorizontal] INTEGER, "
              "[CaptionAlignmentVertical] INTEGER, [CaptionPlacement] INTEGER, "
              "[PictureAlignmentHorizontal] INTEGER, [PictureAlignmentVertical] INTEGER, "
              "[Placement] INTEGER, [BackgroundPattern] INTEGER, [StartShapeIndex] INTEGER, "
              "[EndShapeIndex] INTEGER,[CaptionVisible] BOOL, [ClipCaption] BOOL, [UseMask] BOOL, "
              "[SelectionRectangleVisible] BOOL, [DrawCaptionInVisibleArea] BOOL, [Fixed] BOOL, "
              "[Key] VARCHAR(64), [StartPicture] VARCHAR(256), [MiddlePicture] VARCHAR(256), "
              "[EndPicture] VARCHAR(256), [Tag] TEXT, [OffsetTop] INTEGER, [OffsetBottom] INTEGER, "
              "[PictureXMargin] INTEGER, [PictureYMargin] INTEGER, [CaptionXMargin] INTEGER, "
              "[CaptionYMargin] INTEGER, [SelectionRectangleOffsetLeft] INTEGER, "
              "[SelectionRectangleOffsetTop] INTEGER, [SelectionRectangleOffsetRight] INTEGER, "
              "[SelectionRectangleOffsetBottom] INTEGER, [CaptionOffsetLeft] INTEGER, "
              "[CaptionOffsetTop] INTEGER, [CaptionOffsetRight] INTEGER, "
              "[CaptionOffsetBottom] INTEGER, [StartPictureIndex] INTEGER, "
              "[MiddlePictureIndex] INTEGER, [EndPictureIndex] INTEGER, [LineStyle] INTEGER, "
              "[LineWidth] INTEGER, [PredecessorStyle] INTEGER, [ArrowHeads] INTEGER, "
              "[ArrowSize] INTEGER, [HatchFactor] INTEGER, [GradientFillMode] INTEGER, "
              "[Usage] INTEGER )",
              {"ID", "FontName", "FontSize", "FontBold", "FontItalic", "FontUnderline",
               "CaptionsFlag", "BackColor", "ForeColor", "BorderColor", "StartFillColor",
               "StartBorderColor", "EndFillColor", "EndBorderColor", "StartGradientColor",
               "EndGradientColor", "Appearance", "BorderStyle", "CaptionAlignmentHorizontal",
               "CaptionAlignmentVertical", "CaptionPlacement",
               "PictureAlignmentHorizontal", "PictureAlignmentVertical", "Placement",
               "BackgroundPattern", "StartShapeIndex", "EndShapeIndex", "CaptionVisible",
               "ClipCaption", "UseMask", "SelectionRectangleVisible", "DrawCaptionInVisibleArea",
               "Fixed", "Key", "StartPicture", "MiddlePicture", "EndPicture", "Tag", "OffsetTop",
               "OffsetBottom", "PictureXMargin", "PictureYMargin", "CaptionXMargin",
               "CaptionYMargin", "SelectionRectangleOffsetTop", "SelectionRectangleOffsetRight",
               "SelectionRectangleOffsetLeft", "SelectionRectangleOffsetBottom",
               "CaptionOffsetTop", "CaptionOffsetRight", "CaptionOffsetLeft",
               "CaptionOffsetBottom", "StartPictureIndex", "MiddlePictureIndex",
               "EndPictureIndex", "LineStyle", "LineWidth", "PredecessorStyle", "ArrowHeads",
               "ArrowSize", "HatchFactor", "GradientFillMode", "Usage"}),
        table("GanttItems",
              "CREATE TABLE [GanttItems] ( [ID] INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
              "[Caption] VARCHAR(255), [Text] TEXT, [SeriesID] VARCHAR(64), "
              "[StartDate] VARCHAR(14), [EndDate] VARCHAR(14), [LayerIndex] VARCHAR(10), "
              "[PictureIndex] INTEGER, [RowKey] VARCHAR(64), [Key] VARCHAR(64), "
              "[StyleIndex] VARCHAR(10), [Tag] TEXT, [Picture] VARCHAR(255), "
              "[TaskAttributes] INTEGER, [AllowedMovement] INTEGER, [AllowStretchRight] BOOL, "
              "[AllowStretchLeft] BOOL, [PhotoFile] VARCHAR(255) )",
              {"ID", "Caption", "Text", "SeriesID", "StartDate", "EndDate", "LayerIndex",
               "PictureIndex", "RowKey", "Key", "StyleIndex", "Tag", "Picture", "TaskAttributes",
               "AllowedMovement", "AllowStretchRight", "AllowStretchLeft", "PhotoFile"}),
        table("TimeBlocks",
              "CREATE TABLE [TimeBlocks] ( [ID] INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
              "[StartDate] VARCHAR(14), [EndDate] VARCHAR(14), [Key] VARCHAR(64), [Tag] Text, "
              "[StyleIndex] Varchar[255] )",
              {"ID", "StartDate", "EndDate", "Key", "Tag", "StyleIndex"}),
        table("Tasks",
              "CREATE TABLE [Tasks] ( [ID] INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
              "[Text] VARCHAR(128), [Duration] INTEGER)",
              {"ID", "Text", "Duration"}),
    };
    return tables;
}

} // namespace

// The property block lives in the single row with ID 1: the select and update address that row
// only and the insert fixes its ID to 1, so each statement binds just the block.
const QString CreateControl =
    QStringLiteral("CREATE TABLE [Control] ([ID] INTEGER PRIMARY KEY,[VALUE] BLOB)");
const QString SelectControl = QStringLiteral("SELECT * FROM [Control] WHERE ID=1");
const QString UpdateControl = QStringLiteral("UPDATE [Control] SET [VALUE] = ?1 WHERE [ID] = 1");
const QString InsertControl = QStringLiteral("INSERT INTO [Control] ([ID], [VALUE]) VALUES (1, ?1)");

// One row per weekday, its ID the weekday, with seven start/end pairs of VARCHAR(6).
const QString CreateCoreTimes = QStringLiteral(
    "CREATE TABLE [CoreTimes]([ID] INTEGER PRIMARY KEY, [Start0] VarChar(6), [End0] VARCHAR(6), "
    "[Start1] VARCHAR(6), [End1] VARCHAR(6), [Start2] VARCHAR(6), [End2] VARCHAR(6), "
    "[Start3] VARCHAR(6), [End3] VARCHAR(6), [Start4] VARCHAR(6), [End4] VARCHAR(6), "
    "[Start5] VARCHAR(6), [End5] VARCHAR(6), [Start6] VARCHAR(6), [End6] VARCHAR(6))");
const QString SelectCoreTimes = QStringLiteral("SELECT * FROM [CoreTimes]");
const QString UpdateCoreTimes = updateText(QStringLiteral("CoreTimes"),
                                           QStringList{QStringLiteral("ID")} + coreTimeColumns());
// Binds the same 15 values as the update in the same order, ?1 the weekday and ?2 to ?15 the
// interval columns, but as one row instead of moving the ID into a WHERE clause.
const QString InsertCoreTimes = insertText(QStringLiteral("CoreTimes"),
                                           QStringList{QStringLiteral("ID")} + coreTimeColumns());

// Casts the enum to an index with no bounds check; each ObjectTable value from 0 to 6 falls inside
// the array of ObjectTableCount entries.
const TableStatements &statements(ObjectTable table)
{
    return objectTables()[static_cast<std::size_t>(table)];
}

const TableStatements &controlTable()
{
    // Unlike UpdateControl and InsertControl, which bind the block as ?1 and fix the row to ID 1,
    // this entry's update and insert come from the generic helpers, so here the ID is ?1 and the
    // block ?2.
    static const TableStatements control{QStringLiteral("Control"),
                                         CreateControl,
                                         {QStringLiteral("ID"), QStringLiteral("VALUE")},
                                         SelectControl,
                                         QStringLiteral("DELETE FROM [Control] WHERE ID=?"),
                                         updateText(QStringLiteral("Control"), {QStringLiteral("ID"), QStringLiteral("VALUE")}),
                                         insertText(QStringLiteral("Control"), {QStringLiteral("ID"), QStringLiteral("VALUE")})};
    return control;
}

const TableStatements &coreTimesTable()
{
    // Reuses the namespace-scope strings, so its update and insert are the same text as
    // UpdateCoreTimes and InsertCoreTimes; only the delete is built here.
    static const TableStatements coreTimes{QStringLiteral("CoreTimes"),
                                           CreateCoreTimes,
                                           QStringList{QStringLiteral("ID")} + coreTimeColumns(),
                                           SelectCoreTimes,
                                           QStringLiteral("DELETE FROM [CoreTimes] WHERE ID=?"),
                                           UpdateCoreTimes,
                                           InsertCoreTimes};
    return coreTimes;
}

std::vector<const TableStatements *> allTables()
{
    // Yields nine pointers, all to function-local statics, in creation order: [Control],
    // [CoreTimes], then the seven object tables in ObjectTable order.
    std::vector<const TableStatements *> tables{&controlTable(), &coreTimesTable()};
    for (const TableStatements &table : objectTables())
        tables.push_back(&table);
    return tables;
}

QStringList requiredForReading()
{
    // Names eight tables, every table allTables() holds except [Tasks], in an order of its own
    // rather than the creation order.
    return {QStringLiteral("Control"),     QStringLiteral("CoreTimes"), QStringLiteral("Styles"),
            QStringLiteral("RowHeadings"), QStringLiteral("Resources"), QStringLiteral("Layers"),
            QStringLiteral("GanttItems"),  QStringLiteral("TimeBlocks")};
}

} // namespace TimetableSchema
