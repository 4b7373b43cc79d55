#pragma once

#include "korvane_gantt_internal.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// The small modeless window that accompanies long loops (reading and storing items, planner
// loops): a caption line, a bar and a Cancel button the caller may hide. Setting a value moves
// the bar and lets pending window messages be processed, so the program stays responsive; the
// loop learns of Cancel from the result. Destroying the object closes the window.
class KORVANE_GANTT_INTERNAL frmProgress : public QWidget
{
    Q_OBJECT

public:
    frmProgress(const QString &caption, long maximum, bool cancelVisible, QWidget *owner = nullptr);
    ~frmProgress() override;

    void setCaption(const QString &caption);
    [[nodiscard]] QString Caption() const;
    // Values below 1 are ignored. Above 999 the bar runs from 0 to 1000 and values are scaled.
    void setMaximum(long maximum);
    [[nodiscard]] long Maximum() const { return m_maximum; }
    void setCancelVisible(bool visible);
    // Moves the bar and processes pending events; false once the user has pressed Cancel.
    bool setValue(long value);
    [[nodiscard]] long Value() const { return m_value; }
    [[nodiscard]] bool Cancelled() const { return m_cancelled; }

    [[nodiscard]] QProgressBar *bar() const { return m_bar; }
    [[nodiscard]] QPushButton *cancelButton() const { return m_cancel; }

private:
    static constexpr long ScaledRange = 1000;

    [[nodiscard]] long scaleDivisor() const { return m_maximum > 999 ? m_maximum / ScaledRange : 1; }

    QLabel *m_caption;
    QProgressBar *m_bar;
    QPushButton *m_cancel;
    long m_maximum = 1;
    long m_value = 0;
    bool m_cancelled = false;
};
