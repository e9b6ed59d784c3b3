#pragma once

// The operator's window fitted to its screen when it first shows: on a screen smaller than the
// size it asks for, it is shrunk and moved so that its frame (title bar and borders included)
// lies inside the screen's available area, never under a panel or past the screen's edge.

#include <QMargins>
#include <QRect>

class QQmlApplicationEngine;
class QWindow;

// Where a window of geometry (its contents, without the frame) goes so that it and its frame
// fit into available: no larger than available less the frame, moved only as far as needed.
QRect fittedWindowGeometry(const QRect& geometry, const QMargins& frame, const QRect& available);

// Has the engine's first window open no larger than the primary display's available area, so that
// the window manager opens it there and not on a larger display beside it.
void openWithinThePrimaryScreen(QQmlApplicationEngine& engine);

// Fits window into its screen's available area once the window manager has framed it (its
// frame is known from its first exposure on); now when it is exposed already. Its minimum size
// gives way on a screen smaller than that.
void fitWhenFramed(QWindow* window);
