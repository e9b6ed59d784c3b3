/*
 * Runs the state model tests in turn in one process and exits with 1 if any fail.
 */
#include <QGuiApplication>
#include <QTest>

#include "tests.h"

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  int failures = 0;
  for (const auto& make : stateModelTests()) {
    const std::unique_ptr<QObject> test = make();
    failures += QTest::qExec(test.get(), argc, argv);
  }
  return failures == 0 ? 0 : 1;
}
