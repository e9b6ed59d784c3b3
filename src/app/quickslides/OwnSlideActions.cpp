/*
 * Links the desk's controls to two models: typed text is converted and then stored in OwnSlides,
 * and a stored text is sent to SlideContent as an announcement.
 */
#include "app/quickslides/OwnSlideActions.h"

#include "app/desk/DeskActions.h"
#include "app/platform/EngineObjects.h"
#include "app/quickslides/OwnSlides.h"
#include "app/slide/SlideContent.h"

OwnSlideActions::OwnSlideActions(Models models, QObject* parent) : QObject(parent), m_(models) {}

OwnSlideActions* OwnSlideActions::create(QQmlEngine* engine, QJSEngine*) {
  return new OwnSlideActions({engineModel<OwnSlides>(engine), engineModel<SlideContent>(engine)});
}

bool OwnSlideActions::save(int index, const QString& typed, bool gurmukhi) {
  const QString text = DeskActions::typedAnnouncement(typed, gurmukhi);
  // Any negative index adds; one past the end reaches edit, which refuses it.
  return index < 0 ? m_.slides->add(text) : m_.slides->edit(index, text);
}

void OwnSlideActions::show(int index) {
  const QStringList texts = m_.slides->texts();
  // An index outside the list leaves the current announcement untouched.
  if (index < 0 || index >= texts.size()) return;
  m_.slide->setAnnouncementText(texts[index]);
}
