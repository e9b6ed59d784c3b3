#include "app/reading/LineKeys.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QQuickWindow>

namespace {

constexpr const char* kSearchFieldName = "searchField";
constexpr const char* kShabadPaneName = "shabadKeys";

bool within(const QQuickItem* item, const char* objectName) {
  for (; item; item = item->parentItem())
    if (item->objectName() == QLatin1String(objectName)) return true;
  return false;
}

bool shown(const QQuickItem* item) {
  return item->isVisible() && item->isEnabled() && item->width() > 0 && item->height() > 0;
}

QQuickItem* findShown(QQuickItem* item, const char* objectName) {
  if (!item->isVisible()) return nullptr;
  if (item->objectName() == QLatin1String(objectName) && shown(item)) return item;
  for (QQuickItem* child : item->childItems())
    if (QQuickItem* found = findShown(child, objectName)) return found;
  return nullptr;
}

// Alt with a letter key names the letter by the key, whatever the layout types with Alt; a new
// search starts from a typed Latin letter or digit.
bool isTypedKey(const QKeyEvent& event, LineKeys::Action action) {
  if (action == LineKeys::Letter) return event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z;
  const QString text = event.text();
  return text.size() == 1 && text[0].unicode() < 0x80 && text[0].isLetterOrNumber();
}

QString letterOf(const QKeyEvent& event) {
  const QChar letter(u'a' + (event.key() - Qt::Key_A));
  return event.modifiers().testFlag(Qt::ShiftModifier) ? letter.toUpper() : letter;
}

// The operator's own slide a key shows, from 0: its argument numbers it from 1.
qsizetype ownSlideIndex(const LineKeys::KeyBinding& binding) {
  return binding.argument.toInt() - 1;
}

// Every key the window handles, in the order the help lists them. One table serves the key
// handling and the help, so the help shows exactly the keys that work. Ctrl reads Cmd on macOS.
const QList<LineKeys::KeyBinding>& keyBindings() {
  using K = LineKeys;
  const auto native = [](int key, Qt::KeyboardModifiers modifiers) {
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)))
        .toString(QKeySequence::NativeText);
  };
  const auto ownSlide = [native](int key, int number) {
    return K::KeyBinding{
        key,         Qt::ControlModifier, native(key, Qt::ControlModifier), "Own slide",
        K::OwnSlide, K::Anywhere,         QString::number(number)};
  };
  static const QList<K::KeyBinding> bindings{
      {Qt::Key_Up, Qt::NoModifier, "↑", "Previous line", K::StepUp, K::Reading},
      {Qt::Key_Down, Qt::NoModifier, "↓", "Next line, on to the next ang", K::StepDown, K::Reading},
      {Qt::Key_Space, Qt::NoModifier, "Space",
       "Home line; again: back to the line after the last one shown; with Auto Play on: pause or "
       "play",
       K::HomeLine, K::Reading},
      {Qt::Key_Home, Qt::NoModifier, "Home", "First line", K::FirstLine, K::Reading},
      {Qt::Key_End, Qt::NoModifier, "End", "Last line", K::LastLine, K::Reading},
      {Qt::Key_PageUp, Qt::NoModifier, "PgUp", "Previous shabad, from its first line",
       K::PreviousShabad, K::Reading},
      {Qt::Key_PageDown, Qt::NoModifier, "PgDn", "Next shabad, from its first line", K::NextShabad,
       K::Reading},
      {K::kAnyLetter, Qt::AltModifier, native(Qt::Key_A, Qt::AltModifier) + "–Z",
       "Next line that starts with that letter", K::Letter, K::Reading},
      {K::kAnyLetter, Qt::NoModifier, "A–Z, 0–9", "A new search, starting with that key",
       K::NewSearch, K::Anywhere},
      {Qt::Key_1, Qt::ControlModifier, native(Qt::Key_1, Qt::ControlModifier), "ਵਾਹਿਗੁਰੂ slide",
       K::FixedSlide, K::Anywhere, "ਵਾਹਿਗੁਰੂ"},
      {Qt::Key_2, Qt::ControlModifier, native(Qt::Key_2, Qt::ControlModifier), "Mool Mantr slide",
       K::FixedSlide, K::Anywhere, "Mool Mantr"},
      {Qt::Key_3, Qt::ControlModifier, native(Qt::Key_3, Qt::ControlModifier), "Blank slide",
       K::FixedSlide, K::Anywhere, "Blank"},
      {Qt::Key_4, Qt::ControlModifier, native(Qt::Key_4, Qt::ControlModifier), "Anand Sahib (Bhog)",
       K::FixedSlide, K::Anywhere, "Anand Sahib (Bhog)"},
      ownSlide(Qt::Key_5, 1),
      ownSlide(Qt::Key_6, 2),
      ownSlide(Qt::Key_7, 3),
      ownSlide(Qt::Key_8, 4),
      ownSlide(Qt::Key_9, 5),
      {Qt::Key_F, Qt::ControlModifier, native(Qt::Key_F, Qt::ControlModifier),
       "Search field, its text selected", K::FocusSearch, K::Anywhere},
      {Qt::Key_Slash, Qt::NoModifier, "/", "Search field, its text selected", K::FocusSearch,
       K::Reading},
      {Qt::Key_O, Qt::ControlModifier, native(Qt::Key_O, Qt::ControlModifier),
       "Congregation output black / the slide again", K::ToggleOutput, K::Anywhere},
      {Qt::Key_Q, Qt::ControlModifier, native(Qt::Key_Q, Qt::ControlModifier),
       "Quit (asks first while the output is live)", K::Quit, K::Anywhere},
      {Qt::Key_F1, Qt::NoModifier, "F1", "This list of keys", K::ShowHelp, K::Anywhere},
      {Qt::Key_Escape, Qt::NoModifier, "Esc",
       "Close the open overlay; in the search field, empty it", K::CloseOverlay, K::Anywhere},
  };
  return bindings;
}

}  // namespace

