/*
 * Answers Qt's queries straight from the dialog's control, looked up by id each time, so no copy
 * can go stale. The id must name a control of that dialog, and itemsChanged() has to follow a
 * change of its items.
 */
#include "platform/qt/combo_items_model.h"

#include "platform/dialog.h"
#include "platform/qt/qt_convert.h"

namespace platform::qt {

ComboItemsModel::ComboItemsModel(const Dialog& dialog, int id, QObject* parent)
    : QAbstractListModel(parent), dialog_(dialog), id_(id) {}

int ComboItemsModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is an item, and items have no children.
    return parent.isValid() ? 0 : static_cast<int>(dialog_.control(id_)->items.size());
}

QVariant ComboItemsModel::data(const QModelIndex& index, int role) const {
    const auto& items = dialog_.control(id_)->items;
    if (!index.isValid() || index.row() >= static_cast<int>(items.size()) ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return toQString(items[index.row()].text);
}

void ComboItemsModel::itemsChanged() {
    beginResetModel();
    endResetModel();
}

} // namespace platform::qt
