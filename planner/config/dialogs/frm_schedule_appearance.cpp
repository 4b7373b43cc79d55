/*
 * Builds the timetable settings dialog from four constant tables, each row pairing a caption and
 * an object name with chart getters and setters reached through member pointers. The constructor
 * lays out the colour rows, lists, checks and stripe buttons in that order, then Form_Load reads
 * the chart into them and clears the dirty flag. Edits change only the widgets and mark ctrOSC
 * dirty. ApplyAppearance, run when the strip asks to save, walks the same tables to write every
 * value back and skips any setter that throws. The stripe and time-format buttons open separate
 * modal dialogs on the same chart.
 */
#include "config/dialogs/frm_schedule_appearance.h"

#include "common/input_field.h"
#include "common/report_step.h"
#include "config/dialogs/color_label.h"
#include "config/dialogs/ctr_osc.h"
#include "config/dialogs/frm_colors.h"
#include "config/dialogs/frm_time_formats.h"
#include "config/dialogs/help_key_watch.h"
#include "control/tavora_chart_ctl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <type_traits>

namespace {

using ColorGetter = OLE_COLOR (TavoraChartCtl::*)() const;
using ColorSetter = void (TavoraChartCtl::*)(OLE_COLOR);

// A colour row: what its "Background" and "Foreground" buttons edit (none where the row has no
// such button). A row without a background colour shows its line colour on white.
struct ColorRow {
    const char *caption;
    const char *name;
    // A null getter makes Form_Load show a default colour. A null setter means no button is built
    // and ApplyAppearance skips that colour.
    ColorGetter getBack;
    ColorSetter setBack;
    ColorGetter getFore;
    ColorSetter setFore;
};

// Shown where a row has no getter for that colour. They are never written back, since each row
// without a getter also has no setter.
constexpr OLE_COLOR White = 0xFFFFFF;
constexpr OLE_COLOR Black = 0x000000;

// Row order sets the grid row and the suffix of the button names. For example, row 2 gets
// cmdForeground2 for the time marker.
constexpr std::array<ColorRow, frmScheduleAppearance::ColorRows> ColorRowEntries{{
    {"Time-Line", "lblTimeLine", &TavoraChartCtl::TimeLineBackColor,
     &TavoraChartCtl::setTimeLineBackColor, &TavoraChartCtl::TimeLineForeColor,
     &TavoraChartCtl::setTimeLineForeColor},
    {"Background", "lblBackground", &TavoraChartCtl::BackColor, &TavoraChartCtl::setBackColor,
     nullptr, nullptr},
    {"Time marker", "lblTimeMarker", nullptr, nullptr, &TavoraChartCtl::TimeLineMarkerColor,
     &TavoraChartCtl::setTimeLineMarkerColor},
    {"Grid", "lblGrid", nullptr, nullptr, &TavoraChartCtl::GridLinesColor,
     &TavoraChartCtl::setGridLinesColor},
    {"Core time begin", "lblCoreTimeBegin", nullptr, nullptr,
     &TavoraChartCtl::TimeLineCoreStartColor, &TavoraChartCtl::setTimeLineCoreStartColor},
    {"Core time end", "lblCoreTimeEnd", nullptr, nullptr, &TavoraChartCtl::TimeLineCoreEndColor,
     &TavoraChartCtl::setTimeLineCoreEndColor},
}};

// A list whose entry index is the value of a chart property.
struct ListControl {
    const char *caption;
    const char *name;
    // The entry's index is the value read and written, so for the style lists "None" is 0,
    // "Simple" is 1 and "3D" is 2.
    std::array<const char *, 3> entries;
    long (TavoraChartCtl::*get)() const;
    void (TavoraChartCtl::*set)(long);
};

constexpr std::array<ListControl, frmScheduleAppearance::Lists> ListControls{{
    {"Border-Style", "cboBorderStyle", {"None", "Simple", "3D"}, &TavoraChartCtl::BorderStyle,
     &TavoraChartCtl::setBorderStyle},
    {"Time-Line", "cboTimeLineAppearance", {"None", "Simple", "3D"},
     &TavoraChartCtl::TimeLineAppearance, &TavoraChartCtl::setTimeLineAppearance},
    {"Subdivision", "cboDividerAppearance", {"None", "Simple", "3D"},
     &TavoraChartCtl::DividerAppearance, &TavoraChartCtl::setDividerAppearance},
    {"Length of time mark", "cboTimeLineMarkerLength", {"Head", "Body", "Both"},
     &TavoraChartCtl::TimeLineMarkerLength, &TavoraChartCtl::setTimeLineMarkerLength},
}};

// A checkbox bound to one boolean chart property.
struct CheckControl {
    const char *caption;
    const char *name;
    bool (TavoraChartCtl::*get)() const;
    void (TavoraChartCtl::*set)(bool);
};

constexpr std::array<CheckControl, frmScheduleAppearance::Checks> CheckControls{{
    {"Show time-line", "chkShowTimeLineNotches", &TavoraChartCtl::ShowTimeLineNotches,
     &TavoraChartCtl::setShowTimeLineNotches},
    {"Show upper stripe", "chkShowUpperStripe", &TavoraChartCtl::ShowUpperStripe,
     &TavoraChartCtl::setShowUpperStripe},
    {"Show lower band", "chkShowLowerStripe", &TavoraChartCtl::ShowLowerStripe,
     &TavoraChartCtl::setShowLowerStripe},
}};

struct StripeButton {
    const char *caption;
    const char *name;
};

// The index in this table is the kind passed to frmColors::ShowUp: 0 for weekdays through 3 for
// years.
constexpr std::array<StripeButton, 4> StripeButtons{{
    {"Weekdays...", "cmdWeekdays"},
    {"Months...", "cmdMonths"},
    {"Quarters...", "cmdQuarters"},
    {"Years...", "cmdYears"},
}};

// Errors are ignored property by property.
template <typename Value>
void setIgnoringErrors(TavoraChartCtl &chart, void (TavoraChartCtl::*set)(Value),
                       std::type_identity_t<Value> value)
{
    // type_identity_t keeps value out of template deduction, so Value comes from the setter alone.
    // The int from currentIndex then converts to long for the list setters.
    try {
        (chart.*set)(value);
    } catch (...) {
    }
}

[[nodiscard]] QPushButton *plainButton(const QString &caption, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Not auto-default, so focusing this button does not make it take Enter away from the strip's
    // default OK button.
    button->setAutoDefault(false);
    return button;
}

} // namespace

