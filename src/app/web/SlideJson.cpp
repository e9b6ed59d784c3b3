/*
 * Turns a slide snapshot into JSON in two forms that share the names of the slide's kinds.
 * slideForPages passes on every text together with flags for the rows that show, and leaves the
 * hiding to the page. slideAsText does the hiding itself and puts null for a row that is not
 * shown.
 */
#include "app/web/SlideJson.h"

namespace {

QString kindName(SlideSnapshot::Kind kind) {
  switch (kind) {
    case SlideSnapshot::Kind::Line:
      return QStringLiteral("line");
    case SlideSnapshot::Kind::Announcement:
      return QStringLiteral("announcement");
    case SlideSnapshot::Kind::Blank:
      break;
  }
  // Blank ends here, and so would a kind the switch does not list.
  return QStringLiteral("blank");
}

// Null means hidden; a row that is shown but has no text stays an empty string.
QJsonValue shownText(bool shown, const QString& text) {
  return shown ? QJsonValue(text) : QJsonValue(QJsonValue::Null);
}

}  // namespace

// black is only passed on and empties nothing here: the server hands in an empty snapshot and
// layout while blacked out.
QJsonObject slideForPages(const SlideSnapshot& slide, const LaidOutSlide& layout,
                          const QString& backgroundAddress, bool black) {
  return {
      {QStringLiteral("kind"), kindName(slide.kind)},
      {QStringLiteral("announcement"), slide.announcement},
      {QStringLiteral("gurbani"), slide.gurbani},
      {QStringLiteral("translation"), slide.translation},
      {QStringLiteral("punjabi"), slide.punjabi},
      {QStringLiteral("roman"), slide.roman},
      {QStringLiteral("nextLine"), slide.nextLine},
      {QStringLiteral("visible"),
       QJsonObject{{QStringLiteral("translation"), slide.translationVisible},
                   {QStringLiteral("punjabi"), slide.punjabiVisible},
                   {QStringLiteral("roman"), slide.romanVisible},
                   {QStringLiteral("nextLine"), slide.nextLineVisible}}},
      {QStringLiteral("alignLeft"), slide.alignLeft},
      // The rows as the app laid them out, so that the pages break and size them as the output
      // window does.
      {QStringLiteral("layout"), layout.toJson()},
      {QStringLiteral("background"), backgroundAddress},
      {QStringLiteral("black"), black},
  };
}

QJsonObject slideAsText(const SlideSnapshot& slide) {
  // Without a line the five row texts are null, whatever their visibility flags say.
  const bool line = slide.showingLine();
  return {
      {QStringLiteral("kind"), kindName(slide.kind)},
      {QStringLiteral("gurmukhi"), shownText(line, slide.gurbani)},
      {QStringLiteral("translation"),
       shownText(line && slide.translationVisible, slide.translation)},
      {QStringLiteral("transliteration"), shownText(line && slide.romanVisible, slide.roman)},
      {QStringLiteral("teeka"), shownText(line && slide.punjabiVisible, slide.punjabi)},
      {QStringLiteral("next"), shownText(line && slide.nextLineVisible, slide.nextLine)},
      {QStringLiteral("announcement"), shownText(slide.announcing(), slide.announcement)},
  };
}
