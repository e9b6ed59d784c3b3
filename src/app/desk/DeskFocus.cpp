#include "app/desk/DeskFocus.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QSet>
#include <algorithm>

namespace {

// How far the mark stands out around the control it rings.
constexpr qreal kMarkOutset = 2;

QRectF sceneRect(const QQuickItem* item) {
  return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Scrolls flickable so that item, somewhere inside its content, shows whole, or from its top
// when it is higher than the view.
void scrollTo(QQuickItem* flickable, const QQuickItem* item) {
  const auto* content = flickable->property("contentItem").value<QQuickItem*>();
  if (!content) return;
  const QRectF box = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
  const qreal top = flickable->property("contentY").toReal();
  const qreal height = flickable->height();
  qreal wanted = top;
  if (box.top() < top)
    wanted = box.top();
  else if (box.bottom() > top + height)
    wanted = std::min(box.top(), box.bottom() - height);
  const qreal origin = flickable->property("originY").toReal();
  const qreal last =
      origin + std::max<qreal>(0, flickable->property("contentHeight").toReal() - height);
  wanted = std::clamp(wanted, origin, last);
  if (wanted != top) flickable->setProperty("contentY", wanted);
}

void bringIntoView(const QQuickItem* item) {
  for (QQuickItem* above = item->parentItem(); above; above = above->parentItem())
    if (above->inherits("QQuickFlickable")) scrollTo(above, item);
}

// Where item shows in the scene: its rectangle, cut by every item around it that clips.
QRectF shownRect(const QQuickItem* item, qreal outset) {
  QRectF shown = sceneRect(item).adjusted(-outset, -outset, outset, outset);
  for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem())
    if (above->clip()) shown &= sceneRect(above);
  return shown;
}

// Controls that Space presses: buttons of every kind, and a closed drop-down, which it opens.
bool pressedBySpace(const QQuickItem* item) {
  if (item->inherits("QQuickAbstractButton")) return true;
  return item->inherits("QQuickComboBox") && !item->property("down").toBool();
}

// The nearest item around item that Tab stops at (a list around its row or its header's
// buttons); null when there is none.
QQuickItem* enclosingStop(const QQuickItem* item) {
  for (QQuickItem* above = item->parentItem(); above; above = above->parentItem())
    if (above->activeFocusOnTab()) return above;
  return nullptr;
}

// The control that holds the focus: the focused item, or the nearest one around it that Tab stops
// at (a list whose current row has the focus).
QQuickItem* tabStopOf(QQuickItem* item) {
  if (item->activeFocusOnTab()) return item;
  QQuickItem* stop = enclosingStop(item);
  return stop ? stop : item;
}

// Gives the focus to stop. A list gives it on to the control inside it that last had it (a button
// of its header): Tab stops at the list itself, so that one loses it.
void focusStop(QQuickItem* stop, Qt::FocusReason reason) {
  stop->forceActiveFocus(reason);
  QQuickItem* focused = stop->window()->activeFocusItem();
  if (!focused || focused == stop || tabStopOf(focused) == stop) return;
  focused->setFocus(false);
  stop->forceActiveFocus(reason);
}

void sendSpace(QQuickItem* item) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QCoreApplication::sendEvent(item, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QCoreApplication::sendEvent(item, &release);
}

}  // namespace

DeskFocus::DeskFocus(QQuickItem* parent) : QQuickItem(parent) {}

void DeskFocus::setFence(QQuickItem* fence) {
  if (fence == fence_) return;
  fence_ = fence;
  emit fenceChanged();
  if (!fence_ || !window_) return;
  const QQuickItem* focused = window_->activeFocusItem();
  if (!focused || !fence_->isAncestorOf(focused)) fence_->forceActiveFocus(Qt::OtherFocusReason);
}

bool DeskFocus::tabFocused() const {
  const QQuickItem* focused = window_ ? window_->activeFocusItem() : nullptr;
  return reached_ && focused && (focused == reached_ || reached_->isAncestorOf(focused));
}

void DeskFocus::itemChange(ItemChange change, const ItemChangeData& value) {
  if (change == ItemSceneChange) watch(value.window);
  QQuickItem::itemChange(change, value);
}

void DeskFocus::watch(QQuickWindow* window) {
  if (window_ == window) return;
  if (window_) {
    window_->removeEventFilter(this);
    disconnect(focusWatch_);
    disconnect(frameWatch_);
  }
  window_ = window;
  if (!window_) return;
  window_->installEventFilter(this);
  focusWatch_ =
      connect(window_, &QQuickWindow::activeFocusItemChanged, this, &DeskFocus::forgetLeftControl);
  // The control moves with what scrolls or slides around it: the mark follows it each frame.
  frameWatch_ = connect(window_, &QQuickWindow::afterAnimating, this, &DeskFocus::placeMark);
}

bool DeskFocus::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_ || event->type() != QEvent::KeyPress)
    return QQuickItem::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
  const bool backtab =
      key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && held == Qt::ShiftModifier);
  // Dialogs keep Tab among their own buttons.
  if ((key->key() == Qt::Key_Tab && held == Qt::NoModifier) || backtab)
    return !focusInPopup() && walk(!backtab);
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  if (enter && held == Qt::NoModifier) return pressFocusedControl();
  return false;
}

bool DeskFocus::walk(bool forward) {
  QQuickItem* focused = window_->activeFocusItem();
  QQuickItem* to = nextControl(focused ? tabStopOf(focused) : window_->contentItem(), forward);
  if (!to) return fence_ != nullptr;
  focusStop(to, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  reached_ = to;
  emit markChanged();
  bringIntoView(to);
  placeMark();
  return true;
}

// The next control in the focus chain from from, inside the fence while there is one; null when
// there is none.
QQuickItem* DeskFocus::nextControl(QQuickItem* from, bool forward) const {
  QQuickItem* next = nullptr;
  QSet<QQuickItem*> passed;
  for (QQuickItem* item = from->nextItemInFocusChain(forward); item && !passed.contains(item);
       item = item->nextItemInFocusChain(forward)) {
    if (inFence(item)) {
      next = item;
      break;
    }
    passed.insert(item);
  }
  // Backwards from a control inside another one (a list's header button), Qt's chain passes over
  // the one around it, which comes before everything inside it.
  QQuickItem* holder = forward ? nullptr : enclosingStop(from);
  if (holder && inFence(holder) && !(next && holder->isAncestorOf(next))) return holder;
  return next;
}

bool DeskFocus::inFence(const QQuickItem* item) const {
  return !fence_ || fence_->isAncestorOf(item);
}

bool DeskFocus::pressFocusedControl() {
  QQuickItem* focused = window_->activeFocusItem();
  if (!focused || !pressedBySpace(focused)) return false;
  sendSpace(focused);
  return true;
}

bool DeskFocus::focusInPopup() const {
  for (const QQuickItem* item = window_->activeFocusItem(); item; item = item->parentItem())
    if (item->inherits("QQuickPopupItem")) return true;
  return false;
}

void DeskFocus::forgetLeftControl() {
  if (reached_ && !tabFocused()) {
    reached_ = nullptr;
    emit markChanged();
  }
  placeMark();
}

void DeskFocus::placeMark() {
  QRectF mark;
  if (tabFocused() && reached_->isVisible())
    mark = mapRectFromScene(shownRect(reached_, kMarkOutset));
  if (mark == markRect_) return;
  markRect_ = mark;
  emit markChanged();
}
