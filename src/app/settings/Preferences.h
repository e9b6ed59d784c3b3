#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <optional>

// The other settings: switches, chosen language, transliteration and vishraam choices with the
// lists they come from, the settings sections and two panels.
class Preferences : public QObject {
  Q_OBJECT
  Q_PROPERTY(double autoPlayDelay READ autoPlayDelay NOTIFY changed)
  Q_PROPERTY(double vishraamPanelHeight READ vishraamPanelHeight NOTIFY changed)
  Q_PROPERTY(double autoPlayPanelHeight READ autoPlayPanelHeight NOTIFY changed)
  Q_PROPERTY(bool vishraamPanelOpen READ vishraamPanelOpen NOTIFY changed)
  Q_PROPERTY(bool autoPlayPanelOpen READ autoPlayPanelOpen NOTIFY changed)
  Q_PROPERTY(QStringList vishraamOptionList READ vishraamOptionList CONSTANT)
  Q_PROPERTY(QStringList languageList READ languageList CONSTANT)
  // The entries of the translation drop-down: languageList, each language that the loaded data
  // has no text for marked "<language> (not in the data)".
  Q_PROPERTY(QStringList languageTitles READ languageTitles NOTIFY changed)
  Q_PROPERTY(QStringList transliterationList READ transliterationList CONSTANT)
  Q_PROPERTY(QStringList vishraamSourceList READ vishraamSourceList CONSTANT)
  // The entries of the vishraam source drop-down: the data's source, and the others marked
  // "<source> (not in the data)".
  Q_PROPERTY(QStringList vishraamSourceTitles READ vishraamSourceTitles CONSTANT)
  Q_PROPERTY(QVariantList settingsSectionList READ settingsSectionList NOTIFY changed)
  Q_PROPERTY(bool autoPlayOn READ autoPlayOn NOTIFY changed)
  Q_PROPERTY(bool vishraamsShown READ vishraamsShown NOTIFY changed)
  Q_PROPERTY(bool collectStatistics READ collectStatistics NOTIFY changed)
  Q_PROPERTY(bool liveFeedFiles READ liveFeedFiles NOTIFY changed)
  Q_PROPERTY(bool limitChangelog READ limitChangelog NOTIFY changed)
  // The version whose "What's new" the operator last closed.
  Q_PROPERTY(QString changelogSeenVersion READ changelogSeenVersion NOTIFY changed)
  Q_PROPERTY(QVariant chosenTransliteration READ chosenTransliteration NOTIFY changed)
  Q_PROPERTY(QVariant chosenVishraamOption READ chosenVishraamOption NOTIFY changed)
  Q_PROPERTY(QVariant chosenVishraamSource READ chosenVishraamSource NOTIFY changed)
  Q_PROPERTY(QVariant chosenLanguage READ chosenLanguage NOTIFY changed)
  // The field of a line record that the slide shows as its translation: the chosen language's,
  // "english" while none or a text outside languageList is chosen.
  Q_PROPERTY(QString translationField READ translationField NOTIFY changed)
  // The field the slide shows as the transliteration: "roman", "devanagari" or "shahmukhi".
  Q_PROPERTY(QString transliterationField READ transliterationField NOTIFY changed)
  // The line lists (the shabad pane's lines, the search results) show the transliteration of
  // transliterationField under each Gurmukhi line, for operators who read it better.
  Q_PROPERTY(bool transliterationUnderLines READ transliterationUnderLines NOTIFY changed)
  // The translators of the English translation and of the Punjabi teeka, where the data has more
  // than one; the first of each list is the default.
  Q_PROPERTY(QStringList englishTranslatorList READ englishTranslatorList CONSTANT)
  Q_PROPERTY(QStringList teekaTranslatorList READ teekaTranslatorList CONSTANT)
  Q_PROPERTY(QString englishTranslator READ englishTranslator NOTIFY changed)
  Q_PROPERTY(QString teekaTranslator READ teekaTranslator NOTIFY changed)

 public:
  // The four drop-down choices, each a text of its list or none.
  enum class Choice { Literation, VishraamOption, VishraamSource, Language };

  explicit Preferences(QObject* parent = nullptr);

