#pragma once

// Writing a file so that a reader finds either the file as it was or the whole new text, whatever
// happens meanwhile (a full disk, the app killed, the power cut): the text goes into a new file
// beside the target, every write, the sync to the disk and the close are checked, and only a
// whole, synced file is renamed over the target. A link is never written through: the new file is
// created only where nothing is (not even a link), and a rename replaces the link at the target's
// name, never the file it points to.
//
// Why not QSaveFile: it follows a link at the target's name and writes into the file the link
// points to, and (Qt 6.4) its commit() ignores a failed flush of its write buffer, so a write that
// did not fit on a full disk was reported as saved and renamed an empty or partial file over the
// old one.

#include <QByteArray>
#include <QString>
#include <optional>

namespace WholeFile {

// Why a file operation failed: the system's error number and the step that failed.
struct Failure {
  int code = 0;
  QString step;

  // "<step>: <the system's words for the error>".
  QString describe() const;
};

// Replaces path with bytes, atomically as above. The new file keeps the permissions of a
// regular file it replaces.
std::optional<Failure> write(const QString& path, const QByteArray& bytes);

// Renames from to to, replacing what is at to; a link at to is replaced, not followed.
std::optional<Failure> rename(const QString& from, const QString& to);

// The names of the temporary files that write() makes for path: the name with six characters
// added, as a QDir name filter.
QString temporaryNamesFilter(const QString& path);

}  // namespace WholeFile