frmScheduleAppearance::frmScheduleAppearance(TavoraChartCtl &chart, QWidget *parent)
    : QDialog(parent), m_chart(chart), m_osc(new ctrOSC(this))
{
    setWindowTitle(QStringLiteral("Settings timetable"));
    WatchHelpKeys(this);
    m_osc->setObjectName(QStringLiteral("ctrOSC"));
    // The layout is installed on the dialog first because the build helpers fetch it through
    // layout() and add their parts to it, top to bottom.
    auto *layout = new QVBoxLayout(this);
    buildColorRows();
    buildListsAndChecks();
    buildStripeButtons();
    // The OK / Cancel / Apply strip goes last, at the bottom.
    layout->addWidget(m_osc);

    // Saving only writes the chart. Closing is left to the strip's CloseWindow, so Apply keeps
    // this dialog open, unlike frmColors.
    connect(m_osc, &ctrOSC::SaveChanges, this, [this](bool &) { ApplyAppearance(); });
    connect(m_osc, &ctrOSC::CloseWindow, this, &QDialog::accept);
    // Runs after every widget exists, since it fills the labels, lists and checks through the
    // stored pointers.
    Form_Load();
}

void frmScheduleAppearance::buildColorRows()
{
    auto *grid = new QGridLayout;
    for (int row = 0; row < ColorRows; ++row) {
        const ColorRow &entry = ColorRowEntries[std::size_t(row)];
        auto *label = new ColorLabel(QLatin1String(entry.caption), this);
        label->setObjectName(QLatin1String(entry.name));
        // Each label is at least the width of "Core time begin" times 3/2.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("Core time begin")) * 3 / 2);
        m_colorRows[std::size_t(row)] = label;
        grid->addWidget(label, row, 0);
        const QString name = QString::number(row);
        // A button exists only where the row has the setter. Background sits in column 1 and
        // Foreground in column 2, so a row with only a foreground leaves column 1 empty.
        if (entry.setBack) {
            auto *back = plainButton(QStringLiteral("Background"), QStringLiteral("cmdBackground") + name, this);
            grid->addWidget(back, row, 1);
            // row is captured by value, so each button keeps its own row after the loop ends.
            connect(back, &QPushButton::clicked, this, [this, row] { pickColor(row, true); });
        }
        if (entry.setFore) {
            auto *fore = plainButton(QStringLiteral("Foreground"), QStringLiteral("cmdForeground") + name, this);
            grid->addWidget(fore, row, 2);
            connect(fore, &QPushButton::clicked, this, [this, row] { pickColor(row, false); });
        }
    }
    grid->setColumnStretch(0, 1);
    // layout() is the QVBoxLayout made in the constructor, which is why the cast holds.
    static_cast<QVBoxLayout *>(layout())->addLayout(grid);
}

void frmScheduleAppearance::buildListsAndChecks()
{
    auto *row = new QHBoxLayout;
    auto *form = new QFormLayout;
    for (std::size_t i = 0; i < ListControls.size(); ++i) {
        auto *list = new QComboBox(this);
        list->setObjectName(QLatin1String(ListControls[i].name));
        for (const char *entry : ListControls[i].entries)
            list->addItem(QLatin1String(entry));
        HighlightOnFocus(list);
        form->addRow(QLatin1String(ListControls[i].caption), list);
        m_lists[i] = list;
        // activated fires only on a user choice, not on setCurrentIndex in Form_Load, so loading
        // does not mark the dialog dirty.
        connect(list, &QComboBox::activated, m_osc, [this] { m_osc->setDirty(true); });
    }
    row->addLayout(form);
    auto *checks = new QVBoxLayout;
    for (std::size_t i = 0; i < CheckControls.size(); ++i) {
        auto *check = new QCheckBox(QLatin1String(CheckControls[i].caption), this);
        check->setObjectName(QLatin1String(CheckControls[i].name));
        HighlightOnFocus(check);
        checks->addWidget(check);
        m_checks[i] = check;
        // clicked, unlike toggled, does not fire on setChecked, so only the user's clicks count as
        // edits.
        connect(check, &QCheckBox::clicked, m_osc, [this] { m_osc->setDirty(true); });
    }
    checks->addStretch();
    row->addLayout(checks);
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
}

