#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QVariantList>

// Which display the congregation's output goes to, worked out from the displays alone so that
// the rule holds the same on every platform.

// The output display choices that name no display.
inline const QString kOutputAutomatic = QStringLiteral("automatic");
inline const QString kOutputOff = QStringLiteral("off");
// Every display but the operator's, each with an output of its own.
inline const QString kOutputAllOthers = QStringLiteral("all-others");

struct DisplayInfo {
  QString name;
  QRect geometry;
};

// The index of the display that gets the output, or -1 for none. choice is kOutputAutomatic,
// kOutputOff or a display's name; operatorDisplay is the index of the display holding the
// operator's window. Automatic takes the largest display other than the operator's (the first
// of equals); the output never goes onto the operator's display, so with one display there is
// none, and a chosen display that is not connected gives none until it comes back.
qsizetype outputDisplayIndex(const QList<DisplayInfo>& displays, qsizetype operatorDisplay,
                             const QString& choice);

// The indices of the displays that get an output, in the order of displays: for
// kOutputAllOthers every display but the operator's, else outputDisplayIndex's one or none.
QList<qsizetype> outputDisplayIndices(const QList<DisplayInfo>& displays, qsizetype operatorDisplay,
                                      const QString& choice);

// "HDMI-1 (1920 × 1080)".
QString displayLabel(const DisplayInfo& display);

// The choices of the output display setting: {"key", "label"} maps for Automatic, All other
// displays, Off and each connected display, plus the chosen display while it is not connected.
QVariantList outputChoices(const QList<DisplayInfo>& displays, const QString& choice);
