#pragma once

class QTimer;

// The main window's refresh timer. Message boxes and file commands pause it, so that a
// resynchronisation never starts in the middle of a question. The main window registers its
// timer here when it is created and clears it (nullptr) when it goes away.
void setMainTimer(QTimer *timer);

// Stops the main window's timer for the lifetime of the object and restarts it afterwards only
// when it was running before.
class MainTimerPause
{
public:
    MainTimerPause();
    ~MainTimerPause();
    MainTimerPause(const MainTimerPause &) = delete;
    MainTimerPause &operator=(const MainTimerPause &) = delete;

private:
    bool m_wasActive = false;
};