void frmScheduleAppearance::buildStripeButtons()
{
    auto *group = new QGroupBox(QStringLiteral("[Colours]"), this);
    auto *buttons = new QHBoxLayout(group);
    for (std::size_t kind = 0; kind < StripeButtons.size(); ++kind) {
        auto *button = plainButton(QLatin1String(StripeButtons[kind].caption),
                                   QLatin1String(StripeButtons[kind].name), group);
        buttons->addWidget(button);
        // kind is the index into StripeButtons and matches the kind numbers frmColors accepts.
        connect(button, &QPushButton::clicked, this, [this, kind] { openStripeColors(int(kind)); });
    }
    auto *row = new QHBoxLayout;
    row->addWidget(group, 1);
    // The times button sits beside the colour group rather than inside it.
    auto *times = plainButton(QStringLiteral("Times..."), QStringLiteral("cmdTimes"), this);
    row->addWidget(times);
    connect(times, &QPushButton::clicked, this, &frmScheduleAppearance::openTimeFormats);
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
}

void frmScheduleAppearance::Form_Load()
{
    (void)RunStep(QStringLiteral("Sub:frmScheduleAppearance:Form_Load"), [this] {
        for (std::size_t row = 0; row < ColorRowEntries.size(); ++row) {
            const ColorRow &entry = ColorRowEntries[row];
            ColorLabel &label = *m_colorRows[row];
            // A row without a getter shows white behind its text or black as its text.
            label.setBackColor(entry.getBack ? (m_chart.*entry.getBack)() : White);
            label.setForeColor(entry.getFore ? (m_chart.*entry.getFore)() : Black);
        }
        // A value without an entry shows none and stays as it is unless the user picks one.
        for (std::size_t i = 0; i < ListControls.size(); ++i) {
            const long value = (m_chart.*ListControls[i].get)();
            // Example: a chart value of 5, or of -1, in a three-entry list gives index -1, an
            // empty selection, and ApplyAppearance then leaves that property untouched.
            m_lists[i]->setCurrentIndex(value >= 0 && value < m_lists[i]->count() ? int(value) : -1);
        }
        for (std::size_t i = 0; i < CheckControls.size(); ++i)
            m_checks[i]->setChecked((m_chart.*CheckControls[i].get)());
        // The loaded state counts as saved, so Apply starts disabled.
        m_osc->setDirty(false);
    });
}

void frmScheduleAppearance::pickColor(int row, bool background)
{
    ColorLabel &label = *m_colorRows[std::size_t(row)];
    // The chooser opens on the label's current colour, so the first pick starts from what the
    // chart gave.
    const auto picked = PickColor(this, background ? label.BackColor() : label.ForeColor());
    if (!picked)
        return;
    if (background)
        label.setBackColor(*picked);
    else
        label.setForeColor(*picked);
    // The dialog is marked dirty only after a colour is actually picked.
    m_osc->setDirty(true);
}

void frmScheduleAppearance::ApplyAppearance()
{
    for (std::size_t row = 0; row < ColorRowEntries.size(); ++row) {
        const ColorRow &entry = ColorRowEntries[row];
        const ColorLabel &label = *m_colorRows[row];
        // Colours without a setter are skipped; only the ones with buttons are written.
        if (entry.setBack)
            setIgnoringErrors(m_chart, entry.setBack, label.BackColor());
        if (entry.setFore)
            setIgnoringErrors(m_chart, entry.setFore, label.ForeColor());
    }
    for (std::size_t i = 0; i < ListControls.size(); ++i) {
        // An empty selection (-1) writes nothing, which keeps an out-of-range chart value as it
        // was.
        if (const int entry = m_lists[i]->currentIndex(); entry >= 0)
            setIgnoringErrors(m_chart, ListControls[i].set, entry);
    }
    for (std::size_t i = 0; i < CheckControls.size(); ++i)
        setIgnoringErrors(m_chart, CheckControls[i].set, m_checks[i]->isChecked());
}

void frmScheduleAppearance::openStripeColors(int kind)
{
    // A local dialog: ShowUp runs it modally, and it is destroyed when this method returns.
    frmColors colors(m_chart, this);
    colors.ShowUp(kind);
}

void frmScheduleAppearance::openTimeFormats()
{
    // Also local and modal. It gets the same chart and is destroyed when exec returns.
    frmTimeFormats formats(m_chart, this);
    formats.exec();
}
