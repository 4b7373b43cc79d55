#include "common/desktop_opener.h"
#include "common/picture_preview.h"
#include "config/settings_keys.h"
#include "editing/frm_item_pictures.h"
#include "planner/store/store_fixture.h"
#include "support/recording_opener.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace korvane::test;

namespace {

using Page = frmItemPictures::Page;

class PictureWindowTest : public StoreTest
{
protected:
    void SetUp() override
    {
        picture = dir.filePath(QStringLiteral("car.PNG"));
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(picture, "PNG"));
        document = dir.filePath(QStringLiteral("order.pdf"));
        QFile file(document);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4");
        file.close();

        withPicture = appointment(QStringLiteral("a"), picture);
        withDocument = appointment(QStringLiteral("b"), document);
        withMissingFile = appointment(QStringLiteral("c"), dir.filePath(QStringLiteral("gone.jpg")));
    }

    std::shared_ptr<clsGanttItem> appointment(const QString &key, const QString &file)
    {
        auto item = addAppointment(key, 45000.25 + store.Count());
        item->setPhotoFile(file);
        return item;
    }

    QString picture, document;
    std::shared_ptr<clsGanttItem> withPicture, withDocument, withMissingFile;
};

} // namespace

// The window follows the store's selection: a picture (any format Qt reads, letter case of the
// suffix ignored) with the caption as title, another file by name, and nothing for a missing
// file or no appointment. Changes and deletions of the appointment shown are followed too.
TEST_F(PictureWindowTest, FollowsTheSelection)
{
    frmItemPictures window(store, ini);
    window.show();

    store.ItemSelected(withPicture, QStringLiteral("elsewhere"));
    EXPECT_EQ(window.page(), Page::Picture);
    EXPECT_EQ(window.picture()->picture().size(), QSize(40, 20));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Caption a"));
    EXPECT_EQ(window.shownFile(), picture);

    store.ItemSelected(withDocument, QString());
    EXPECT_EQ(window.page(), Page::Document);
    EXPECT_TRUE(window.documentName()->text().endsWith(QStringLiteral("order.pdf")));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Caption b"));

    store.ItemSelected(withMissingFile, QString());
    EXPECT_EQ(window.page(), Page::Nothing);
    EXPECT_TRUE(window.shownFile().isEmpty());
    EXPECT_FALSE(window.picture()->hasPicture());

    // Another appointment's change leaves the window alone; the shown one's is followed.
    withMissingFile->setPhotoFile(picture);
    withDocument->setPhotoFile(QString());
    store.UpdateItem(withDocument, QString());
    EXPECT_EQ(window.page(), Page::Nothing);
    store.UpdateItem(withMissingFile, QString());
    EXPECT_EQ(window.page(), Page::Picture);

    answer({QMessageBox::Yes});
    ASSERT_TRUE(store.DeleteItem(withMissingFile, QString(), false));
    EXPECT_EQ(window.page(), Page::Nothing);
    EXPECT_TRUE(window.shownFile().isEmpty());
}

// "Open" hands the document to the desktop's program for it; a file no program takes is reported.
TEST_F(PictureWindowTest, OpensDocumentsWithTheDesktopsProgram)
{
    RecordingOpener opener;
    OpenerScope scope(opener);
    frmItemPictures window(store, ini);
    window.ShowItem(QStringLiteral("b"));
    window.show();
    QTest::mouseClick(window.openButton(), Qt::LeftButton);
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(document));
    EXPECT_TRUE(dialogRecorder().messages.empty());

    opener.answer = false;
    QTest::mouseClick(window.openButton(), Qt::LeftButton);
    ASSERT_EQ(dialogRecorder().messages.size(), 1u);
    EXPECT_TRUE(dialogRecorder().messages[0].text.contains(QStringLiteral("order.pdf")));
}

// "Adjust size" (checked at first) fits the picture into the window; unchecked it has its own
// size.
TEST_F(PictureWindowTest, AdjustSizeFitsThePicture)
{
    frmItemPictures window(store, ini);
    window.resize(400, 300);
    window.show();
    window.ShowItem(QStringLiteral("a"));
    ASSERT_TRUE(window.adjustSize()->isChecked());
    EXPECT_TRUE(window.picture()->fitted());
    EXPECT_GT(window.picture()->width(), 40);

    window.adjustSize()->setChecked(false);
    EXPECT_FALSE(window.picture()->fitted());
    EXPECT_EQ(window.picture()->size(), QSize(40, 20));
}

// The window keeps its place under "ItemPictures" and stops listening once it is gone.
TEST_F(PictureWindowTest, KeepsItsPlaceAndLeavesTheStore)
{
    {
        frmItemPictures window(store, ini);
        window.setGeometry(30, 40, 320, 240);
        window.show();
        window.close();
    }
    const QString stored = ini.ReadProfileString(QString::fromLatin1(WindowKeys::Section),
                                                 QStringLiteral("ItemPictures"), QString());
    EXPECT_TRUE(stored.endsWith(QStringLiteral("|320|240"))) << stored.toStdString();
    frmItemPictures again(store, ini);
    EXPECT_EQ(again.size(), QSize(320, 240));
    store.ItemSelected(withPicture, QString()); // the first window must not hear this
}

// Which files count as pictures.
TEST(PictureFilesTest, PicturesAreKnownBySuffix)
{
    for (const char *file : {"a.jpg", "a.JPG", "a.bmp", "a.gif", "a.png", "a.jpeg"})
        EXPECT_TRUE(IsPictureFile(QString::fromLatin1(file))) << file;
    for (const char *file : {"a.pdf", "a", "a.jpg.txt", "jpg"})
        EXPECT_FALSE(IsPictureFile(QString::fromLatin1(file))) << file;
}
