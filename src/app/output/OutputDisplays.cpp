#include "app/output/OutputDisplays.h"

#include <QVariantMap>

namespace {

qint64 area(const QRect& rect) {
  return qint64(rect.width()) * rect.height();
}

QVariantMap choiceEntry(const QString& key, const QString& label) {
  return {{QStringLiteral("key"), key}, {QStringLiteral("label"), label}};
}

bool isConnected(const QList<DisplayInfo>& displays, const QString& name) {
  return std::any_of(displays.begin(), displays.end(),
                     [&name](const DisplayInfo& display) { return display.name == name; });
}

}  // namespace

qsizetype outputDisplayIndex(const QList<DisplayInfo>& displays, qsizetype operatorDisplay,
                             const QString& choice) {
  if (choice == kOutputOff) return -1;
  qsizetype chosen = -1;
  for (qsizetype i = 0; i < displays.size(); ++i) {
    if (i == operatorDisplay) continue;
    if (choice == kOutputAutomatic) {
      if (chosen < 0 || area(displays[i].geometry) > area(displays[chosen].geometry)) chosen = i;
    } else if (displays[i].name == choice) {
      return i;
    }
  }
  return chosen;
}

QString displayLabel(const DisplayInfo& display) {
  return QStringLiteral("%1 (%2 × %3)")
      .arg(display.name)
      .arg(display.geometry.width())
      .arg(display.geometry.height());
}

QVariantList outputChoices(const QList<DisplayInfo>& displays, const QString& choice) {
  QVariantList choices{choiceEntry(kOutputAutomatic, QStringLiteral("Automatic")),
                       choiceEntry(kOutputOff, QStringLiteral("Off"))};
  for (const DisplayInfo& display : displays) {
    choices.append(choiceEntry(display.name, displayLabel(display)));
  }
  if (choice != kOutputAutomatic && choice != kOutputOff && !isConnected(displays, choice)) {
    choices.append(choiceEntry(choice, QStringLiteral("%1 (not connected)").arg(choice)));
  }
  return choices;
}
