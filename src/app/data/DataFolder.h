#pragma once

#include <QString>
#include <QStringList>

// Where a run reads its data (varsel.json and banis/).
namespace DataFolder {

// The build tree a program was built in: the folder its executables land in, and its data.
struct BuildTree {
  QString binDir;
  QString jsonsDir;
};

// The build tree of this build.
BuildTree thisBuild();

// The folder of a "--data DIR" (or "--data=DIR") argument; else, for an executable that runs from
// the build tree's bin folder, the build tree's data; else the data installed beside the
// executable: <prefix>/share/tarvik/jsons for <prefix>/bin, Contents/Resources/jsons in a macOS
// bundle (the first that exists; the former when neither does).
QString choose(const QStringList& arguments, const QString& executableDir,
               const BuildTree& buildTree = thisBuild());

}  // namespace DataFolder
