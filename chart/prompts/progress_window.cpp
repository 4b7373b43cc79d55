/*
 * Shows a small tool window with a caption, a progress bar and a Cancel button, and lets a long
 * loop report progress through it. The constructor builds the layout, applies the caption, maximum
 * and button visibility, centres the window on the owner, and shows it at once. Each setValue
 * scales the value into the bar's range and processes pending events, which is when a Cancel click
 * gets delivered. The click handler only sets a flag, and setValue reports that flag back to the
 * loop.
 */
#include "prompts/progress_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

frmProgress::frmProgress(const QString &caption, long maximum, bool cancelVisible, QWidget *owner)
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      m_caption(new QLabel(this)), m_bar(new QProgressBar(this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_caption);
    auto *row = new QHBoxLayout;
    row->addWidget(m_bar, 1);
    row->addWidget(m_cancel);
    layout->addLayout(row);
    m_bar->setTextVisible(false);
    m_bar->setMinimum(0);
    setMinimumWidth(320);
    // The flag is set here and is never cleared, so once Cancel is pressed every later setValue
    // returns false.
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_cancelled = true; });

    setCaption(caption);
    setMaximum(maximum);
    setCancelVisible(cancelVisible);
    // Without an owner the window stays where the window system places it.
    if (owner)
        move(owner->mapToGlobal(owner->rect().center()) - QPoint(sizeHint().width() / 2, sizeHint().height() / 2));
    show();
    // Lets the window paint before the caller's loop starts, since the loop may not return to the
    // event loop until it finishes.
    QCoreApplication::processEvents();
}

frmProgress::~frmProgress() = default;

void frmProgress::setCaption(const QString &caption)
{
    setWindowTitle(caption);
    m_caption->setText(caption);
}

QString frmProgress::Caption() const
{
    return m_caption->text();
}

void frmProgress::setMaximum(long maximum)
{
    // The previous maximum stays, so scaleDivisor keeps working from a positive value.
    if (maximum < 1)
        return;
    m_maximum = maximum;
    // For example, a maximum of 5000 gives a bar of 0 to 1000 and a divisor of 5, so a value of
    // 2500 draws at 500.
    m_bar->setMaximum(static_cast<int>(maximum > 999 ? ScaledRange : maximum));
}

void frmProgress::setCancelVisible(bool visible)
{
    // Without the button the bar takes the whole width of its row.
    m_cancel->setVisible(visible);
}

bool frmProgress::setValue(long value)
{
    m_value = value;
    // The clamp keeps the bar within 0 and its maximum, so a negative value shows an empty bar.
    m_bar->setValue(static_cast<int>(std::clamp(value / scaleDivisor(), 0L, static_cast<long>(m_bar->maximum()))));
    // The Cancel button's clicked handler can only run here, so this has to happen before
    // m_cancelled is read.
    QCoreApplication::processEvents();
    return !m_cancelled;
}
