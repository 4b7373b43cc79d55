#pragma once

#include <QImage>
#include <QString>
#include <QFrame>

// Whether a file is shown as a picture, by its suffix (letter case ignored): ".jpg", ".bmp" and
// ".gif", and every other format this installation can read.
[[nodiscard]] bool IsPictureFile(const QString &path);

// Shows the picture of a file, either fitted into the widget with its proportions kept (the
// default) or at its own size, inside the frame when it has one. A file that is missing, no
// picture or unreadable shows nothing.
class PicturePreview : public QFrame
{
    Q_OBJECT

public:
    explicit PicturePreview(QWidget *parent = nullptr);

    void showFile(const QString &path);
    void clear();
    [[nodiscard]] bool hasPicture() const { return !m_picture.isNull(); }
    [[nodiscard]] const QImage &picture() const { return m_picture; }

    // True: the picture is fitted into the widget; false: it is drawn at its own size, which is
    // then the widget's size hint (for a scroll area).
    void setFitted(bool fitted);
    [[nodiscard]] bool fitted() const { return m_fitted; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    bool m_fitted = true;
};
