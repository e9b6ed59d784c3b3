#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <optional>

// The other settings: switches, chosen language, transliteration, bani length and vishraam
// choices with the lists they come from, the settings sections and two panels.
class DropdownModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(double autoValue READ autoValue NOTIFY changed)
  Q_PROPERTY(double vishraamPanelHeight READ vishraamPanelHeight NOTIFY changed)
  Q_PROPERTY(double autoPlayPanelHeight READ autoPlayPanelHeight NOTIFY changed)
  Q_PROPERTY(bool vishraamPanelOpen READ vishraamPanelOpen NOTIFY changed)
  Q_PROPERTY(bool autoPlayPanelOpen READ autoPlayPanelOpen NOTIFY changed)
  Q_PROPERTY(QStringList baniLengthList READ baniLengthList CONSTANT)
  Q_PROPERTY(QStringList vishraamOptionList READ vishraamOptionList CONSTANT)
  Q_PROPERTY(QStringList languageList READ languageList CONSTANT)
  // The entries of the translation drop-down: languageList, each language that the loaded data
  // has no text for marked "<language> (not in the data)".
  Q_PROPERTY(QStringList languageTitles READ languageTitles NOTIFY changed)
  Q_PROPERTY(QStringList transliterationList READ transliterationList CONSTANT)
  Q_PROPERTY(QStringList vishraamSourceList READ vishraamSourceList CONSTANT)
  Q_PROPERTY(QVariantList settingsSectionList READ settingsSectionList NOTIFY changed)
  Q_PROPERTY(bool autoSwitch READ autoSwitch NOTIFY changed)
  Q_PROPERTY(bool leftSwitch READ leftSwitch NOTIFY changed)
  Q_PROPERTY(bool alignSwitch READ alignSwitch NOTIFY changed)
  Q_PROPERTY(bool collectSwitch READ collectSwitch NOTIFY changed)
  Q_PROPERTY(bool quickSwitch READ quickSwitch NOTIFY changed)
  Q_PROPERTY(bool shortcutSwitch READ shortcutSwitch NOTIFY changed)
  Q_PROPERTY(bool liveSwitch READ liveSwitch NOTIFY changed)
  Q_PROPERTY(bool limitsSwitch READ limitsSwitch NOTIFY changed)
  Q_PROPERTY(QVariant selectedLiteration READ selectedLiteration NOTIFY changed)
  Q_PROPERTY(QVariant selectedItem READ selectedItem NOTIFY changed)
  Q_PROPERTY(QVariant visOption READ visOption NOTIFY changed)
  Q_PROPERTY(QVariant visSource READ visSource NOTIFY changed)
  Q_PROPERTY(QVariant selectedLang READ selectedLang NOTIFY changed)
  // The field of a line record that the slide shows as its translation: the chosen language's,
  // "english" while none or a text outside languageList is chosen.
  Q_PROPERTY(QString translationField READ translationField NOTIFY changed)

 public:
  // The five drop-down choices, each a text of its list or none.
  enum class Choice { Literation, BaniLength, VishraamOption, VishraamSource, Language };

  explicit DropdownModel(QObject* parent = nullptr);

  double autoValue() const { return autoValue_; }
  double vishraamPanelHeight() const { return vishraamPanelHeight_; }
  double autoPlayPanelHeight() const { return autoPlayPanelHeight_; }
  bool vishraamPanelOpen() const { return vishraamPanelOpen_; }
  bool autoPlayPanelOpen() const { return autoPlayPanelOpen_; }
  QStringList baniLengthList() const;
  QStringList vishraamOptionList() const;
  QStringList languageList() const;
  QStringList languageTitles() const;
  QStringList transliterationList() const;
  QStringList vishraamSourceList() const;
  QVariantList settingsSectionList() const { return settingsSectionList_; }
  bool autoSwitch() const { return autoSwitch_; }
  bool leftSwitch() const { return leftSwitch_; }
  bool alignSwitch() const { return alignSwitch_; }
  bool collectSwitch() const { return collectSwitch_; }
  bool quickSwitch() const { return quickSwitch_; }
  bool shortcutSwitch() const { return shortcutSwitch_; }
  bool liveSwitch() const { return liveSwitch_; }
  bool limitsSwitch() const { return limitsSwitch_; }
  // Each a string once chosen, null before.
  QVariant selectedLiteration() const { return selectedLiteration_; }
  QVariant selectedItem() const { return selectedItem_; }
  QVariant visOption() const { return visOption_; }
  QVariant visSource() const { return visSource_; }
  QVariant selectedLang() const { return selectedLang_; }
  QString translationField() const;

  // The record fields that the loaded data holds text for. Until it is set every language counts
  // as available.
  void setFieldsWithText(const QStringList& fields);

  Q_INVOKABLE void autovalue(double value) { store(autoValue_, value); }
  Q_INVOKABLE void setQuickTools(bool open, double height);
  Q_INVOKABLE void setQuickTools1(bool open, double height);
  Q_INVOKABLE void doautoswitch(bool on) { store(autoSwitch_, on); }
  Q_INVOKABLE void doleftswitch(bool on) { store(leftSwitch_, on); }
  Q_INVOKABLE void doalignswitch(bool on) { store(alignSwitch_, on); }
  Q_INVOKABLE void docollect(bool on) { store(collectSwitch_, on); }
  Q_INVOKABLE void doquickswitch(bool on) { store(quickSwitch_, on); }
  Q_INVOKABLE void doshortcutswitch(bool on) { store(shortcutSwitch_, on); }
  Q_INVOKABLE void doliveswitch(bool on) { store(liveSwitch_, on); }
  Q_INVOKABLE void dolimits(bool on) { store(limitsSwitch_, on); }
  Q_INVOKABLE void doselectliteration(const QString& value) { store(selectedLiteration_, value); }
  Q_INVOKABLE void doselectedItem(const QString& value) { store(selectedItem_, value); }
  Q_INVOKABLE void dovisOptions(const QString& value) { store(visOption_, value); }
  Q_INVOKABLE void dovisSource(const QString& value) { store(visSource_, value); }
  // A language of languageList that the data has no text for is refused: the choice stays and
  // the listeners are told, so that the drop-down shows it again.
  Q_INVOKABLE void doselectedlang(const QString& value);
  Q_INVOKABLE void navTextSelect(int index);
  // Takes a choice back to none, as at start, and notifies.
  void clearChoice(Choice choice);

 signals:
  void changed();

 private:
  void store(bool& field, bool value);
  void store(double& field, double value);
  void store(QVariant& field, const QString& value);
  bool hasText(const QString& field) const;

  double autoValue_ = 10;
  double vishraamPanelHeight_ = 50;
  double autoPlayPanelHeight_ = 50;
  bool vishraamPanelOpen_ = false;
  bool autoPlayPanelOpen_ = false;
  QVariantList settingsSectionList_;
  bool autoSwitch_ = false;
  bool leftSwitch_ = false;
  bool alignSwitch_ = false;
  bool collectSwitch_ = false;
  bool quickSwitch_ = false;
  bool shortcutSwitch_ = false;
  bool liveSwitch_ = false;
  bool limitsSwitch_ = false;
  QVariant selectedLiteration_ = QVariant::fromValue(nullptr);
  QVariant selectedItem_ = QVariant::fromValue(nullptr);
  QVariant visOption_ = QVariant::fromValue(nullptr);
  QVariant visSource_ = QVariant::fromValue(nullptr);
  QVariant selectedLang_ = QVariant::fromValue(nullptr);
  std::optional<QStringList> fieldsWithText_;
};
