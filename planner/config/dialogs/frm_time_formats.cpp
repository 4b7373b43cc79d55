/*
 * Edits the caption format of each time-line stripe per zoom level, the notch time format, the
 * trim flag and the chart's font. The fields form a grid: rows are zoom levels 0 to 15 and columns
 * are years, quarters, months and days, with a field only where the column's zoom range reaches.
 * Each field is recorded in m_fields with its zoom and stripe type. Form_Load fills every field
 * from GetStripeFormat, and "&OK" writes them back with SetStripeFormat, closing only when that
 * step succeeds. "&Back" rejects without writing. A chosen font goes to the chart at once.
 */
#include "config/dialogs/frm_time_formats.h"

#include "common/input_field.h"
#include "common/report_step.h"
#include "config/dialogs/help_key_watch.h"
#include "control/tavora_chart_ctl.h"
#include "prompts/dialogs.h"
#include "timescale/views.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

// The columns in the order "&OK" writes them, each with the zoom levels that have a field.
struct FormatColumn {
    const char *caption;
    const char *namePrefix;
    long stripeType;
    // A column has fields from firstZoom to lastZoom inclusive.
    int firstZoom;
    int lastZoom;
};

// Years has a field only at zoom 15, Quarters at 10 to 15, Months at 0 to 14 and Days at 0 to 9,
// making 32 fields in all.
constexpr std::array<FormatColumn, 4> FormatColumns{{
    {"Years", "txYears", ST_YEAR, 15, 15},
    {"Quarters", "txQuarters", ST_QUARTER, 10, 15},
    {"Months", "txMonths", ST_MONTH, 0, 14},
    {"Days", "txDays", ST_WEEKDAY, 0, 9},
}};

// Rows 0 to 15. Every lastZoom must stay below this, since byZoom is indexed by zoom.
constexpr int ZoomLevels = 16;

} // namespace

frmTimeFormats::frmTimeFormats(TavoraChartCtl &chart, QWidget *parent)
    : QDialog(parent), m_chart(chart), m_times(new QLineEdit(this)),
      m_trim(new QCheckBox(QStringLiteral("Shrink time formats"), this))
{
    setWindowTitle(QStringLiteral("Time formats"));
    WatchHelpKeys(this);
    auto *grid = new QGridLayout;
    // The field at each zoom row and column, null where the column has none; it is used only for
    // the tab order.
    std::array<std::array<QWidget *, FormatColumns.size()>, ZoomLevels> byZoom{};
    grid->addWidget(new QLabel(QStringLiteral("Zoom mode:"), this), 0, 0);
    for (int zoom = 0; zoom < ZoomLevels; ++zoom)
        grid->addWidget(new QLabel(QString::number(zoom), this), zoom + 1, 0, Qt::AlignRight);
    for (std::size_t c = 0; c < FormatColumns.size(); ++c) {
        const FormatColumn &column = FormatColumns[c];
        grid->addWidget(new QLabel(QLatin1String(column.caption), this), 0, int(c) + 1);
        for (int zoom = column.firstZoom; zoom <= column.lastZoom; ++zoom) {
            auto *field = new QLineEdit(this);
            field->setObjectName(QLatin1String(column.namePrefix) + QString::number(zoom));
            // The grid's headings name a field only by where it stands: say both.
            field->setAccessibleName(QStringLiteral("%1, zoom mode %2")
                                         .arg(QLatin1String(column.caption))
                                         .arg(zoom));
            HighlightOnFocus(field);
            grid->addWidget(field, zoom + 1, int(c) + 1);
            // m_fields is filled column by column, the order in which Form_Load reads and
            // cmdOK_Click writes.
            m_fields.push_back({zoom, column.stripeType, field});
            byZoom[std::size_t(zoom)][c] = field;
        }
        grid->setColumnStretch(int(c) + 1, 1);
    }

    m_times->setObjectName(QStringLiteral("txTimes"));
    m_trim->setObjectName(QStringLiteral("chkTrimTimeFormat"));
    HighlightOnFocus(m_times);
    HighlightOnFocus(m_trim);
    auto *timesLabel = new QLabel(QStringLiteral("Times"), this);
    timesLabel->setBuddy(m_times);
    auto *font = new QPushButton(QStringLiteral("Font"), this);
    font->setObjectName(QStringLiteral("cmdFont"));
    font->setAutoDefault(false);
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    // "&OK" is the default button, so Enter in a field presses it; Font and Back are kept from
    // becoming default.
    ok->setDefault(true);
    auto *back = new QPushButton(QStringLiteral("&Back"), this);
    back->setObjectName(QStringLiteral("cmdBack"));
    back->setAutoDefault(false);

    auto *times = new QHBoxLayout;
    times->addWidget(timesLabel);
    times->addWidget(m_times, 1);
    times->addWidget(m_trim);
    times->addWidget(font);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(back);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(times);
    layout->addLayout(buttons);

    // Tab reads the table row by row, one zoom mode after the other, then the lines below it.
    QWidget *previous = nullptr;
    // Chains each widget after the one before it; the first widget only starts the chain.
    const auto tabNext = [&previous](QWidget *widget) {
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    };
    // For example, row 9 gives Months9 then Days9, and row 10 gives Quarters10 then Months10.
    for (const auto &row : byZoom) {
        for (QWidget *field : row) {
            if (field)
                tabNext(field);
        }
    }
    for (QWidget *widget : {static_cast<QWidget *>(m_times), static_cast<QWidget *>(m_trim),
                            static_cast<QWidget *>(font), static_cast<QWidget *>(ok),
                            static_cast<QWidget *>(back)})
        tabNext(widget);

    connect(font, &QPushButton::clicked, this, &frmTimeFormats::cmdFont_Click);
    connect(ok, &QPushButton::clicked, this, &frmTimeFormats::cmdOK_Click);
    // Back closes without writing the formats, but a font already chosen stays in the chart.
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    Form_Load();
}

void frmTimeFormats::Form_Load()
{
    (void)RunStep(QStringLiteral("Sub:frmTimeFormats:Form_Load"), [this] {
        for (const FormatField &format : m_fields)
            format.field->setText(m_chart.GetStripeFormat(format.zoom, format.stripeType));
        m_times->setText(m_chart.TimeFormat());
        m_trim->setChecked(m_chart.TrimTimeFormat());
    });
}

void frmTimeFormats::cmdOK_Click()
{
    // When the step fails, the dialog stays open.
    if (!RunStep(QStringLiteral("Sub:frmTimeFormats:cmdOK_Click"), [this] {
            for (const FormatField &format : m_fields)
                m_chart.SetStripeFormat(format.zoom, format.stripeType, format.field->text());
            m_chart.setTimeFormat(m_times->text());
            m_chart.setTrimTimeFormat(m_trim->isChecked());
        }))
        return;
    accept();
}

void frmTimeFormats::cmdFont_Click()
{
    // A cancelled choice returns nothing and leaves the chart's fonts alone.
    const std::optional<QFont> chosen = activeDialogs().chooseFont(this, m_chart.Font());
    if (!chosen)
        return;
    // The chart's own font draws only its design-time picture; the heading shows the choice
    // through its stripe and notch fonts.
    m_chart.setFont(*chosen);
    m_chart.setUpperStripeFont(*chosen);
    m_chart.setLowerStripeFont(*chosen);
    m_chart.setNotchFont(*chosen);
}
