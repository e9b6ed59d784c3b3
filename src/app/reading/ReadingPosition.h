#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariant>
#include <QVariantList>

#include "app/data/LineRef.h"

class DataFacade;
#include "app/desk/FocusNode.h"

// Where the reader is: the open bani or ang, the selected line, the lines of the shabad pane.
// shabadLines and selectedIndex are assigned directly by the screens and do not notify.
class ReadingPosition : public QObject {
  Q_OBJECT
  Q_PROPERTY(int selectedAng READ selectedAng NOTIFY changed)
  Q_PROPERTY(int selectedId READ selectedId NOTIFY changed)
  Q_PROPERTY(QVariantList shownLines READ shownLines NOTIFY changed)
  // The id of the first line marked as shown (the home line), "" while none is.
  Q_PROPERTY(QString homeId READ homeId NOTIFY changed)
  Q_PROPERTY(QString banisName READ banisName NOTIFY changed)
  // The source whose unit selectedAng is: "" for Sri Guru Granth Sahib, else the source's key.
  Q_PROPERTY(QString source READ source NOTIFY changed)
  Q_PROPERTY(bool isScrollable READ isScrollable NOTIFY changed)
  Q_PROPERTY(QVariant selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY changed)
  Q_PROPERTY(FocusNode* focusNode READ focusNode CONSTANT)
  Q_PROPERTY(QVariant shabadLines READ shabadLines WRITE setShabadLines NOTIFY changed)
  // Where the selected line stands: "Ang 9", "Vaaran 11, 3", "Japji Sahib, pauri 5"; "" while
  // no line is selected or the data does not hold it.
  Q_PROPERTY(QString placeLabel READ placeLabel NOTIFY changed)

 public:
  explicit ReadingPosition(QObject* parent = nullptr);

  int selectedAng() const { return selectedAng_; }
  int selectedId() const { return selectedId_; }
  QVariantList shownLines() const { return shownLines_; }
  QString homeId() const;
  QString banisName() const { return banisName_; }
  QString source() const { return source_; }
  bool isScrollable() const { return isScrollable_; }
  // An integer, or null while no line is selected.
  QVariant selectedIndex() const { return selectedIndex_; }
  FocusNode* focusNode() const { return focusNode_; }
  // A list of LineRef, or null while nothing is listed.
  QVariant shabadLines() const { return shabadLines_; }

  QString placeLabel() const;
  // Where the line numbered id stands, in the open composition named by its token, or in the
  // scripture or another source when composition is "".
  QString placeOf(const QString& id, const QString& composition) const;
  // The data the places are named from.
  void setData(DataFacade* data);
  // The number a row of the shabad pane starts with: the line's id, or for a line of another
  // source where it stands in it ("11, 3", "128").
  Q_INVOKABLE QString rowNumber(const LineRef& line) const;

  // Direct assignments: they store the value without notifying.
  void setSelectedIndex(const QVariant& index);
  void setShabadLines(const QVariant& lines);

  // A change of the open composition starts the lines marked as shown over.
  Q_INVOKABLE void setBanisName(const QString& name);
  Q_INVOKABLE void setAng(int ang, int id);
  // The source of the angs that setAng names from now on.
  Q_INVOKABLE void setSource(const QString& source);
  Q_INVOKABLE void setIsScrollable(bool scrollable);
  // Marks line as shown. The marks belong to one ang (of one source), or to the open
  // composition: a line of another ang, outside a composition, starts them over.
  Q_INVOKABLE void markShown(const LineRef& line);
  // Marks line as shown, keeping the marks already made (a shabad followed onto the next ang).
  // Does not notify.
  void markShownKeepingMarks(const LineRef& line);
  // Starts the selection over with line. Does not notify.
  Q_INVOKABLE void startMarks(const LineRef& line);
  // Whether the line with this id is marked as shown; as fast however many lines were marked.
  Q_INVOKABLE bool isShown(const QString& id) const { return shownIds_.contains(id); }
  // The first and last index in shabadLines of the selected line's shabad (its part on the shown
  // ang), as [first, last], in ang mode; [] in bani mode, while the selected line is not among
  // shabadLines, or when it carries no shabadId.
  Q_INVOKABLE QVariantList selectedShabadSpan() const;

 signals:
  void changed();

 private:
  void mark(const LineRef& line);
  void clearMarks();

  int selectedAng_ = 0;
  int selectedId_ = 0;
  QVariantList shownLines_;
  // The ids of the marked lines, and the angs (with their source) they stand on.
  QSet<QString> shownIds_;
  QSet<QString> markedAngs_;
  QString banisName_;
  QString source_;
  bool isScrollable_ = false;
  QVariant selectedIndex_ = QVariant::fromValue(nullptr);
  FocusNode* focusNode_;
  QVariant shabadLines_ = QVariant::fromValue(nullptr);
  QPointer<DataFacade> data_;
};
