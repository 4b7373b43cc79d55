/*
 * Maps the style editor's list choices onto style properties and checks names for new styles. The
 * border and alignment lists are fixed string lists whose index is the choice. Border entries
 * translate to a border and appearance pair in both directions, and the name checks and free-name
 * search look through the style collection.
 */
#include "config/style_rules.h"

#include "common/chart_lookup.h"
#include "config/settings.h"
#include "model/numeric_text.h"
#include "model/styles.h"

namespace {

const QString NewStyleName = QStringLiteral("new style");
const QString ResourceFontName = QStringLiteral("Arial");
constexpr int ResourceFontSize = 10;
// The caption keeps this far inside the focus rectangle.
constexpr long FocusCaptionGap = 2;

} // namespace

const QStringList &BorderEntries()
{
    static const QStringList entries{QStringLiteral("No Border"), QStringLiteral("Flat"),
                                     QStringLiteral("3D")};
    return entries;
}

StyleBorderEntry BorderEntryOf(const clsStyle &style)
{
    if (style.BorderStyle() == SBR_NONE)
        return BorderNone;
    // No border wins whatever the appearance; a bordered style reads as Flat only with a flat
    // appearance, so a single border with a raised look shows as 3D.
    return style.Appearance() == SA_FLAT ? BorderFlat : Border3D;
}

void ApplyBorderEntry(clsStyle &style, int entry)
{
    struct Border {
        E_STYLEBORDER border;
        E_STYLEAPPEARANCE appearance;
    };
    // Indexed by StyleBorderEntry: row 0 is BorderNone, 1 is BorderFlat and 2 is Border3D.
    static constexpr Border borders[] = {
        {SBR_NONE, SA_FLAT}, {SBR_SINGLE, SA_FLAT}, {SBR_SINGLE, SA_RAISED}};
    // An index outside the table, such as -1, changes nothing.
    if (entry < 0 || entry >= int(std::size(borders)))
        return;
    style.setBorderStyle(borders[entry].border);
    style.setAppearance(borders[entry].appearance);
}

const QStringList &HorizontalAlignmentEntries()
{
    static const QStringList entries{QStringLiteral("Left"), QStringLiteral("Centre"),
                                     QStringLiteral("Right")};
    return entries;
}

const QStringList &VerticalAlignmentEntries()
{
    static const QStringList entries{QStringLiteral("Top"), QStringLiteral("Centre"),
                                     QStringLiteral("Bottom")};
    return entries;
}

void ApplyFocusRectangle(clsStyle &style, bool visible)
{
    // With a left offset of 3 the caption margin becomes 5; hiding the rectangle sets both margins
    // to 0.
    style.setCaptionXMargin(visible ? style.SelectionRectangleOffsetLeft() + FocusCaptionGap : 0);
    style.setCaptionYMargin(visible ? style.SelectionRectangleOffsetTop() + FocusCaptionGap : 0);
    style.setSelectionRectangleVisible(visible);
}

StyleNameCheck CheckNewStyleName(clsStyles &styles, const QString &trimmedName)
{
    if (trimmedName.isEmpty())
        return StyleNameCheck::Empty;
    if (readsAsNumber(trimmedName))
        return StyleNameCheck::NotAllowed;
    // The reserved add-on key counts as taken in any letter case.
    if (trimmedName.compare(QLatin1String(clsSettings::AddonStyleKey), Qt::CaseInsensitive) == 0
        || FindStyle(styles, trimmedName))
        return StyleNameCheck::InUse;
    return StyleNameCheck::Good;
}

QString FirstFreeStyleName(clsStyles &styles)
{
    QString name = NewStyleName;
    // If "new style" and "new style 2" are both taken, the loop stops at "new style 3".
    for (int n = 2; FindStyle(styles, name); ++n)
        name = NewStyleName + QLatin1Char(' ') + QString::number(n);
    return name;
}

void ApplyNewStyleDefaults(clsStyle &style, STE_Usage usage)
{
    style.setUsage(usage);
    // A resource style changes only its font family and size.
    if (usage == STU_Row) {
        QFont font = style.Font();
        font.setFamily(ResourceFontName);
        font.setPointSize(ResourceFontSize);
        style.setFont(font);
        return;
    }
    style.setAppearance(SA_RAISED);
    style.setCaptionVisible(true);
    style.setCaptionAlignmentVertical(VAL_CENTER);
    style.setSelectionRectangleVisible(true);
    style.setPlacement(PLC_ROWEXTENTSPLACEMENT);
}
