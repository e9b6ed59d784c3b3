// For the crash-safety test: restores the settings file given, as the app does at start, prints
// "restored", then changes kept values and writes them as fast as it can until it is killed.
#include <QCoreApplication>
#include <cstdio>

#include "app/root/AppRoot.h"
#include "app/search/SearchState.h"
#include "app/slide/SlideContent.h"
#include "app/slide/SlideLook.h"
#include "app/store/KeptValues.h"
#include "app/store/SettingsStore.h"

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  if (argc != 2) return 2;
  QObject owner;
  const AppModels models = App::createModels(&owner, {});
  SettingsStore store(Kept::keptValues(models), QString::fromLocal8Bit(argv[1]));
  store.restore();
  std::puts("restored");
  std::fflush(stdout);
  // The history grows past the kept 500 entries, so that every write is a large one.
  for (int step = 0;; ++step) {
    models.slide->setSliderPosition(SlideContent::Slider::Gurbani, step % 21);
    models.slide->setNextLineVisible(step % 2 == 0);
    models.search->addToHistory(models.search->makeBaniEntry(
        step % 700, QStringLiteral("ਸੋ ਦਰੁ ਕੇਹਾ ਸੋ ਘਰੁ ਕੇਹਾ ਜਿਤੁ ਬਹਿ ਸਰਬ ਸਮਾਲੇ"),
        QStringLiteral("token-%1").arg(step)));
    store.flush();
  }
}
