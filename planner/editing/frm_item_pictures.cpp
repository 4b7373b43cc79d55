/*
 * Shows the file of one appointment in a tool window that follows the store. The constructor
 * registers the window as a messenger with clsItems and the destructor removes it; the selection,
 * change, delete and bulk-change notifications all end in ShowItem. ShowItem picks one of three
 * stacked pages: an empty page, a scroll area holding the picture preview, or a label with an Open
 * button for any other file. The "Adjust size" box switches the preview between filling the scroll
 * area and keeping its own size. The window's place is restored on construction and stored on
 * close under PlaceKey.
 */
#include "editing/frm_item_pictures.h"

#include "common/desktop_opener.h"
#include "common/picture_preview.h"
#include "common/placeholders.h"
#include "config/window_places.h"
#include "model/gantt_items.h"
#include "store/items.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const QString Title = QStringLiteral("Pictures/Documents");

} // namespace

frmItemPictures::frmItemPictures(clsItems &items, clsIniFile &iniFile, QWidget *parent)
    : QWidget(parent, Qt::Window), m_items(items), m_iniFile(iniFile), m_id(NewGuidKey())
{
    setObjectName(QStringLiteral("frmItemPictures"));
    setWindowTitle(Title);
    m_adjust = new QCheckBox(QStringLiteral("Adjust size"), this);
    m_adjust->setObjectName(QStringLiteral("chkAdjust"));
    m_adjust->setChecked(true);
    createPages();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_adjust);
    layout->addWidget(m_pages, 1);
    connect(m_adjust, &QCheckBox::toggled, this, &frmItemPictures::applyAdjustSize);
    // Called once directly because the box was checked before the connect, and toggled fires only
    // on later changes.
    applyAdjustSize();

    resize(400, 320);
    RestoreWindowPlace(m_iniFile, *this, QString::fromLatin1(PlaceKey));
    // Registered last, once the pages exist, because every notification calls ShowItem, which uses
    // them.
    m_items.AddMessenger(*this);
}

frmItemPictures::~frmItemPictures()
{
    m_items.RemoveMessenger(*this);
}

void frmItemPictures::createPages()
{
    m_pages = new QStackedWidget(this);
    // Pages are added in the order of the Page enum (Nothing, Picture, Document), so page() can
    // cast the current index; reordering these breaks page().
    m_pages->addWidget(new QWidget(m_pages)); // nothing to show

    m_scroll = new QScrollArea(m_pages);
    m_scroll->setObjectName(QStringLiteral("scrPicture"));
    m_scroll->setAlignment(Qt::AlignCenter);
    // Created without a parent; setWidget makes the scroll area its owner.
    m_picture = new PicturePreview;
    m_picture->setObjectName(QStringLiteral("imgPicture"));
    m_scroll->setWidget(m_picture);
    m_pages->addWidget(m_scroll);

    auto *document = new QWidget(m_pages);
    m_documentName = new QLabel(document);
    m_documentName->setObjectName(QStringLiteral("lblDocument"));
    m_documentName->setAlignment(Qt::AlignCenter);
    m_documentName->setWordWrap(true);
    m_documentName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_open = new QPushButton(QStringLiteral("Open"), document);
    m_open->setObjectName(QStringLiteral("cmdOpen"));
    connect(m_open, &QPushButton::clicked, this, &frmItemPictures::OpenDocument);
    auto *layout = new QVBoxLayout(document);
    layout->addStretch(1);
    layout->addWidget(m_documentName);
    layout->addWidget(m_open, 0, Qt::AlignCenter);
    layout->addStretch(1);
    m_pages->addWidget(document);
}

frmItemPictures::Page frmItemPictures::page() const
{
    return static_cast<Page>(m_pages->currentIndex());
}

void frmItemPictures::applyAdjustSize()
{
    const bool fitted = m_adjust->isChecked();
    m_picture->setFitted(fitted);
    // Fitted, the picture takes the scroll area's whole view; otherwise it keeps its own size
    // and the area scrolls.
    m_scroll->setWidgetResizable(fitted);
    // Without fitting, adjustSize gives the preview the size it asks for, so a picture larger than
    // the view can be scrolled.
    if (!fitted)
        m_picture->adjustSize();
}

void frmItemPictures::ShowItem(const QString &itemKey)
{
    // State is reset first so that each early return leaves no file, no picture and the plain
    // title.
    m_itemKey = itemKey;
    m_file.clear();
    m_picture->clear();
    setWindowTitle(Title);
    const auto item = m_items.Item(itemKey);
    // A missing item and a blank PhotoFile both give an empty name; surrounding spaces are trimmed
    // off.
    const QString file = item ? item->PhotoFile().trimmed() : QString();
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        m_pages->setCurrentIndex(int(Page::Nothing));
        return;
    }
    m_file = file;
    setWindowTitle(item->Caption());
    // Only files IsPictureFile accepts are loaded; when it accepts none, or the preview holds no
    // picture after showFile, the file falls through to the document page.
    if (IsPictureFile(file)) {
        m_picture->showFile(file);
        applyAdjustSize();
    }
    if (m_picture->hasPicture()) {
        m_pages->setCurrentIndex(int(Page::Picture));
        return;
    }
    m_documentName->setText(QDir::toNativeSeparators(file));
    m_pages->setCurrentIndex(int(Page::Document));
}

void frmItemPictures::OpenDocument()
{
    // Nothing to open while the empty page is up.
    if (m_file.isEmpty())
        return;
    OpenOrReport(QUrl::fromLocalFile(m_file), QDir::toNativeSeparators(m_file),
                 QStringLiteral("Sub:frmItemPictures:Open"));
}

void frmItemPictures::ItemSelected(const QString &item, const QString &)
{
    ShowItem(item);
}

void frmItemPictures::ItemChanged(const QString &item, const QString &)
{
    // Keys compare case-insensitively; changes to any other item are ignored.
    if (item.compare(m_itemKey, Qt::CaseInsensitive) == 0)
        ShowItem(item);
}

void frmItemPictures::ItemDeleteAfter(const QString &item, const QString &)
{
    if (item.compare(m_itemKey, Qt::CaseInsensitive) == 0)
        ShowItem({});
}

void frmItemPictures::ItemsChanged()
{
    // After a bulk change the window follows whatever the store has selected now.
    ShowItem(m_items.SelectedItem());
}

void frmItemPictures::closeEvent(QCloseEvent *event)
{
    StoreWindowPlace(m_iniFile, *this, QString::fromLatin1(PlaceKey));
    event->accept();
}
