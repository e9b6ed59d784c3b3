/*
 * Filters the window's key presses and turns plain ones into signals. itemChange() gives the
 * window to watch(), which moves the event filter and the focus connection there. eventFilter()
 * sends key presses to handleKey(), which sorts out modifiers, popups and controls that need the
 * key themselves before handleReadingKey() emits a request; true on that path swallows the key,
 * false lets it go on to the focused item. Meanwhile noteFocus() keeps lastPlace_ up to date, and
 * handBackFocus() reads it to choose where the focus goes.
 */
#include "view_model/LineKeys.h"

#include <QKeyEvent>
#include <QQuickWindow>

namespace {

constexpr const char* kSearchFieldName = "searchField";
constexpr const char* kShabadPaneName = "shabadKeys";

// The search starts at item itself and climbs its visual parents, so a focus deep inside a named
// pane counts. A null item gives false, so activeFocusItem() can be passed unchecked.
bool within(const QQuickItem* item, const char* objectName) {
  for (; item; item = item->parentItem())
    if (item->objectName() == QLatin1String(objectName)) return true;
  return false;
}

bool shown(const QQuickItem* item) {
  return item->isVisible() && item->isEnabled() && item->width() > 0 && item->height() > 0;
}

// Depth first, the first match wins. A hidden item ends its branch, since its children cannot be
// visible either; a match without area is passed over, but its children are still searched.
QQuickItem* findShown(QQuickItem* item, const char* objectName) {
  if (!item->isVisible()) return nullptr;
  if (item->objectName() == QLatin1String(objectName) && shown(item)) return item;
  for (QQuickItem* child : item->childItems())
    if (QQuickItem* found = findShown(child, objectName)) return found;
  return nullptr;
}

}  // namespace

LineKeys::LineKeys(QQuickItem* parent) : QQuickItem(parent) {}

void LineKeys::setOverlayOpen(bool open) {
  if (open == overlayOpen_) return;
  overlayOpen_ = open;
  emit overlayOpenChanged();
}

void LineKeys::itemChange(ItemChange change, const ItemChangeData& value) {
  // The window is null when the item leaves its scene, which makes watch() let go of the old one.
  if (change == ItemSceneChange) watch(value.window);
  QQuickItem::itemChange(change, value);
}

void LineKeys::watch(QQuickWindow* window) {
  // Connecting twice to the same window would overwrite focusWatch_ and leave the first connection
  // without a handle to end it.
  if (window_ == window) return;
  if (window_) {
    window_->removeEventFilter(this);
    disconnect(focusWatch_);
  }
  window_ = window;
  if (!window_) return;
  window_->installEventFilter(this);
  focusWatch_ = connect(window_, &QQuickWindow::activeFocusItemChanged, this, &LineKeys::noteFocus);
}

void LineKeys::noteFocus() {
  const QQuickItem* focused = window_ ? window_->activeFocusItem() : nullptr;
  // A focus anywhere else leaves lastPlace_ alone, so the place used before an overlay opened is
  // still known when it closes.
  if (within(focused, kSearchFieldName))
    lastPlace_ = SearchField;
  else if (within(focused, kShabadPaneName))
    lastPlace_ = ShabadPane;
}

bool LineKeys::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    return handleKey(key->key(), key->modifiers(), key->text());
  }
  return QQuickItem::eventFilter(watched, event);
}

// Needs window_ to be set, as popupOpen() and the focus tests use it unchecked; eventFilter()
// ensures that by comparing it with the watched object.
bool LineKeys::handleKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  // Shift only changes a letter's case, which the letter mapping ignores.
  if ((modifiers & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier || popupOpen())
    return false;
  // Tested before the focus rule, so Escape closes the overlay even while a text field is being
  // edited.
  if (key == Qt::Key_Escape && overlayOpen_) {
    emit closeOverlayRequested();
    return true;
  }
  return !focusKeepsArrows() && handleReadingKey(key, text);
}

bool LineKeys::handleReadingKey(int key, const QString& text) {
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
      emit stepRequested(key == Qt::Key_Down);
      return true;
    case Qt::Key_Space:
      emit homeLineRequested();
      return true;
    case Qt::Key_Home:
    case Qt::Key_End:
      emit edgeRequested(key == Qt::Key_End);
      return true;
    default:
      break;
  }
  // Keys without text fail the size test, digits are no letters, and an accented letter such as é
  // (0xE9) lies above the ASCII limit; all of these stay unhandled.
  const bool latinLetter = text.size() == 1 && text[0].isLetter() && text[0].unicode() < 0x80;
  if (latinLetter) emit letterTyped(text);
  return latinLetter;
}

bool LineKeys::editingText() const {
  const QQuickItem* focused = window_->activeFocusItem();
  if (!focused) return false;
  const bool textItem = focused->inherits("QQuickTextInput") || focused->inherits("QQuickTextEdit");
  return textItem && !focused->property("readOnly").toBool();
}

// A text field being edited, or a list that moves its own highlight (it declares the property
// keepsArrowKeys), takes Up and Down itself.
bool LineKeys::focusKeepsArrows() const {
  if (editingText()) return true;
  // Parents are asked too, so a focused row inside such a list counts. An item without the
  // property yields an invalid value, which reads as false.
  for (const QQuickItem* item = window_->activeFocusItem(); item; item = item->parentItem())
    if (item->property("keepsArrowKeys").toBool()) return true;
  return false;
}

// Popups live in the window's overlay layer while they are open; the popup handles its own keys.
bool LineKeys::popupOpen() const {
  for (const QQuickItem* layer : window_->contentItem()->childItems()) {
    if (!layer->inherits("QQuickOverlay")) continue;
    for (const QQuickItem* popup : layer->childItems())
      if (popup->isVisible()) return true;
  }
  return false;
}

QQuickItem* LineKeys::shownItem(const char* objectName) const {
  return window_ ? findShown(window_->contentItem(), objectName) : nullptr;
}

// A focus already in a text field being edited or in the shabad pane stays where it is: a panel
// tab that gives its own search field the focus keeps it.
bool LineKeys::focusInPlace() const {
  const QQuickItem* focused = window_->activeFocusItem();
  return focused && shown(focused) && (editingText() || within(focused, kShabadPaneName));
}

void LineKeys::handBackFocus() {
  if (!window_ || focusInPlace()) return;
  QQuickItem* target = lastPlace_ == SearchField ? shownItem(kSearchFieldName) : nullptr;
  if (!target) target = shownItem(kShabadPaneName);
  if (!target) target = window_->contentItem();
  // The focus change runs noteFocus() in turn: if the pane stood in for a missing search field,
  // lastPlace_ becomes ShabadPane.
  target->forceActiveFocus(Qt::OtherFocusReason);
}
