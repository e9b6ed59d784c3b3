#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The operator's own slides beside the built-in fixed slides: texts of their own (names, a
// greeting) in English or Gurmukhi, in the operator's order, kept across restarts. A text that is
// empty or only spaces is refused; a long one is kept whole. The slide removed last can be put
// back at its place until the list changes otherwise, so a stray click loses nothing.
class OwnSlides : public QObject {
  Q_OBJECT
  Q_PROPERTY(QStringList texts READ texts NOTIFY changed)
  // What the drawer's buttons and the keyboard help call each slide.
  Q_PROPERTY(QStringList names READ names NOTIFY changed)
  Q_PROPERTY(bool canUndoRemove READ canUndoRemove NOTIFY changed)
  // The name of the slide removed last, while it can be put back; else empty.
  Q_PROPERTY(QString removedName READ removedName NOTIFY changed)

 public:
  explicit OwnSlides(QObject* parent = nullptr);

  QStringList texts() const { return texts_; }
  QStringList names() const;
  bool canUndoRemove() const { return removedAt_ >= 0; }
  QString removedName() const;

  // What a slide is called where its whole text does not fit: its first line, cut short.
  static QString nameOf(const QString& text);

  // Every slide at once (the kept list), blank texts left out.
  void setTexts(const QStringList& texts);
  // Adds a slide at the end; false (and nothing changes) for a blank text.
  Q_INVOKABLE bool add(const QString& text);
  // Replaces the text of the slide at index; false for a blank text or no such slide.
  Q_INVOKABLE bool edit(int index, const QString& text);
  // Moves the slide at from to stand at to.
  Q_INVOKABLE void move(int from, int to);
  Q_INVOKABLE void remove(int index);
  // Puts the slide removed last back where it stood.
  Q_INVOKABLE void undoRemove();

 signals:
  void changed();

 private:
  bool has(int index) const { return index >= 0 && index < texts_.size(); }
  void forgetRemoved();

  QStringList texts_;
  QString removed_;
  qsizetype removedAt_ = -1;
};
