#pragma once

#include "store/messenger.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class PicturePreview;
class clsIniFile;
class clsItems;

// The picture or document of the selected appointment (its PhotoFile), following the store's
// selection. Pictures are fitted into the window while "Adjust size" is checked and shown at
// their own size otherwise; any other file is shown by its name with a button that opens it in
// the desktop's program for it. A missing file shows nothing. The window's place is kept under
// "ItemPictures".
class frmItemPictures : public QWidget, public iMessenger
{
    Q_OBJECT

public:
    static constexpr char PlaceKey[] = "ItemPictures";

    frmItemPictures(clsItems &items, clsIniFile &iniFile, QWidget *parent = nullptr);
    ~frmItemPictures() override;

    [[nodiscard]] QString ID() const override { return m_id; }
    void ItemSelected(const QString &item, const QString &origin) override;
    void ItemChanged(const QString &item, const QString &origin) override;
    void ItemDeleteAfter(const QString &item, const QString &origin) override;
    void ItemsChanged() override;

    // Shows the file of the appointment with that key; the empty key shows nothing.
    void ShowItem(const QString &itemKey);
    // The file shown, empty when nothing is.
    [[nodiscard]] const QString &shownFile() const { return m_file; }
    // Opens the document shown with the desktop's program for it.
    void OpenDocument();

    [[nodiscard]] QCheckBox *adjustSize() const { return m_adjust; }
    [[nodiscard]] PicturePreview *picture() const { return m_picture; }
    [[nodiscard]] QLabel *documentName() const { return m_documentName; }
    [[nodiscard]] QPushButton *openButton() const { return m_open; }
    // Which page is up: nothing, the picture or the document.
    enum class Page { Nothing, Picture, Document };
    [[nodiscard]] Page page() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createPages();
    void applyAdjustSize();

    clsItems &m_items;
    clsIniFile &m_iniFile;
    const QString m_id;
    QString m_itemKey;
    QString m_file;

    QCheckBox *m_adjust = nullptr;
    QStackedWidget *m_pages = nullptr;
    QScrollArea *m_scroll = nullptr;
    PicturePreview *m_picture = nullptr;
    QLabel *m_documentName = nullptr;
    QPushButton *m_open = nullptr;
};
