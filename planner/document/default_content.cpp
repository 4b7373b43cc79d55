/*
 * Builds the content a fresh chart starts with: one row heading, then five styles, each added by
 * key and set up at once through the pointer addStyle hands back. "Appointment" and
 * "Fixed-Appointment" share applyAppointmentDefaults, so a change there reaches both. "Break"
 * repeats most of those settings by hand but differs in appearance, selection rectangle and
 * gradient. AddDefaultResource adds one row under the "Resources" style that FillDefaultContent
 * creates.
 */
#include "document/default_content.h"

#include "common/placeholders.h"
#include "control/tavora_chart_ctl.h"
#include "model/row_headings.h"
#include "model/rows.h"
#include "model/styles.h"

#include <QFont>

namespace {

constexpr long HeadingWidth = 80;
constexpr OLE_COLOR FixedAppointmentBack = 0xFFFFC0;
constexpr OLE_COLOR Black = 0x000000;
constexpr OLE_COLOR White = 0xFFFFFF;

const QString ResourcesStyle = QStringLiteral("Resources");
const QString AppointmentStyle = QStringLiteral("Appointment");

// Adds the style, then fetches it again by the same key, so the caller sets up the style the
// collection holds under that key.
std::shared_ptr<clsStyle> addStyle(TavoraChartCtl &chart, const QString &key)
{
    chart.Styles()->Add(key);
    return chart.Styles()->Item(key);
}

void applyAppointmentDefaults(clsStyle &style)
{
    style.setAppearance(SA_RAISED);
    style.setCaptionVisible(true);
    style.setCaptionAlignmentVertical(VAL_CENTER);
    style.setSelectionRectangleVisible(true);
    style.setPlacement(PLC_ROWEXTENTSPLACEMENT);
    style.setUsage(STU_GantItem);
}

} // namespace

void FillDefaultContent(TavoraChartCtl &chart)
{
    chart.RowHeadings()->Add(QString(), HeadingWidth, QStringLiteral("0"));

    addStyle(chart, QStringLiteral("Addon"));

    const auto resources = addStyle(chart, ResourcesStyle);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    resources->setFont(font);
    resources->setUsage(STU_Row);

    applyAppointmentDefaults(*addStyle(chart, AppointmentStyle));
    // Set only once the "Appointment" style exists, and by key, so the default follows that key.
    chart.setDefaultItemStyle(AppointmentStyle);

    const auto fixed = addStyle(chart, QStringLiteral("Fixed-Appointment"));
    applyAppointmentDefaults(*fixed);
    // Fixed matters beyond the look: DetailPanel::writeFields saves an item with a fixed style
    // with its movement disabled.
    fixed->setFixed(true);
    fixed->setBackColor(FixedAppointmentBack);

    const auto pause = addStyle(chart, QStringLiteral("Break"));
    pause->setAppearance(SA_FLAT);
    pause->setCaptionVisible(true);
    pause->setCaptionAlignmentVertical(VAL_CENTER);
    pause->setSelectionRectangleVisible(false);
    pause->setGradientFillMode(GDT_HORIZONTAL);
    pause->setPlacement(PLC_ROWEXTENTSPLACEMENT);
    pause->setUsage(STU_GantItem);
    pause->setFixed(true);
    pause->setBackColor(Black);
    pause->setForeColor(White);
}

void AddDefaultResource(TavoraChartCtl &chart)
{
    // NewGuidKey gives each call its own row key, so repeated calls add separate rows, all
    // captioned "Resource".
    chart.Rows()->Add(NewGuidKey(), QStringLiteral("Resource"), true, true, ResourcesStyle);
}
