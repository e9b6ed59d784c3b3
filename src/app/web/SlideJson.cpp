#include "app/web/SlideJson.h"

#include "app/slide/SlideFit.h"
#include "app/slide/SlideSpacing.h"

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
  return QStringLiteral("blank");
}

QString cssColour(const QColor& colour) {
  return QStringLiteral("rgba(%1,%2,%3,%4)")
      .arg(colour.red())
      .arg(colour.green())
      .arg(colour.blue())
      .arg(colour.alphaF(), 0, 'f', 3);
}

QJsonValue shownText(bool shown, const QString& text) {
  return shown ? QJsonValue(text) : QJsonValue(QJsonValue::Null);
}

}  // namespace

QJsonObject slideForPages(const SlideSnapshot& slide, const QString& backgroundAddress,
                          bool black) {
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
      {QStringLiteral("sizes"),
       QJsonObject{{QStringLiteral("announcement"), slide.announcementSize},
                   {QStringLiteral("gurbani"), slide.gurbaniSize},
                   {QStringLiteral("translation"), slide.translationSize},
                   {QStringLiteral("punjabi"), slide.punjabiSize},
                   {QStringLiteral("roman"), slide.romanSize}}},
      {QStringLiteral("alignLeft"), slide.alignLeft},
      // How the app lays the rows out, so that the pages draw the slide as the output window does.
      {QStringLiteral("layout"), QJsonObject{{QStringLiteral("referenceHeight"), kReferenceHeight},
                                             {QStringLiteral("spacing"), kWideSpacing.toJson()},
                                             {QStringLiteral("legibleFloor"), kLegibleFloor}}},
      {QStringLiteral("colours"),
       QJsonObject{{QStringLiteral("gurbani"), cssColour(slide.gurbaniColour)},
                   {QStringLiteral("nextLine"), cssColour(slide.nextLineColour)},
                   {QStringLiteral("text"), cssColour(slide.textColour)}}},
      {QStringLiteral("background"), backgroundAddress},
      {QStringLiteral("black"), black},
  };
}

QJsonObject slideAsText(const SlideSnapshot& slide) {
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
