/*
 * Edits the background and text colours of each entry of one stripe kind. Load reads every entry's
 * pair from the chart into m_entries and shows it in the list through StripeColorDelegate roles.
 * The two buttons change one colour of the current row and mark the ctrOSC strip dirty. StoreData
 * writes all pairs back. Exceptions in these steps go through reported, which ends the step with a
 * report instead of letting the exception out.
 */
#include "config/dialogs/frm_colors.h"

#include "common/message.h"
#include "config/dialogs/color_label.h"
#include "config/dialogs/ctr_osc.h"
#include "config/dialogs/help_key_watch.h"
#include "config/dialogs/stripe_color_kinds.h"
#include "config/dialogs/stripe_color_list.h"
#include "control/tavora_chart_ctl.h"
#include "render/colors.h"
#include "timescale/heading_stripes.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Failures here are reported for information only.
template <typename Body>
bool reported(const char *source, Body &&body)
{
    // Any exception from the body is reported and turned into false, so callers see only success
    // or failure.
    try {
        body();
        return true;
    } catch (...) {
        ReportException(QLatin1String(source), true);
        return false;
    }
}

} // namespace

frmColors::frmColors(TavoraChartCtl &chart, QWidget *parent)
    : QDialog(parent), m_chart(chart), m_list(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Color settings months"));
    WatchHelpKeys(this);
    m_list->setObjectName(QStringLiteral("lstColors"));
    m_list->setAccessibleName(windowTitle());
    m_list->setItemDelegate(new StripeColorDelegate(m_list));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);

    auto *background = new QPushButton(QStringLiteral("&Background"), this);
    background->setObjectName(QStringLiteral("cmdBackground"));
    auto *font = new QPushButton(QStringLiteral("&Font"), this);
    font->setObjectName(QStringLiteral("cmdFont"));
    for (QPushButton *button : {background, font})
        button->setAutoDefault(false);
    // Below the buttons beside the list, and made after them: Tab takes that order.
    m_osc = new ctrOSC(this);
    m_osc->setObjectName(QStringLiteral("ctrOSC"));

    auto *layout = new QVBoxLayout(this);
    auto *body = new QHBoxLayout;
    body->addWidget(m_list, 1);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(background);
    buttons->addWidget(font);
    buttons->addStretch();
    body->addLayout(buttons);
    layout->addLayout(body);
    layout->addWidget(m_osc);

    connect(background, &QPushButton::clicked, this, [this] { CmdColor_Click(true); });
    connect(font, &QPushButton::clicked, this, [this] { CmdColor_Click(false); });
    // Saving writes the colours and accepts the dialog at once, so Apply also closes it. Cancel is
    // never set, so the strip always treats the save as done.
    connect(m_osc, &ctrOSC::SaveChanges, this, [this](bool &) {
        StoreData();
        accept();
    });
    connect(m_osc, &ctrOSC::CloseWindow, this, &QDialog::accept);
    connect(m_osc, &ctrOSC::RejectChanges, this, [this] {
        m_osc->setDirty(false);
        reject();
    });
}

bool frmColors::Load(int kind)
{
    return reported("frmColorMonths:Load", [&] {
        // An unknown kind throws, and reported turns that into a false return from Load.
        const StripeColorKind *entry = stripeColorKind(kind);
        if (!entry)
            throw ChartError(ChartErrorNumber::Unexpected,
                             QStringLiteral("No stripe colours of kind ") + QString::number(kind));
        setWindowTitle(QLatin1String(entry->title));
        m_list->setAccessibleName(windowTitle());
        m_stripeType = entry->stripeType;
        // One list row per entry name. m_entries holds the matching colour pair at the same index,
        // which showEntry, CmdColor_Click and StoreData all rely on.
        const QStringList names = stripeColorEntryNames(kind);
        m_list->clear();
        m_entries.clear();
        for (int i = 0; i < names.size(); ++i) {
            m_entries.push_back({m_chart.GetStripeAppearance(m_stripeType, SC_BACKGROUNDCOLOR, i),
                                 m_chart.GetStripeAppearance(m_stripeType, SC_FORECOLOR, i)});
            m_list->addItem(names[i]);
            showEntry(i);
        }
        // The colours just read count as saved, so Apply starts disabled.
        m_osc->setDirty(false);
    });
}

void frmColors::ShowUp(int kind)
{
    // Load reports its own failure and returns false, so the dialog is not shown. reject runs only
    // when something else in this block threw, for example during exec.
    if (!reported("frmColors:ShowUp", [&] {
            if (Load(kind))
                exec();
        }))
        reject();
}

void frmColors::showEntry(int index)
{
    QListWidgetItem *item = m_list->item(index);
    const EntryColors &colors = m_entries[std::size_t(index)];
    // The delegate reads these roles to paint the row, so the list shows the colours as picked
    // rather than just the names.
    item->setData(StripeColorDelegate::BackRole, ConvertColor(colors.back));
    item->setData(StripeColorDelegate::ForeRole, ConvertColor(colors.fore));
}

void frmColors::CmdColor_Click(bool background)
{
    (void)reported("frmColors:CmdColor:Click", [&] {
        const int index = m_list->currentRow();
        // With no current row, both buttons do nothing.
        if (index < 0)
            return;
        EntryColors &colors = m_entries[std::size_t(index)];
        // A reference into m_entries, so the assignment below updates the stored pair directly.
        OLE_COLOR &color = background ? colors.back : colors.fore;
        const auto picked = PickColor(this, color);
        // A cancelled chooser leaves the colour and the dirty flag unchanged.
        if (!picked)
            return;
        color = *picked;
        m_osc->setDirty(true);
        showEntry(index);
    });
}

void frmColors::StoreData()
{
    (void)reported("frmColors:StoreData", [&] {
        // Nothing is written unless an edit was made since the last load or store.
        if (!m_osc->Dirty())
            return;
        m_osc->setDirty(false);
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            // Each entry's index in m_entries is the entry number the chart uses for this stripe
            // type.
            m_chart.SetStripeAppearance(m_stripeType, SC_BACKGROUNDCOLOR, long(i), m_entries[i].back);
            m_chart.SetStripeAppearance(m_stripeType, SC_FORECOLOR, long(i), m_entries[i].fore);
        }
    });
}

void frmColors::closeEvent(QCloseEvent *event)
{
    // Without unsaved changes the close goes ahead without asking.
    if (!m_osc->Dirty()) {
        QDialog::closeEvent(event);
        return;
    }
    switch (ShowMessage(QStringLiteral("Save changes?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                        QMessageBox::Question)) {
    case QMessageBox::Yes:
        StoreData();
        break;
    case QMessageBox::No:
        m_osc->setDirty(false);
        break;
    // Cancel, or closing the message box, keeps the dialog open with its changes.
    default:
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
