#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <utility>

// Calls done(result) on owner's thread once future has finished: always later, through the
// event loop, never inside this call (even when the work has already finished), and never
// after owner is gone.
template <class T, class Done>
void whenFinished(QObject* owner, QFuture<T> future, Done done) {
  auto* watcher = new QFutureWatcher<T>(owner);
  QObject::connect(watcher, &QFutureWatcherBase::finished, owner,
                   [watcher, done = std::move(done)]() mutable {
                     done(watcher->result());
                     watcher->deleteLater();
                   });
  watcher->setFuture(std::move(future));
}

// Calls each(result) on owner's thread for every result that future reports, in their order, as
// each arrives (a worker that hands back several stages through a QPromise); never after owner
// is gone.
template <class T, class Each>
void whenEachResult(QObject* owner, QFuture<T> future, Each each) {
  auto* watcher = new QFutureWatcher<T>(owner);
  QObject::connect(watcher, &QFutureWatcherBase::resultsReadyAt, owner,
                   [watcher, each = std::move(each)](int begin, int end) mutable {
                     for (int index = begin; index < end; ++index) each(watcher->resultAt(index));
                   });
  QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, &QObject::deleteLater);
  watcher->setFuture(std::move(future));
}
