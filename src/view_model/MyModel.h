/*
 * Keeps the settings in memory and offers them to QML as read-only properties that change through
 * the invokable methods. Each of those passes its field to store(), which writes it and emits the
 * one changed() signal shared by all the properties, so a change to one setting makes the bindings
 * on the others re-evaluate too.
 */
#pragma once

#include <QObject>
#include <QString>

// Slider positions of the slide layout settings, the text alignment, the background image and
// whether the slide's tools overlay is hidden.
class MyModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool toolsHidden READ toolsHidden NOTIFY changed)
  Q_PROPERTY(double value1 READ value1 NOTIFY changed)
  Q_PROPERTY(double value2 READ value2 NOTIFY changed)
  Q_PROPERTY(double value3 READ value3 NOTIFY changed)
  Q_PROPERTY(double value4 READ value4 NOTIFY changed)
  Q_PROPERTY(double value5 READ value5 NOTIFY changed)
  Q_PROPERTY(bool textAlignLeft READ textAlignLeft NOTIFY changed)
  Q_PROPERTY(QString backgroundImage READ backgroundImage NOTIFY changed)

 public:
  using QObject::QObject;

  bool toolsHidden() const { return toolsHidden_; }
  double value1() const { return value1_; }
  double value2() const { return value2_; }
  double value3() const { return value3_; }
  double value4() const { return value4_; }
  double value5() const { return value5_; }
  bool textAlignLeft() const { return textAlignLeft_; }
  QString backgroundImage() const { return backgroundImage_; }

  Q_INVOKABLE void doTools(bool hidden) { store(toolsHidden_, hidden); }
  // The number is kept as given, without clamping, so the range is up to the caller.
  Q_INVOKABLE void dovalue1(double value) { store(value1_, value); }
  Q_INVOKABLE void dovalue2(double value) { store(value2_, value); }
  Q_INVOKABLE void dovalue3(double value) { store(value3_, value); }
  Q_INVOKABLE void dovalue4(double value) { store(value4_, value); }
  Q_INVOKABLE void dovalue5(double value) { store(value5_, value); }
  Q_INVOKABLE void doTextalign(bool left) { store(textAlignLeft_, left); }
  Q_INVOKABLE void doSomething(const QString& path) { store(backgroundImage_, path); }

 signals:
  void changed();

 private:
  // T is deduced from both arguments, so field and value must have exactly the same type. There is
  // no comparison with the old value: storing an equal one notifies again.
  template <class T>
  void store(T& field, const T& value) {
    field = value;
    emit changed();
  }

  bool toolsHidden_ = false;
  double value1_ = 9;
  double value2_ = 5;
  double value3_ = 4;
  double value4_ = 4;
  double value5_ = 7;
  bool textAlignLeft_ = false;
  // Stays in use until doSomething() puts another path in its place.
  QString backgroundImage_ = QStringLiteral("assets/images/white.jpg");
};
