/*
 * Edits one resource row of the chart, or adds new ones when opened without a row key. The
 * constructor builds the fields and buttons, fills the style list with the chart's row styles and
 * then shows the row; showRow selects from that list, so the fill must come first. OK is wired
 * only to SaveDisplayed, so it never closes the dialog; Back and Esc close it through reject.
 * SaveDisplayed reads the fields through displayed(), wraps the change in one clsStepScope undo
 * step, writes into the row or adds one with AddResource, then redraws the chart and tells the
 * store that the rows changed.
 */
#include "editing/frm_resource.h"

#include "common/chart_lookup.h"
#include "common/form_rows.h"
#include "common/message.h"
#include "common/picture_files.h"
#include "common/picture_preview.h"
#include "control/tavora_chart_ctl.h"
#include "editing/resource_fields.h"
#include "model/rows.h"
#include "model/styles.h"
#include "prompts/dialogs.h"
#include "store/items.h"
#include "store/step_scope.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

frmResource::frmResource(TavoraChartCtl &chart, clsItems &items, const QString &rowKey,
                         QWidget *parent)
    : QDialog(parent), m_chart(chart), m_items(items), m_rowKey(rowKey),
      m_newResource(rowKey.isEmpty())
{
    setObjectName(QStringLiteral("frmResource"));
    setWindowTitle(m_newResource ? QStringLiteral("New Resources") : QStringLiteral("Resource"));
    createFields();
    createButtons();
    fillStyles();
    showRow();
}

frmResource *frmResource::Open(TavoraChartCtl &chart, clsItems &items, const QString &rowKey,
                               QWidget *parent)
{
    auto *dialog = new frmResource(chart, items, rowKey, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

void frmResource::createFields()
{
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("txtName"));
    m_name->setToolTip(QStringLiteral("Enter a name for this resource"));
    m_picture = new QLineEdit(this);
    m_picture->setObjectName(QStringLiteral("txtPicture"));
    m_picture->setToolTip(QStringLiteral("Picture for this resource"));
    m_choosePicture = new QToolButton(this);
    m_choosePicture->setObjectName(QStringLiteral("cmdPicture"));
    m_choosePicture->setText(QStringLiteral("..."));
    m_choosePicture->setToolTip(QStringLiteral("Select picture"));
    m_preview = new PicturePreview(this);
    m_preview->setObjectName(QStringLiteral("imgPicture"));
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_preview->setFixedSize(96, 96);
    m_styles = new QComboBox(this);
    m_styles->setObjectName(QStringLiteral("cboStyle"));
    m_styles->setToolTip(QStringLiteral("Style for this resource"));
    m_coreTimes = new QCheckBox(QStringLiteral("Für Auslastung nur Kernzeiten verwenden"), this);
    m_coreTimes->setObjectName(QStringLiteral("chkUtilizMode"));

    // The preview follows each change of the path, including the text set by showRow and
    // choosePicture.
    connect(m_picture, &QLineEdit::textChanged, m_preview, &PicturePreview::showFile);
    connect(m_choosePicture, &QToolButton::clicked, this, &frmResource::choosePicture);

    auto *picture = new QHBoxLayout;
    picture->addWidget(m_picture, 1);
    picture->addWidget(m_choosePicture);
    auto *form = new QFormLayout;
    const auto addRow = [form](const QString &label, QWidget *field, QLayout *row = nullptr) {
        AddBuddyRow(*form, label, field, row);
    };
    addRow(QStringLiteral("&Name"), m_name);
    addRow(QStringLiteral("&Picture"), m_picture, picture);
    // Preview and check box get empty labels so they line up under the fields.
    form->addRow(QString(), m_preview);
    addRow(QStringLiteral("&Style"), m_styles);
    form->addRow(QString(), m_coreTimes);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch(1);
}

void frmResource::createButtons()
{
    auto *buttons = new QDialogButtonBox(this);
    // ApplyRole does not emit accepted, so OK leaves the dialog open for the next resource.
    m_ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::ApplyRole);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setToolTip(QStringLiteral("Save displayed data"));
    m_ok->setDefault(true);
    m_back = buttons->addButton(QStringLiteral("&Back"), QDialogButtonBox::RejectRole);
    m_back->setObjectName(QStringLiteral("cmdBack"));
    m_back->setToolTip(QStringLiteral("Close window, do not save changes"));
    connect(m_ok, &QPushButton::clicked, this, &frmResource::SaveDisplayed);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout()->addWidget(buttons);
}

