#pragma once

#include <QObject>
#include <QPointer>

class frmItemPictures;
class frmMain;

// The main window's commands for resources, tasks and pictures: "&Add Resource" and the
// resource menu's "&Properties" open the resource dialog, "&Tasks" the task editor, and
// "&Pictures/Documents" the one picture window, which then shows the selected appointment.
class clsResourceWindows : public QObject
{
    Q_OBJECT

public:
    // Makes the window's four commands live.
    explicit clsResourceWindows(frmMain &window);
    ~clsResourceWindows() override;

    void AddResource();
    // The resource dialog for the current row; nothing without one.
    void RowProperties();
    void EditTasks();
    void ShowPictures();

    [[nodiscard]] frmItemPictures *picturesWindow() const { return m_pictures; }

private:
    void closePictures();

    frmMain &m_window;
    QPointer<frmItemPictures> m_pictures;
};
