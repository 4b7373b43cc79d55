#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class PicturePreview;
class TavoraChartCtl;
class clsItems;
struct ResourceFields;

// "Resource" edits a resource row: its name, picture, style and whether only the core times count
// for its utilization. Opened without a row it is "New Resources" and adds a row on OK. The
// dialog stays open after OK, so several resources can be added one after the other; "&Back"
// closes it.
class frmResource : public QDialog
{
    Q_OBJECT

public:
    // `rowKey` names the row to edit; empty for a new resource.
    frmResource(TavoraChartCtl &chart, clsItems &items, const QString &rowKey,
                QWidget *parent = nullptr);

    // Opens the dialog modal to `parent` without waiting; it deletes itself when it closes.
    static frmResource *Open(TavoraChartCtl &chart, clsItems &items, const QString &rowKey,
                             QWidget *parent);

    // OK: writes the fields into the row, or adds the new resource; then redraws the chart and
    // tells the store's listeners that the rows changed.
    void SaveDisplayed();

    // The row the dialog edits, or the row its last OK added; empty before a new one is added.
    [[nodiscard]] const QString &rowKey() const { return m_rowKey; }

    [[nodiscard]] QLineEdit *nameField() const { return m_name; }
    [[nodiscard]] QLineEdit *pictureField() const { return m_picture; }
    [[nodiscard]] QToolButton *pictureButton() const { return m_choosePicture; }
    [[nodiscard]] PicturePreview *preview() const { return m_preview; }
    [[nodiscard]] QComboBox *styleList() const { return m_styles; }
    [[nodiscard]] QCheckBox *coreTimesOnly() const { return m_coreTimes; }
    [[nodiscard]] QPushButton *okButton() const { return m_ok; }
    [[nodiscard]] QPushButton *backButton() const { return m_back; }

private:
    void createFields();
    void createButtons();
    void fillStyles();
    void showRow();
    void choosePicture();
    [[nodiscard]] ResourceFields displayed() const;

    TavoraChartCtl &m_chart;
    clsItems &m_items;
    QString m_rowKey;
    const bool m_newResource;
    // The name the last OK of a new resource stored: OK again with that name adds no second row.
    QString m_lastStoredName;
    // The row's style when it is none of the listed ones; kept unless the user picks one.
    QString m_unlistedStyle;

    QLineEdit *m_name = nullptr;
    QLineEdit *m_picture = nullptr;
    QToolButton *m_choosePicture = nullptr;
    PicturePreview *m_preview = nullptr;
    QComboBox *m_styles = nullptr;
    QCheckBox *m_coreTimes = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_back = nullptr;
};