  double autoPlayDelay() const { return autoPlayDelay_; }
  double vishraamPanelHeight() const { return vishraamPanelHeight_; }
  double autoPlayPanelHeight() const { return autoPlayPanelHeight_; }
  bool vishraamPanelOpen() const { return vishraamPanelOpen_; }
  bool autoPlayPanelOpen() const { return autoPlayPanelOpen_; }
  QStringList vishraamOptionList() const;
  QStringList languageList() const;
  QStringList languageTitles() const;
  QStringList transliterationList() const;
  QStringList vishraamSourceList() const;
  QStringList vishraamSourceTitles() const;
  // The source of the pauses the data holds.
  static inline const QString kDataVishraamSource = QStringLiteral("Shabad OS");
  QVariantList settingsSectionList() const { return settingsSectionList_; }
  bool autoPlayOn() const { return autoPlayOn_; }
  bool vishraamsShown() const { return vishraamsShown_; }
  bool collectStatistics() const { return collectStatistics_; }
  bool liveFeedFiles() const { return liveFeedFiles_; }
  bool limitChangelog() const { return limitChangelog_; }
  QString changelogSeenVersion() const { return changelogSeenVersion_; }
  // Each a string once chosen, null before.
  QVariant chosenTransliteration() const { return chosenTransliteration_; }
  QVariant chosenVishraamOption() const { return chosenVishraamOption_; }
  QVariant chosenVishraamSource() const { return chosenVishraamSource_; }
  QVariant chosenLanguage() const { return chosenLanguage_; }
  QString translationField() const;
  QString transliterationField() const;
  bool transliterationUnderLines() const { return transliterationUnderLines_; }
  QStringList englishTranslatorList() const;
  QStringList teekaTranslatorList() const;
  QString englishTranslator() const { return englishTranslator_; }
  QString teekaTranslator() const { return teekaTranslator_; }
  // The fields that hold the chosen translator's texts, in the order to try them: the chosen
  // translator's, then the default one's (the only one most sources have).
  QStringList englishFields() const;
  QStringList teekaFields() const;

  // The record fields that the loaded data holds text for. Until it is set every language counts
  // as available.
  void setFieldsWithText(const QStringList& fields);

  Q_INVOKABLE void setAutoPlayDelay(double value) { store(autoPlayDelay_, value); }
  Q_INVOKABLE void setVishraamPanel(bool open, double height);
  Q_INVOKABLE void setAutoPlayPanel(bool open, double height);
  Q_INVOKABLE void setAutoPlayOn(bool on) { store(autoPlayOn_, on); }
  Q_INVOKABLE void setVishraamsShown(bool on) { store(vishraamsShown_, on); }
  Q_INVOKABLE void setCollectStatistics(bool on) { store(collectStatistics_, on); }
  Q_INVOKABLE void setLiveFeedFiles(bool on) { store(liveFeedFiles_, on); }
  Q_INVOKABLE void setLimitChangelog(bool on) { store(limitChangelog_, on); }
  void setChangelogSeenVersion(const QString& version);
  Q_INVOKABLE void setTransliterationUnderLines(bool on) { store(transliterationUnderLines_, on); }
  Q_INVOKABLE void chooseTransliteration(const QString& value) {
    store(chosenTransliteration_, value);
  }
  // A name outside its list is refused.
  Q_INVOKABLE void chooseEnglishTranslator(const QString& name);
  Q_INVOKABLE void chooseTeekaTranslator(const QString& name);
  Q_INVOKABLE void chooseVishraamOption(const QString& value) {
    store(chosenVishraamOption_, value);
  }
  // Only the data's source can be chosen: another is refused, as a language without text is.
  Q_INVOKABLE void chooseVishraamSource(const QString& value);
  // A language of languageList that the data has no text for is refused: the choice stays and
  // the listeners are told, so that the drop-down shows it again.
  Q_INVOKABLE void chooseLanguage(const QString& value);
  Q_INVOKABLE void selectSettingsSection(int index);
  // Takes a choice back to none, as at start, and notifies.
  void clearChoice(Choice choice);

 signals:
  void changed();

 private:
  void store(bool& field, bool value);
  void store(double& field, double value);
  void store(QVariant& field, const QString& value);
  bool hasText(const QString& field) const;

  double autoPlayDelay_ = 10;
  double vishraamPanelHeight_ = 50;
  double autoPlayPanelHeight_ = 50;
  bool vishraamPanelOpen_ = false;
  bool autoPlayPanelOpen_ = false;
  QVariantList settingsSectionList_;
  bool autoPlayOn_ = false;
  bool vishraamsShown_ = false;
  bool collectStatistics_ = false;
  bool liveFeedFiles_ = false;
  // On: an operator is not shown the same changes at every start.
  bool limitChangelog_ = true;
  QString changelogSeenVersion_;
  bool transliterationUnderLines_ = false;
  QVariant chosenTransliteration_ = QVariant::fromValue(nullptr);
  QVariant chosenVishraamOption_ = QVariant::fromValue(nullptr);
  QVariant chosenVishraamSource_ = QVariant::fromValue(nullptr);
  QVariant chosenLanguage_ = QVariant::fromValue(nullptr);
  std::optional<QStringList> fieldsWithText_;
  QString englishTranslator_ = englishTranslatorList().first();
  QString teekaTranslator_ = teekaTranslatorList().first();
};