LineKeys::LineKeys(QQuickItem* parent) : QQuickItem(parent) {}

void LineKeys::setOverlayOpen(bool open) {
  if (open == overlayOpen_) return;
  overlayOpen_ = open;
  emit overlayOpenChanged();
}

void LineKeys::itemChange(ItemChange change, const ItemChangeData& value) {
  if (change == ItemSceneChange) watch(value.window);
  QQuickItem::itemChange(change, value);
}

void LineKeys::watch(QQuickWindow* window) {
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
  if (within(focused, kSearchFieldName))
    lastPlace_ = SearchField;
  else if (within(focused, kShabadPaneName))
    lastPlace_ = ShabadPane;
}

bool LineKeys::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::KeyPress)
    return handleKey(*static_cast<QKeyEvent*>(event));
  return QQuickItem::eventFilter(watched, event);
}

bool LineKeys::handleKey(const QKeyEvent& event) {
  if (popupOpen()) return false;
  // Shift only changes a letter's case, which the letter jump ignores.
  const Qt::KeyboardModifiers held = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  for (const KeyBinding& binding : keyBindings()) {
    const bool sameKey =
        binding.key == kAnyLetter ? isTypedKey(event, binding.action) : binding.key == event.key();
    if (sameKey && binding.modifiers == held && run(binding, event)) return true;
  }
  return false;
}

// Runs a binding's action; false when it does not apply now, and the key goes on to the focus.
bool LineKeys::run(const KeyBinding& binding, const QKeyEvent& event) {
  if (binding.where == Reading && (covered() || focusKeepsArrows())) return false;
  switch (binding.action) {
    case StepUp:
    case StepDown:
      emit stepRequested(binding.action == StepDown, event.isAutoRepeat());
      return true;
    case HomeLine:
      if (focusTakesSpace()) return false;
      emit homeLineRequested();
      return true;
    case FirstLine:
    case LastLine:
      emit edgeRequested(binding.action == LastLine);
      return true;
    case PreviousShabad:
    case NextShabad:
      emit shabadStepRequested(binding.action == NextShabad);
      return true;
    case Letter:
      emit letterTyped(letterOf(event));
      return true;
    case NewSearch:
      return startSearch();
    case FixedSlide:
      emit fixedSlideRequested(binding.argument);
      return true;
    case OwnSlide:
      return showOwnSlide(binding);
    case FocusSearch:
      return focusSearchField();
    case ToggleOutput:
      emit outputToggleRequested();
      return true;
    case Quit:
      emit quitRequested();
      return true;
    case ShowHelp:
      setHelpOpen(!helpOpen_);
      return true;
    case CloseOverlay:
      return closeOverlay();
  }
  return false;
}

