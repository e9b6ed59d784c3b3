#include "app/store/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>

namespace WholeFile {

namespace {

constexpr int kSuffixLength = 6;
// New names tried before giving up: each is taken only when nothing is there.
constexpr int kNameAttempts = 100;

Failure failed(const char* step) {
  return {errno, QString::fromLatin1(step)};
}

QByteArray temporaryNameFor(const QByteArray& path) {
  static constexpr char kCharacters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  QByteArray name = path + '.';
  for (int i = 0; i < kSuffixLength; ++i)
    name += kCharacters[QRandomGenerator::global()->bounded(int(sizeof(kCharacters) - 1))];
  return name;
}

// A new file beside path, opened for writing; never one that is there already, nor a link.
int createTemporary(const QByteArray& path, QByteArray& name) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    name = temporaryNameFor(path);
    const int file =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file >= 0 || errno != EEXIST) return file;
  }
  return -1;
}

// A regular file at path keeps its permissions when it is replaced; anything else (nothing, a
// link) gets those of a new file. Best effort: the text matters, its permissions can be mended.
void keepPermissions(int file, const QByteArray& path) {
  struct stat replaced {};
  if (::lstat(path.constData(), &replaced) == 0 && S_ISREG(replaced.st_mode))
    static_cast<void>(::fchmod(file, replaced.st_mode & 07777));
}

bool writeAll(int file, const QByteArray& bytes) {
  const char* next = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(file, next, size_t(left));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = ENOSPC;
      return false;
    }
    next += written;
    left -= written;
  }
  return true;
}

// Writes, syncs and closes the open file; the first step that failed.
std::optional<Failure> fillAndClose(int file, const QByteArray& bytes) {
  std::optional<Failure> failure;
  if (!writeAll(file, bytes))
    failure = failed("write");
  else if (::fsync(file) != 0)
    failure = failed("sync");
  const int closed = ::close(file);
  if (!failure && closed != 0) failure = failed("close");
  return failure;
}

}  // namespace

QString Failure::describe() const {
  return step + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(code));
}

std::optional<Failure> write(const QString& path, const QByteArray& bytes) {
  const QByteArray target = QFile::encodeName(path);
  QByteArray temporary;
  const int file = createTemporary(target, temporary);
  if (file < 0) return failed("create");
  keepPermissions(file, target);
  std::optional<Failure> failure = fillAndClose(file, bytes);
  if (!failure && ::rename(temporary.constData(), target.constData()) != 0)
    failure = failed("rename");
  if (failure) ::unlink(temporary.constData());
  return failure;
}

std::optional<Failure> rename(const QString& from, const QString& to) {
  if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
    return failed("rename");
  return std::nullopt;
}

QString temporaryNamesFilter(const QString& path) {
  return QFileInfo(path).fileName() + QLatin1Char('.') + QString(kSuffixLength, QLatin1Char('?'));
}

}  // namespace WholeFile
