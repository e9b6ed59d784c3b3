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
