/*
 * Keeps two lists of troubles: those in force, which make the line, and those still to be noticed,
 * which make the notice. A report can add to both, a successful save takes the troubles of saving
 * out of both, and a dismissal empties only the notice, so the line goes on telling what is wrong.
 */
#include "app/store/StoreStatus.h"

#include <QDir>
#include <QStringList>
#include <algorithm>
#include <utility>

StoreStatus::StoreStatus(QString filePath, QObject* parent)
    : QObject(parent), filePath_(std::move(filePath)) {}

QString StoreStatus::line() const {
  if (!inForce_.isEmpty()) return wordsOf(inForce_, QLatin1Char(' '));
  if (filePath_.isEmpty())
    return QStringLiteral("Settings are not saved in this run (started with --fresh).");
  return QStringLiteral("Settings are saved as they change, in %1.")
      .arg(QDir::toNativeSeparators(filePath_));
}

bool StoreStatus::report(Trouble trouble, const QString& words) {
  const auto same = [&](const InForce& known) {
    return known.trouble == trouble && known.words == words;
  };
  if (std::any_of(inForce_.cbegin(), inForce_.cend(), same)) return false;
  // A trouble of saving told again in other words keeps its notice up.
  const bool noticeUp = std::any_of(notice_.cbegin(), notice_.cend(),
                                    [&](const InForce& known) { return known.trouble == trouble; });
  // Comes after the noticeUp test because it removes the old notice. When NotSaved returns with
  // other words, its old entry leaves both lists; the new one gets a notice only if the old notice
  // was still up.
  if (isSaving(trouble)) endSaving();
  inForce_.append({trouble, words});
  if (!told_.contains(trouble) || noticeUp) notice_.append({trouble, words});
  told_.insert(trouble);
  emit changed();
  return true;
}

bool StoreStatus::saved() {
  if (endSaving() == 0) return false;
  emit changed();
  return true;
}

void StoreStatus::dismissNotice() {
  if (notice_.isEmpty()) return;
  notice_.clear();
  emit changed();
}

bool StoreStatus::isSaving(Trouble trouble) {
  return trouble == Trouble::DiskFull || trouble == Trouble::FolderReadOnly ||
         trouble == Trouble::NotSaved;
}

QString StoreStatus::wordsOf(const QList<InForce>& troubles, QChar separator) {
  QStringList words;
  for (const InForce& trouble : troubles) words << trouble.words;
  return words.join(separator);
}

// The count is of troubles in force, so saved() returns true even when their notice was dismissed.
qsizetype StoreStatus::endSaving() {
  const auto ofSaving = [](const InForce& known) { return isSaving(known.trouble); };
  notice_.removeIf(ofSaving);
  return inForce_.removeIf(ofSaving);
}