// Outside a text field being edited and with nothing over the desk, the search field takes the
// focus with its text selected. The key is not consumed: the window then delivers it to the field,
// which maps it as it maps any typed key and searches anew.
bool LineKeys::startSearch() {
  if (editingText() || covered()) return false;
  focusSearchField();
  return false;
}

// A key of an own slide that is not there goes on to the focus.
bool LineKeys::showOwnSlide(const KeyBinding& binding) {
  const qsizetype index = ownSlideIndex(binding);
  if (index >= ownSlideNames_.size()) return false;
  emit ownSlideRequested(int(index));
  return true;
}

bool LineKeys::closeOverlay() {
  if (helpOpen_) {
    setHelpOpen(false);
    return true;
  }
  if (!overlayOpen_) return false;
  emit closeOverlayRequested();
  return true;
}

bool LineKeys::focusSearchField() {
  QQuickItem* field = shownItem(kSearchFieldName);
  if (!field) return false;
  field->forceActiveFocus(Qt::ShortcutFocusReason);
  QMetaObject::invokeMethod(field, "selectAll");
  return true;
}

void LineKeys::setHelpOpen(bool open) {
  if (open == helpOpen_) return;
  helpOpen_ = open;
  emit helpOpenChanged();
  if (!open) handBackFocus();
}

void LineKeys::setOwnSlideNames(const QStringList& names) {
  if (names == ownSlideNames_) return;
  ownSlideNames_ = names;
  emit ownSlideNamesChanged();
}

// The help lists the keys of the own slides there are, each with its slide's name.
QVariantList LineKeys::shortcuts() const {
  QVariantList rows;
  for (const KeyBinding& binding : keyBindings()) {
    const bool missingSlide =
        binding.action == OwnSlide && ownSlideIndex(binding) >= ownSlideNames_.size();
    if (!missingSlide) rows << QVariantMap{{"keys", binding.label}, {"does", helpText(binding)}};
  }
  return rows;
}

QString LineKeys::helpText(const KeyBinding& binding) const {
  if (binding.action != OwnSlide) return binding.description;
  return binding.description + QLatin1Char(' ') + binding.argument + QStringLiteral(": ") +
         ownSlideNames_.at(ownSlideIndex(binding));
}

bool LineKeys::editingText() const {
  const QQuickItem* focused = window_->activeFocusItem();
  if (!focused) return false;
  const bool textItem = focused->inherits("QQuickTextInput") || focused->inherits("QQuickTextEdit");
  return textItem && !focused->property("readOnly").toBool();
}

// An overlay or the keyboard help hides the slide and the shabad pane.
bool LineKeys::covered() const {
  return overlayOpen_ || helpOpen_;
}

// A control reached from the keyboard (its visual focus shown) or one that says it takes Space
// and Enter is pressed by Space, instead of the home line.
bool LineKeys::focusTakesSpace() const {
  const QQuickItem* focused = window_->activeFocusItem();
  return focused && (focused->property("visualFocus").toBool() ||
                     focused->property("takesSpaceAndEnter").toBool());
}

// A text field being edited, or a list that moves its own highlight (it declares the property
// keepsArrowKeys), takes Up and Down itself.
bool LineKeys::focusKeepsArrows() const {
  if (editingText()) return true;
  for (const QQuickItem* item = window_->activeFocusItem(); item; item = item->parentItem())
    if (item->property("keepsArrowKeys").toBool()) return true;
  return false;
}

// Popups live in the window's overlay layer while they are open; the popup handles its own keys.
bool LineKeys::popupOpen() const {
  for (const QQuickItem* layer : window_->contentItem()->childItems()) {
    if (!layer->inherits("QQuickOverlay")) continue;
    for (const QQuickItem* popup : layer->childItems()) {
      // A tool tip shown while the pointer rests on a button takes no keys.
      const bool toolTip = popup->parent() && popup->parent()->inherits("QQuickToolTip");
      if (popup->isVisible() && !toolTip) return true;
    }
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
  target->forceActiveFocus(Qt::OtherFocusReason);
}
