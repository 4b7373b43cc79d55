/*
 * Repeats a routine step until it succeeds, or until the user's answer to the error report moves
 * on or leaves.
 */
#include "common/report_step.h"

#include "common/message.h"

bool RunStep(const QString &sourceName, const std::function<void()> &step)
{
    for (;;) {
        try {
            step();
            return true;
        } catch (...) {
            // Unattended, this Abort/Retry/Ignore report answers Abort, so the step gives false
            // instead of retrying.
            switch (ReportException(sourceName)) {
            case QMessageBox::Retry:
                continue;
            case QMessageBox::Ignore:
            case QMessageBox::Ok:
                return true;
            default:
                return false;
            }
        }
    }
}
