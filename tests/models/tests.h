/*
 * Gives the shared test program its tests as factories, so that the test classes can stay inside
 * their own source files. A new test needs its declaration here and an entry in stateModelTests();
 * with the declaration alone it builds but does not run.
 */
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

std::unique_ptr<QObject> makeSearchStateTest();
std::unique_ptr<QObject> makeReadingPositionTest();
std::unique_ptr<QObject> makeSlideSettingsTest();
std::unique_ptr<QObject> makePanelStateTest();
std::unique_ptr<QObject> makeCurrentSlideTest();
std::unique_ptr<QObject> makeHitMarksTest();
std::unique_ptr<QObject> makeHistoryTest();
std::unique_ptr<QObject> makePreparedListsTest();
std::unique_ptr<QObject> makeSlideLayoutTest();
std::unique_ptr<QObject> makeSlidePaletteTest();
std::unique_ptr<QObject> makeLiveFeedFilesTest();
std::unique_ptr<QObject> makeServiceLogTest();
std::unique_ptr<QObject> makeAutoPlayTest();
std::unique_ptr<QObject> makeWhatsNewTest();
std::unique_ptr<QObject> makeDailyHukamnamaTest();
std::unique_ptr<QObject> makeOwnSlidesTest();

/* Returns factories, not objects, so each test is built when its turn comes, after main() has
   created the application. */
inline std::vector<std::function<std::unique_ptr<QObject>()>> stateModelTests() {
  return {
      makeSearchStateTest,  makeReadingPositionTest, makeSlideSettingsTest, makePanelStateTest,
      makeCurrentSlideTest, makeHitMarksTest,        makeHistoryTest,       makeSlideLayoutTest,
      makeSlidePaletteTest, makeLiveFeedFilesTest,   makeServiceLogTest,    makeAutoPlayTest,
      makeWhatsNewTest,     makeDailyHukamnamaTest,  makeOwnSlidesTest,     makePreparedListsTest};
}