void frmResource::fillStyles()
{
    const auto styles = m_chart.Styles();
    // The style collection is indexed from 1 to Count inclusive; only styles whose usage is
    // STU_Row are listed.
    for (long p = 1; p <= styles->Count(); ++p) {
        const auto style = styles->mp_oAt(p);
        if (style->Usage() == STU_Row)
            m_styles->addItem(style->Key());
    }
}

void frmResource::showRow()
{
    // A new resource skips the lookup; a key whose row is gone is handled the same way.
    const auto row = m_newResource ? nullptr : FindByKey(*m_chart.Rows(), m_rowKey);
    if (!row) {
        // Without a row, the first listed style is the default, or no entry when the list is
        // empty.
        m_styles->setCurrentIndex(m_styles->count() > 0 ? 0 : -1);
        return;
    }
    const ResourceFields fields = ResourceFieldsOf(*row);
    m_name->setText(fields.name);
    m_picture->setText(fields.picture);
    m_coreTimes->setChecked(fields.coreTimesOnly);
    const auto style = FindStyle(*m_chart.Styles(), fields.style);
    // MatchFixedString compares case-insensitively. A style that is unknown or not a row style
    // gives -1, and its name is kept so displayed() writes it back unchanged.
    const int entry = style ? m_styles->findText(style->Key(), Qt::MatchFixedString) : -1;
    m_styles->setCurrentIndex(entry);
    if (entry < 0)
        m_unlistedStyle = fields.style;
}

ResourceFields frmResource::displayed() const
{
    // The name is taken as typed and the picture path trimmed; with no entry selected the kept
    // unlisted style is used.
    return {m_name->text(), m_picture->text().trimmed(),
            m_styles->currentIndex() >= 0 ? m_styles->currentText() : m_unlistedStyle,
            m_coreTimes->isChecked()};
}

void frmResource::choosePicture()
{
    // The chooser starts in the folder of the current path; an empty result means the user
    // cancelled and the field stays.
    const QString chosen = activeDialogs().openFileName(
        this, QStringLiteral("Choose picture"), QFileInfo(m_picture->text().trimmed()).path(),
        PictureFileFilter());
    if (!chosen.isEmpty())
        m_picture->setText(chosen);
}

void frmResource::SaveDisplayed()
{
    try {
        const ResourceFields fields = displayed();
        // Looked up afresh on each OK, because the row may have been deleted since the last one.
        auto row = m_rowKey.isEmpty() ? nullptr : FindByKey(*m_chart.Rows(), m_rowKey);
        // A new resource is added once per name: OK again with the same name updates the row
        // the first OK added, another name adds the next resource.
        const bool adding = m_newResource && (!row || fields.name != m_lastStoredName);
        // The step's name says whether the resource is added or changed, with the name typed.
        clsStepScope step(m_items, (adding ? QStringLiteral("addition of resource '")
                                           : QStringLiteral("change of resource '"))
                                       + fields.name + QLatin1Char('\''));
        if (adding) {
            const QString added = AddResource(*m_chart.Rows(), fields);
            // An empty key means nothing was added; the method leaves before the redraw and the
            // store notice.
            if (added.isEmpty())
                return;
            // From here on the dialog edits this row: OK with the same name "A" updates it, OK
            // with "B" adds a second row and m_rowKey moves to that one.
            m_rowKey = added;
            step.RowCreated(added);
            m_lastStoredName = fields.name;
        } else if (row) {
            // Watched before WriteResourceFields changes it.
            step.WatchRow(*row);
            WriteResourceFields(*row, fields);
        } else {
            return; // the row went meanwhile
        }
        m_chart.Redraw();
        m_items.RowsChanged();
    } catch (...) {
        // Any failure is reported under this name and the dialog stays open.
        ReportException(QStringLiteral("Sub:frmResource:cmd_Click"));
    }
}
