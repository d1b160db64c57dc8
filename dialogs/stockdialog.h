#pragma once

#include "stock/labelstock.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class StockPreview;

// "标签设置": the label's stock, picked from the catalogue (built-in and the
// user's own stocks, searchable by name and size) or entered by hand — a
// roll or a sheet, the label's size, shape and corner radius, a sheet's
// paper and grid — with a drawing of the page and its label positions. A
// stock entered by hand can be kept among the user's own stocks.
class StockDialog : public QDialog
{
    Q_OBJECT
public:
    // Starts from `initial` (the label's stock, or one made from its size).
    explicit StockDialog(const LabelStock &initial, QWidget *parent = nullptr);

    // The stock as the fields now describe it, in millimetres.
    LabelStock stock() const { return m_stock; }

    // Narrows the catalogue to the stocks whose name or size holds `text`.
    void setFilter(const QString &text);
    // The names the catalogue list shows now, in order.
    QStringList shownStockNames() const;
    // Takes the catalogue's stock of that name into the fields.
    bool chooseStock(const QString &name);

private:
    void buildCatalogue();
    void buildFields();
    QDoubleSpinBox *addLength(const char *objectName);
    void showStock();  // the stock into the fields
    void readFields(); // the fields into the stock
    void showUnit();   // suffixes and ranges for the unit
    void updateKindFields();
    void showValidity();
    void fillCatalogue();
    void takeCatalogueEntry();
    void keepAsUserStock();
    double toShown(double millimetres) const;
    double fromShown(double shown) const;

    LabelStock m_stock;
    std::vector<LabelStock> m_catalogue;
    bool m_showing = false; // the fields are being filled, not edited

    QLineEdit *m_search = nullptr;
    QListWidget *m_list = nullptr;
    QLineEdit *m_name = nullptr;
    QComboBox *m_kind = nullptr;
    QComboBox *m_unit = nullptr;
    QComboBox *m_shape = nullptr;
    QDoubleSpinBox *m_labelWidth = nullptr;
    QDoubleSpinBox *m_labelHeight = nullptr;
    QDoubleSpinBox *m_cornerRadius = nullptr;
    QDoubleSpinBox *m_gap = nullptr;
    QDoubleSpinBox *m_pageWidth = nullptr;
    QDoubleSpinBox *m_pageHeight = nullptr;
    QSpinBox *m_columns = nullptr;
    QSpinBox *m_rows = nullptr;
    QDoubleSpinBox *m_left = nullptr;
    QDoubleSpinBox *m_top = nullptr;
    QDoubleSpinBox *m_hpitch = nullptr;
    QDoubleSpinBox *m_vpitch = nullptr;
    QWidget *m_sheetFields = nullptr;
    QWidget *m_rollFields = nullptr;
    QLabel *m_problem = nullptr;
    StockPreview *m_preview = nullptr;
    QPushButton *m_keep = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
