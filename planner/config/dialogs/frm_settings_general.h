#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class clsGeneralOptions;
class ctrOSC;

// "General Settings": the program options. Each option writes the settings file when it is
// saved with a new value.
class frmSettingsGeneral : public QDialog
{
    Q_OBJECT

public:
    explicit frmSettingsGeneral(clsGeneralOptions &options, QWidget *parent = nullptr);

    [[nodiscard]] ctrOSC &osc() const { return *m_osc; }

    // Writes the controls into the options; false (nothing written) when the backup days are
    // outside the range the options take.
    bool SaveOptions();

    // The captions of the interface list; entry n is InterfaceAdr n.
    [[nodiscard]] static QStringList InterfaceCaptions();
    // The entries with an interface behind them; the others are shown but cannot be chosen.
    static constexpr int SupportedInterfaces = 2;

private:
    void Form_Load();

    clsGeneralOptions &m_options;
    std::array<QCheckBox *, 5> m_checks{};
    QLineEdit *m_backupDays;
    QComboBox *m_interface;
    ctrOSC *m_osc;
};
