/*
 * Works out from a list of displays and a stored choice which displays get the output and which
 * choices to offer. outputDisplayIndices answers the all-others choice itself and hands any other
 * to outputDisplayIndex. Nothing here keeps state or asks the system, so the indices hold only for
 * the list passed in, in its order.
 */
#include "app/output/OutputDisplays.h"

#include <QVariantMap>

namespace {

qint64 area(const QRect& rect) {
  // Widened before multiplying, so a large display cannot overflow int.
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
    // This skip comes before the name test, so the operator's display is passed over even when
    // chosen by name. An operatorDisplay of -1 skips none.
    if (i == operatorDisplay) continue;
    if (choice == kOutputAutomatic) {
      // The strict comparison keeps the first of equals: two displays of 1920 × 1080 at 1 and 2
      // give 1.
      if (chosen < 0 || area(displays[i].geometry) > area(displays[chosen].geometry)) chosen = i;
    } else if (displays[i].name == choice) {
      return i;
    }
  }
  return chosen;
}

QList<qsizetype> outputDisplayIndices(const QList<DisplayInfo>& displays, qsizetype operatorDisplay,
                                      const QString& choice) {
  QList<qsizetype> indices;
  if (choice != kOutputAllOthers) {
    const qsizetype index = outputDisplayIndex(displays, operatorDisplay, choice);
    if (index >= 0) indices.append(index);
    return indices;
  }
  for (qsizetype i = 0; i < displays.size(); ++i) {
    if (i != operatorDisplay) indices.append(i);
  }
  return indices;
}

QString displayLabel(const DisplayInfo& display) {
  return QStringLiteral("%1 (%2 × %3)")
      .arg(display.name)
      .arg(display.geometry.width())
      .arg(display.geometry.height());
}

QVariantList outputChoices(const QList<DisplayInfo>& displays, const QString& choice) {
  QVariantList choices{choiceEntry(kOutputAutomatic, QStringLiteral("Automatic")),
                       choiceEntry(kOutputAllOthers, QStringLiteral("All other displays")),
                       choiceEntry(kOutputOff, QStringLiteral("Off"))};
  for (const DisplayInfo& display : displays) {
    choices.append(choiceEntry(display.name, displayLabel(display)));
  }
  const bool namesADisplay =
      choice != kOutputAutomatic && choice != kOutputAllOthers && choice != kOutputOff;
  // An absent display stays in the choices, so the current setting still has an entry to show.
  if (namesADisplay && !isConnected(displays, choice)) {
    choices.append(choiceEntry(choice, QStringLiteral("%1 (not connected)").arg(choice)));
  }
  return choices;
}
