#pragma once
// The items of a model combo box as a Qt list model: the combo reads them on demand, so that filling a
// combo with hundreds of items costs one reset per change instead of one widget item each.

#include <QAbstractListModel>

namespace platform {
class Dialog;
}

namespace platform::qt {

class ComboItemsModel : public QAbstractListModel {
    Q_OBJECT
public:
    ComboItemsModel(const Dialog& dialog, int id, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The model's items changed.
    void itemsChanged();

private:
    const Dialog& dialog_;
    int id_;
};

} // namespace platform::qt
