#pragma once

#include <QJsonObject>
#include <QVariantMap>

// The spacing of the slide's rows and its margin, in the units of the slide's sizes: the one home
// of the layout rules that the operator's panes, the output window and the browser pages share.
// The outputs draw the slide at their height over kReferenceHeight, so the same settings give the
// same proportions on any display.
struct SlideSpacing {
  // Above the Gurmukhi line, between the rows under it, and above the next line.
  double topGap;
  double gap;
  double nextLineGap;
  // Around the rows, on every side.
  double margin;

  QVariantMap toMap() const {
    return {{QStringLiteral("topGap"), topGap},
            {QStringLiteral("gap"), gap},
            {QStringLiteral("nextLineGap"), nextLineGap},
            {QStringLiteral("margin"), margin}};
  }
  QJsonObject toJson() const { return QJsonObject::fromVariantMap(toMap()); }
};

// The outputs, and the operator's panes in a window wider than 1000.
inline constexpr SlideSpacing kWideSpacing{40, 40, 35, 15};
// The operator's panes in a window 1000 wide or narrower.
inline constexpr SlideSpacing kNarrowSpacing{20, 20, 25, 15};
// The height at which an output draws the slide at its chosen sizes.
inline constexpr double kReferenceHeight = 400;
