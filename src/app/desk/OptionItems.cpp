/*
 * Builds the maps that option lists are made of and moves the choice within such a list by
 * rewriting its maps in place.
 */
#include "app/desk/OptionItems.h"

#include "app/platform/Logging.h"

QVariantMap optionItem(int id, bool value, const QString& title, const QString& icon) {
  QVariantMap item{{"id", id}, {"value", value}, {"title", title}};
  if (!icon.isEmpty()) item.insert("icon", icon);
  return item;
}

bool selectOption(QVariantList& list, int index, bool value) {
  if (index < 0 || index >= list.size()) {
    qCWarning(lcModels) << "no option at index" << index << "of" << list.size();
    return false;
  }
  // toMap() gives a copy, so each changed map must be stored back or the edit is lost.
  for (QVariant& entry : list) {
    QVariantMap item = entry.toMap();
    item.insert("value", false);
    entry = item;
  }
  QVariantMap chosen = list[index].toMap();
  chosen.insert("value", value);
  list[index] = chosen;
  return true;
}

int optionId(const QVariantList& list, int index) {
  return list.at(index).toMap().value("id").toInt();
}
