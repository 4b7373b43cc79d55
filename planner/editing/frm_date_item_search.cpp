/*
 * Fills the picture field from a file chooser and shows that file in the preview. It also fills
 * the vehicle, caption and text fields from a customer lookup, which is created on the first
 * vehicle search and kept until the dialog closes.
 */
#include "editing/frm_date_item.h"

#include "common/customer_lookup.h"
#include "common/message.h"
#include "common/picture_files.h"
#include "common/picture_preview.h"
#include "prompts/dialogs.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>

void frmDateItem::SearchPicture()
{
    const QString current = m_picture->text().trimmed();
    // With an empty field no folder is passed; otherwise the chooser opens in the current file's
    // folder, so C:/pics/a.jpg opens C:/pics.
    const QString folder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
    const QString chosen = activeDialogs().openFileName(
        this, QStringLiteral("Choose picture or document"), folder, PictureFileFilter());
    // Cancelling gives an empty name, which leaves the field as it was.
    if (!chosen.isEmpty())
        m_picture->setText(chosen);
}

void frmDateItem::updatePreview()
{
    m_preview->showFile(m_picture->text());
}

iCustomerLookup *frmDateItem::customerLookup()
{
    if (!m_lookup)
        m_lookup = MakeCustomerLookup();
    return m_lookup.get();
}

void frmDateItem::SearchVehicle()
{
    try {
        iCustomerLookup *lookup = customerLookup();
        if (!lookup)
            return;
        QString result;
        QString vin;
        lookup->Choose(m_vehicle->text(), result, vin);
        // An empty result means nothing was chosen, so no field is touched.
        if (result.isEmpty())
            return;
        const CustomerText customer = SplitCustomerText(result);
        m_vehicle->setText(vin);
        m_caption->setText(customer.caption);
        m_text->setPlainText(customer.text);
    } catch (...) {
        ReportException(QStringLiteral("frmDateItem:GetVehData"));
    }
}
