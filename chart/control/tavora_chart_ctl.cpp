#include "control/tavora_chart_ctl.h"

#include "control/dialogs.h"

TavoraChartCtl::TavoraChartCtl(QWidget *parent) : QWidget(parent)
{
    mp_CreateOwnedObjects();
}

TavoraChartCtl::~TavoraChartCtl()
{
    mp_ReleaseOwnedObjects();
}

QString TavoraChartCtl::Version()
{
    return QStringLiteral("2.1.1");
}

void TavoraChartCtl::setErrorReports(int value)
{
    m_errorReports = value;
}

void TavoraChartCtl::setAutomaticRedraw(bool value)
{
    m_automaticRedraw = value;
}

void TavoraChartCtl::Redraw()
{
    mp_Trap(QStringLiteral("Redraw"), [this] { mp_Paint(); });
}

void TavoraChartCtl::mp_RedrawIfAutomatic()
{
    if (m_automaticRedraw)
        mp_Paint();
}

void TavoraChartCtl::mp_Paint()
{
    if (!m_initialised || m_paintSuppression > 0)
        return;
    update();
}

void TavoraChartCtl::mp_ReportError(long number, const QString &description, const QString &source)
{
    reportChartError(
        m_errorReports, number, description, source,
        [this](long n, const QString &d, const QString &s) { emit TavoraError(n, d, s); },
        [this](const QString &title, const QString &text) {
            activeDialogs().messageBox(this, title, text, QMessageBox::Ok, QMessageBox::NoIcon,
                                       QMessageBox::Ok);
        });
}
