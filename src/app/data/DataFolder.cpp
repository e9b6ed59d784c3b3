/*
 * Picks the folder a run reads its data from by trying the command line, the build tree and the
 * install layout in that order. A folder named on the command line wins without a check that it
 * exists. The executable's own place decides between the other two.
 */
#include "app/data/DataFolder.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kDataOption = QStringLiteral("--data");

QString dataOption(const QStringList& arguments) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == kDataOption && i + 1 < arguments.size()) return arguments[i + 1];
    if (argument.startsWith(kDataOption + QLatin1Char('='))) {
      // For "--data=" this is empty, which choose treats as no option given.
      return argument.mid(kDataOption.size() + 1);
    }
  }
  return {};
}

// Whether dir is inside, or is, the existing folder root (a macOS bundle sits in bin/).
bool isWithin(const QString& dir, const QString& root) {
  const QString canonicalDir = QDir(dir).canonicalPath();
  const QString canonicalRoot = QDir(root).canonicalPath();
  // canonicalPath is empty for a missing folder, and an empty root would otherwise match every
  // absolute path. The added slash keeps /a/bin2 from counting as inside /a/bin.
  return !canonicalRoot.isEmpty() && (canonicalDir == canonicalRoot ||
                                      canonicalDir.startsWith(canonicalRoot + QLatin1Char('/')));
}

QString installedData(const QString& executableDir) {
  const QDir executable(executableDir);
  const QStringList candidates{QDir::cleanPath(executable.filePath("../share/tarvik/jsons")),
                               QDir::cleanPath(executable.filePath("../Resources/jsons"))};
  for (const QString& dir : candidates) {
    if (QFileInfo(dir).isDir()) return dir;
  }
  return candidates.first();
}

}  // namespace

namespace DataFolder {

BuildTree thisBuild() {
  return {QStringLiteral(TARVIK_BUILD_BIN_DIR), QStringLiteral(TARVIK_ASSETS_DIR "/jsons")};
}

QString choose(const QStringList& arguments, const QString& executableDir,
               const BuildTree& buildTree) {
  if (const QString option = dataOption(arguments); !option.isEmpty()) return option;
  if (isWithin(executableDir, buildTree.binDir)) return buildTree.jsonsDir;
  return installedData(executableDir);
}

}  // namespace DataFolder
