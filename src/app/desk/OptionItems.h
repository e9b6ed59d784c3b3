#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

// An option item: {"id", "value", "title"}, plus "icon" (a short icon name) in tab lists.
QVariantMap optionItem(int id, bool value, const QString& title, const QString& icon = {});

// Sets "value" false on every item, then value on the item at index. Returns false and leaves
// the list as it was when index lies outside the list.
bool selectOption(QVariantList& list, int index, bool value);

// The "id" of the item at index (which must lie inside the list).
int optionId(const QVariantList& list, int index);
